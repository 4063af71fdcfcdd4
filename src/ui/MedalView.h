#pragma once
// MedalView: one medal widget: the medal's picture for its grade and the icon of its kind. Hidden
// at grade 0. Its button shows the medal's tooltip on the lobby card. The training's cards and
// result, the museum's banner and trophy room all show medals through it.

#include "engine/core/Ref.h"
#include "ids/MainStats.h"
#include "ids/MedalId.h"
#include "library/ZBBehaviour.h"

namespace engine {
class Image;
}
namespace RUzevivur::UI {
class ZBButton;
}

namespace Training {

class MedalView : public RUzevivur::ZBBehaviour {
    ENGINE_TYPE(MedalView, RUzevivur::ZBBehaviour)
public:
    MedalId id = MedalId::Combo;
    engine::Ref<RUzevivur::UI::ZBButton> button;
    static void Reflect(engine::TypeBuilder<MedalView>& t);

    MedalId Id() const { return id; }
    void SetId(MedalId v) { id = v; }
    MainStats Stats() const { return stats_; }
    void SetStats(MainStats v) { stats_ = v; }
    engine::Image* Medal() const { return medal_.Get(); }
    void SetMedal(engine::Image* m) { medal_ = m; }
    RUzevivur::UI::ZBButton* Button() const { return button.Get(); }

    /// Active only above grade 0; the grade's picture and the kind's icon at its native size.
    void UpdateView(int rank);
    /// Reads every grade's picture and every kind's icon now (a drill does as it starts), so that
    /// the first medal won in play loads nothing.
    static void PreparePictures();

protected:
    void Awake() override;

private:
    void find();
    MainStats stats_ = MainStats::None;
    engine::Ref<engine::Image> medal_;
    engine::Ref<engine::Image> icon_;
    bool found_ = false;
};

}  // namespace Training
