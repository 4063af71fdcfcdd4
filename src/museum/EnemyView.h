#pragma once
// EnemyView: one defeated fighter of the gallery, standing on its pedestal in its fight idle. The
// pointer over it tells its name, its description and how many were killed. EnemyViewData holds
// where each kind's skeleton sits inside the figure, so that its feet meet the pedestal.

#include <map>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "ids/NpcId.h"
#include "ui/ZBButton.h"

namespace engine {
class ScreenSkeleton;
}
namespace RUzevivur {
class ZBAnimation;
}
namespace RUzevivur::Animation {
class ZBSkin;
}

namespace Museum {

class EnemyViewData {
public:
    EnemyViewData() = delete;
    /// The offset of every fighter of race Vize.
    static constexpr engine::Vector2 VizePos{0, -1.05f};
    /// The offsets of the other races' fighters.
    static const std::map<NpcId, engine::Vector2>& Position();
    /// The offset of a fighter: VizePos for a Vize, its row otherwise, none (0, 0) for a kind
    /// without a row (Zaze, the Trainer).
    static engine::Vector2 OffsetOf(NpcId id);
};

class EnemyView : public RUzevivur::UI::ZBButton {
    ENGINE_TYPE(EnemyView, RUzevivur::UI::ZBButton)
public:
    NpcId id = NpcId::None;

    /// Builds the figure of that fighter.
    void Set(NpcId id);
    void Enter() override;

    RUzevivur::ZBAnimation* Anim() const { return anim_.Get(); }
    RUzevivur::Animation::ZBSkin* Skin() const { return skin_; }

private:
    engine::Ref<RUzevivur::ZBAnimation> anim_;
    RUzevivur::Animation::ZBSkin* skin_ = nullptr;  // owned by the skin table
};

}  // namespace Museum
