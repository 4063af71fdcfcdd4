#pragma once
// Every equipment piece the hero can own, keyed by full id (part + set name) in the default
// table's order; saved as "equipmentState". What the hero wears lives in the hero's skin.

#include <string>

#include "engine/core/Event.h"
#include "engine/core/OrderedMap.h"
#include "hero/EquipmentPieceState.h"

class EquipmentState {
public:
    EquipmentState() = default;
    EquipmentState(const EquipmentState&) = delete;
    EquipmentState& operator=(const EquipmentState&) = delete;

    engine::OrderedMap<std::string, EquipmentPieceState>& State() { return state_; }
    const engine::OrderedMap<std::string, EquipmentPieceState>& State() const { return state_; }
    void SetState(engine::OrderedMap<std::string, EquipmentPieceState> state) { state_ = std::move(state); }
    /// 193 pieces: every part of every set at its set's level, the default weapon, and the
    /// starting pieces owned.
    static engine::OrderedMap<std::string, EquipmentPieceState> DefaultState();

    /// The record of a full id, or nullptr when the table has none.
    EquipmentPieceState* Get(const std::string& attachmentId) { return state_.Find(attachmentId); }

    engine::Event<> Unlocked;

private:
    engine::OrderedMap<std::string, EquipmentPieceState> state_;
};
