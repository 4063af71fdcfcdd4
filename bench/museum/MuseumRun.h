#pragma once
// The museum's rooms as a player who has done everything sees them: every kind killed (the
// gallery), every fish caught 99 times (the aquarium), every equipment piece owned (the armory),
// every trophy won and every combo medal at its top grade (the trophy hall). Kept in the
// statistics directly, so no banner pops while a room is measured.

#include "GameBench.h"
#include "engine/core/Enum.h"
#include "ids/MainStats.h"
#include "ids/MedalId.h"
#include "ids/TrophyId.h"
#include "library/GameStats.h"
#include "state/EquipmentState.h"
#include "state/FishingData.h"
#include "state/NpcOrder.h"
#include "state/TrainingMedalData.h"
#include "state/Trophy.h"
#include "museum/MushyManager.h"
#include "museum/MushyView.h"
#include "ui/MuseumNotif.h"

namespace bench {

inline void FillMuseum(GameWorld& g) {
    for (NpcId id : NpcOrder::List()) RUzevivur::GameStats::Set(std::string(engine::Str(id)) + "Killed", 1);
    for (Fishing::CatchId id : engine::EnumValues<Fishing::CatchId>())
        RUzevivur::GameStats::Set(Fishing::FishingHelper::CaughtKey(id), 99);
    g.Resolve<EquipmentState>()->DebugUnlockAll();
    for (TrophyId id : engine::EnumValues<TrophyId>()) RUzevivur::GameStats::Set(Trophy::Key(id), 1);
    for (MainStats stat : engine::EnumValues<MainStats>()) {
        if (stat == MainStats::None) continue;
        const std::string key = Training::TrainingMedalData::Key(stat, MedalId::Combo);
        RUzevivur::GameStats::Set(key, static_cast<float>(Training::TrainingMedalData::GetRequirementCombos(key, 6)));
    }
}

/// The hall loaded, with Mushy risen and idling; false when the hall or Mushy is missing.
inline bool EnterHallWithMushyRisen(GameWorld& g) {
    if (!g.Load("Museum")) return false;
    g.h.StepSeconds(1);
    auto mushies = g.h.GetWorld().FindObjectsOfType<Museum::MushyManager>();
    if (mushies.empty()) return false;
    mushies.front()->View()->Rise();
    return true;
}

/// A banner shows all along: a new one each 4 s, as when trophies come one after the other.
inline void KeepABannerShowing() {
    if (!MuseumNotif::Running())
        if (MuseumNotif* n = MuseumNotif::Instance()) n->Pop(MuseumNotifType::Gallery);
}

}  // namespace bench
