#pragma once
// MainCredits: the credits scene. The list scrolls up along the designers' curve with the
// lullaby playing; the back button shows at the end of the roll, or as soon as the left mouse
// button is held, and leads to the town when the tavern opened the credits, to the title
// otherwise. The final boss's figure stands in the credits once that boss has been beaten.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/RunState.h"
#include "engine/tween/AnimationCurve.h"
#include "scenes/CreditsEntry.h"

class EscapeMenu;
namespace engine {
class RectTransform;
}
namespace RUzevivur::UI {
class ButtonNavigate;
}

class MainCredits : public engine::Component {
    ENGINE_TYPE(MainCredits, engine::Component)
public:
    /// The list's local height at the end of the roll, its duration and the wait before the
    /// back button shows.
    static constexpr float ScrollEndY = 5500;
    static constexpr float ScrollDuration = 62;
    static constexpr float BackDelay = 3;

    engine::Ref<engine::RectTransform> scrolling;
    engine::Ref<RUzevivur::UI::ButtonNavigate> buttonBack;
    engine::AnimationCurve curve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    engine::Ref<engine::SceneObject> zaze;
    static void Reflect(engine::TypeBuilder<MainCredits>& t);

    /// Injection: the escape menu, whose pause button the credits hide.
    void Init(engine::Ref<EscapeMenu> escapeMenu);

    /// The tavern opened the credits (cleared once they have read it).
    static bool FromTavern() { return CreditsEntry::fromTavern; }
    static void SetFromTavern(bool fromTavern) { CreditsEntry::fromTavern = fromTavern; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::SceneObject* backObject() const;

    engine::Ref<EscapeMenu> escapeMenu_;
};
