/*
 * Collects the room's "UI" child and its characters in Awake, then shows the UI in Start.
 */
#include "scenes/MainRoom.h"

#include "engine/core/SceneObject.h"
#include "scenes/NpcTown.h"

ENGINE_REGISTER(Town::MainRoom)

namespace Town {

void MainRoom::Awake() {
    MainBase::Awake();
    ui_ = Owner().FindChild("UI");
    npcs_.clear();
    for (NpcTown* n : Owner().GetComponentsInChildren<NpcTown>(true)) npcs_.emplace_back(n);
}

void MainRoom::Start() {
    MainBase::Start();
    if (engine::SceneObject* ui = ui_.Get()) ui->SetActive(true);
}

// An index past the end gives null: with two characters, Npc(2) is null.
NpcTown* MainRoom::Npc(size_t index) const { return index < npcs_.size() ? npcs_[index].Get() : nullptr; }

}  // namespace Town
