/*
 * Turns a medal's grade and kind into picture names and puts what Icons returns for them on two
 * child images. The names are built once into static tables that UpdateView and PreparePictures
 * share, so both ask Icons for the same strings. The children are looked up once, by Awake or by
 * the first UpdateView, whichever comes first.
 */
#include "ui/MedalView.h"

#include <array>
#include <string>

#include "engine/core/Reflect.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "library/ZBExtWorldObject.h"
#include "presentation/Icons.h"
#include "state/TrainingMedalData.h"
#include "ui/ZBButton.h"

ENGINE_REGISTER(Training::MedalView)

namespace Training {

namespace {
// The pictures' names, written once: "Medal<grade>" and "MedalIcon<kind>".
std::string rankName(int rank) { return "Medal" + std::to_string(rank); }
// Covers grades 0 to NbMedalRank inclusive; outside that range it returns null and UpdateView
// builds the name itself. The table is static, so the pointer stays valid.
const std::string* knownRankName(int rank) {
    static const auto names = [] {
        std::array<std::string, TrainingMedalData::NbMedalRank + 1> n;
        for (int r = 0; r < static_cast<int>(n.size()); ++r) n[static_cast<size_t>(r)] = rankName(r);
        return n;
    }();
    return rank >= 0 && rank < static_cast<int>(names.size()) ? &names[static_cast<size_t>(rank)] : nullptr;
}
// The three slots are indexed by the enum's value: MedalId must stay within 0 to 2, and a new kind
// needs a larger array.
const std::string& iconName(MedalId id) {
    static const auto names = [] {
        std::array<std::string, 3> n;
        for (MedalId m : engine::EnumValues<MedalId>()) n[static_cast<size_t>(m)] = "MedalIcon" + engine::Str(m);
        return n;
    }();
    return names[static_cast<size_t>(id)];
}
}  // namespace

void MedalView::PreparePictures() {
    for (int r = 0; r <= TrainingMedalData::NbMedalRank; ++r) Icons::GetMedal(*knownRankName(r));
    for (MedalId m : engine::EnumValues<MedalId>()) Icons::GetMedal(iconName(m));
}

void MedalView::Reflect(engine::TypeBuilder<MedalView>& t) {
    t.Field("id", &MedalView::id).Field("button", &MedalView::button);
}

void MedalView::Awake() {
    RUzevivur::ZBBehaviour::Awake();
    find();
}

void MedalView::find() {
    // The flag is set even when a child is missing, so a failed lookup is not repeated.
    if (found_) return;
    found_ = true;
    // Each image keeps a material of its own, so flashing one medal leaves the others alone.
    medal_ = RUzevivur::ZBExtWorldObject::GetComponentNamed<engine::Image>(Owner(), "Medal", true);
    icon_ = RUzevivur::ZBExtWorldObject::GetComponentNamed<engine::Image>(Owner(), "Icon", true);
}

void MedalView::UpdateView(int rank) {
    find();
    Owner().SetActive(rank > 0);
    if (engine::Image* m = medal_.Get()) {
        const std::string* name = knownRankName(rank);
        m->SetSprite(Icons::GetMedal(name ? *name : rankName(rank)));
    }
    if (engine::Image* i = icon_.Get()) {
        i->SetSprite(Icons::GetMedal(iconName(id)));
        i->SetNativeSize();
    }
}

}  // namespace Training
