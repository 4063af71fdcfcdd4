#pragma once
// A training fixture with the range field's four corners in place (the targets read them to lay
// themselves out in depth), taken away again after each test.

#include "TrainingFixture.h"
#include "engine/core/SceneObject.h"
#include "training/TargetBase.h"

namespace trainingtest {

class TargetFieldTest : public TrainingTest {
protected:
    TargetFieldTest() {
        using Training::TargetBase;
        engine::SceneObject* field = engine::SceneObject::Create("Field");
        auto corner = [field](const char* name, float x, float y) {
            engine::SceneObject* c = engine::SceneObject::Create(name, field);
            c->GetTransform().SetPosition({x, y, 0});
            return &c->GetTransform();
        };
        TargetBase::TopL = corner("TopL", -4, 2);
        TargetBase::TopR = corner("TopR", 4, 2);
        TargetBase::BotL = corner("BotL", -9, -5);
        TargetBase::BotR = corner("BotR", 9, -5);
    }
    ~TargetFieldTest() override {
        using Training::TargetBase;
        TargetBase::TopL = TargetBase::TopR = TargetBase::BotL = TargetBase::BotR = nullptr;
    }
};

}  // namespace trainingtest
