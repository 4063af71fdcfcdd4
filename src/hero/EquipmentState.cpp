/*
 * Builds the starting table in three steps whose order matters: the full grid of parts and sets,
 * then the default weapon, then the starting pieces marked as owned.
 */
#include "hero/EquipmentState.h"

#include "hero/SetId.h"
#include "hero/SetPart.h"
#include "presentation/HeroSkinDefault.h"

engine::OrderedMap<std::string, EquipmentPieceState> EquipmentState::DefaultState() {
    engine::OrderedMap<std::string, EquipmentPieceState> table;
    for (SetId set : engine::EnumValues<SetId>())
        for (const std::string& part : SetPart::AllPart())
            table.Set(part + engine::Str(set), EquipmentPieceState(static_cast<int>(set) + 1, false, false));
    table.Set(Hero::HeroSkinDefault::DefaultWeapon, EquipmentPieceState(0, true, false));
    // These ids must match rows made by the loop above; only ownership changes, the level stays.
    for (const char* piece :
         {"BodyBasic", "Foot1Basic", "Hand1Basic", "Shoulder1Basic", "BowBasic", "ThrowBasic"})
        table.At(piece).owned = true;
    return table;
}
