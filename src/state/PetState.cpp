/*
 * Changes the pet records and the equipped id, and tells listeners through the two events. Records
 * are found by the name of their NpcId, so lookups convert the id to text first. Catching a pet
 * also reports the new count of owned pets outward.
 */
#include "state/PetState.h"

#include "state/PetData.h"

#include "state/StorefrontHook.h"
#include "state/Trophy.h"
#include "state/XpPet.h"
#include "library/ZBExtCollection.h"
#include "engine/core/Enum.h"
#include "persistence/SaveId.h"
#include "persistence/SaveSection.h"

namespace Pet {

engine::OrderedMap<std::string, PetStateStru> PetState::DefaultState() {
    engine::OrderedMap<std::string, PetStateStru> table;
    for (NpcId id : PetData::PetList) table.Set(engine::Str(id), PetStateStru());
    return table;
}

// Checks that the id is a pet, not that it is owned. The value is stored before the events, so
// listeners read the new one; both fire even when nothing changed.
void PetState::SetEquipped(NpcId value) {
    equipped = PetData::InPetList(value) ? value : NpcId::None;
    Change.Invoke();
    PetSwitch.Invoke();
}

void PetState::SetTotalXp(NpcId id, float total) {
    PetStateStru* pet = RUzevivur::ZBExtCollection::FindKey(state_, engine::Str(id), "PetState");
    if (!pet) return;
    pet->totalXp = total;
    Change.Invoke();
}

void PetState::IncreaseXp(NpcId id, float value) {
    PetStateStru* pet = RUzevivur::ZBExtCollection::FindKey(state_, engine::Str(id), "PetState");
    if (!pet) return;
    pet->totalXp += value;
    Change.Invoke();
}

int PetState::NbOwned() const {
    int n = 0;
    for (const auto& [id, pet] : state_) n += pet.owned ? 1 : 0;
    return n;
}

// Ownership is set before SetTotalXp raises Change, and before NbOwned counts, so the new pet is
// included. Catching an owned pet again overwrites its experience and leaves the count alone.
void PetState::Catch(NpcId id, float totalXp) {
    PetStateStru* pet = RUzevivur::ZBExtCollection::FindKey(state_, engine::Str(id), "PetState");
    if (!pet) return;
    pet->owned = true;
    pet->isNew = true;
    SetTotalXp(id, totalXp);
    Trophy::SubmitPet(NbOwned());
    StorefrontHook::SubmitStat(StorefrontStat::Pet);
}

void PetState::Remove(NpcId id) {
    if (PetStateStru* pet = state_.Find(std::string(engine::Str(id)))) *pet = PetStateStru();
}

void PetState::DebugUnlockAll() {
    for (auto& [id, pet] : state_) {
        if (id == engine::Str(NpcId::None)) continue;
        pet.owned = true;
        pet.isNew = true;
    }
}

// The level is worked out from the total on each call with a temporary XpSystem, so no stored
// level can disagree with the experience.
int PetState::LevelOf(float totalXp, const engine::AnimationCurve& xpNeededCurve) {
    RUzevivur::XpSystem curve;
    curve.SetEvolution(resources::XpPet::LevelMax, resources::XpPet::XpNeededBase, resources::XpPet::XpNeededMax,
                       xpNeededCurve);
    curve.SetValue(totalXp);
    return curve.Level();
}

}  // namespace Pet

void Pet::PetState::DeclareSaveEntries(System::EntrySection& section) {
    using System::SaveEntry, System::SaveId;
    using Table = engine::OrderedMap<std::string, PetStateStru>;
    // The lambdas capture this, so they must not be called after this object is gone.
    section.Add(SaveEntry<Table>(SaveId::petState, [this]() -> const Table& { return State(); }, &DefaultState,
                                 [this](Table&& v) { SetState(std::move(v)); }))
        .ValuesWhere([](auto&, const PetStateStru& p) { return System::SaveChecker::Count(p.totalXp); });
    section.Add(SaveEntry<NpcId>(SaveId::petEquipped, [this] { return Equipped(); }, &DefaultEquipped,
                                 [this](NpcId v) { SetEquipped(v); }))
        .Checked([](const System::SaveChecker& c, const char* key, NpcId& id) {
            // Only numbers outside the enum are replaced here; a defined id that is no pet passes
            // and becomes None in SetEquipped.
            if (engine::IsDefined(id)) return;
            c.Warn(key, "the number " + std::to_string(static_cast<int>(id)) + " names no character");
            id = DefaultEquipped();
        });
}
