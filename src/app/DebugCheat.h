#pragma once
// DebugCheat: the developer cheat sheet ("UI/DebugCheat"), shown exactly while the developer
// tools are on and Left Shift is held.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class DebugCheat : public engine::Component {
    ENGINE_TYPE(DebugCheat, engine::Component)
public:
    static constexpr const char* TemplatePath = "UI/DebugCheat";

    /// The cheat-sheet object.
    engine::Ref<engine::SceneObject> display;
    static void Reflect(engine::TypeBuilder<DebugCheat>& t);

protected:
    void Awake() override;
    void Update() override;
};
