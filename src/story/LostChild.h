#pragma once
// LostChild: one of the sixteen lost children hidden in the scenes. Its scene object is named
// after its trophy ("LostChild1" .. "LostChild16"); the figure is the boy's or the girl's skeleton
// (by the trophy's number) drawn as a tinted silhouette that blends into the scenery. A click finds
// it: the trophy unlocks (which shows the museum banner), the child shows its real colours, plays
// "catch" and fades away, its sound plays, and the storefront checks the all-children achievement.
// A found child, and every child while the tutorial runs, is switched off when its scene starts.

#include <optional>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "ids/TrophyId.h"
#include "library/ZBBehaviour.h"

namespace RUzevivur {
class ZBAnimation;
namespace UI {
class ZBButton;
}
}  // namespace RUzevivur

class LostChild : public RUzevivur::ZBBehaviour {
    ENGINE_TYPE(LostChild, RUzevivur::ZBBehaviour)
public:
    static constexpr const char* AnimCatch = "catch";
    static constexpr float FadeDuration = 2.5f;
    static constexpr float SoundDelay = 0.3f;

    engine::Ref<RUzevivur::ZBAnimation> anim;
    engine::Ref<RUzevivur::UI::ZBButton> button;
    engine::Color colorFill{0.f, 0.f, 0.f, 1.f};
    float fillRatio = 0.96f;
    float alpha = 1.f;

    static void Reflect(engine::TypeBuilder<LostChild>& t);

    /// The child's trophy, once its scene has started (none for an object named after none).
    std::optional<TrophyId> Id() const { return id_; }
    /// Set from the click on: the catch and the fade run, and further clicks count nothing.
    bool Found() const { return found_; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void onClick(RUzevivur::UI::ZBButton* clicked);

    std::optional<TrophyId> id_;
    bool found_ = false;
    bool listening_ = false;
};
