#pragma once
// The hero's model objects over a new game as a test fixture, with small helpers.

#include <gtest/gtest.h>

#include "HeroModelObjects.h"

namespace herotest {

struct HeroModel : ::testing::Test, HeroModelObjects {
    using HeroModelObjects::HeroModelObjects;
    void SetUp() override { Wire(); }
    void TearDown() override { hub.reset(); }

    void Stat(const char* name, float value) { hero.Stats().At(name) = value; }
    void Wear(const char* slot, const char* attachment) { skin.SetAttachment(slot, attachment); }
    void Level(SkillId id, int level) { skills.Get(id).level = level; }
    void Own(const char* piece) { equip.State().At(piece).owned = true; }
    /// Experience that brings a level-1 hero to exactly `level` (no level-up raised).
    float XpTo(int level) const {
        float total = 0;
        for (int l = 1; l < level; ++l) total += static_cast<float>(xp.GetNeededForLevel(l));
        return total;
    }
    int Errors() { return harness.Logs().Count(engine::LogLevel::Error); }
};

}  // namespace herotest
