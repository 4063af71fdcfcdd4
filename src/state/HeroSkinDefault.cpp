/*
 * Builds the starting look of a hero on a temporary skin and returns its slot table, then ties the
 * live hero skin to its save entry, with that table as the default.
 */
#include "state/HeroSkinDefault.h"

#include "ids/VizeArmature.h"
#include "persistence/SaveId.h"
#include "state/HeroSkinSection.h"
#include "state/VizeSkin.h"

namespace Hero {

RUzevivur::Animation::SlotStateTable HeroSkinDefault::Default() {
    using namespace AnimationArmature;
    VizeSkin skin;
    skin.SetFace(Eyes::Normal, Accesory::None, Tattoo::None, Mouth::None)
        .SetHair(Hair::Messy, HairColor::White, Beard::None)
        .SetArmor(SetId::Basic, false)
        .SetWeapon(DefaultWeapon, std::string("Bow") + engine::Str(SetId::Basic),
                   std::string("Throw") + engine::Str(SetId::Basic), false);
    // Written last, so these values stand whatever the calls above put in the three slots.
    for (const char* slot : {VizeArmature::Shield, VizeArmature::ShieldFront, VizeArmature::Helmet})
        skin.SetAttachment(slot, "");
    return skin.SlotState();
}

HeroSkinSection::HeroSkinSection(std::shared_ptr<System::SaveSections> sections, AnimationArmature::VizeSkin& heroSkin)
    : EntrySection(std::move(sections)) {
    using Table = RUzevivur::Animation::SlotStateTable;
    // The getter and setter hold heroSkin by reference, so the skin must outlive this section.
    Add(System::SaveEntry<Table>(
        System::SaveId::heroSkin, [&heroSkin]() -> const Table& { return heroSkin.SlotState(); },
        &HeroSkinDefault::Default, [&heroSkin](Table&& v) { heroSkin.SetSlotState(std::move(v)); }));
}

}  // namespace Hero
