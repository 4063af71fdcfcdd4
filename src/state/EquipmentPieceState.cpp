/*
 * Names the four record fields for reflection; the quoted names do not follow a renamed member.
 */
#include "state/EquipmentPieceState.h"

#include "engine/core/Reflect.h"

void EquipmentPieceState::Reflect(engine::StructFields<EquipmentPieceState>& f) {
    f.Field("level", &EquipmentPieceState::level)
        .Field("isNew", &EquipmentPieceState::isNew)
        .Field("owned", &EquipmentPieceState::owned)
        .Field("rarity", &EquipmentPieceState::rarity);
}
