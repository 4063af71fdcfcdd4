#include "services/KartridgeAPI.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Injection.h"
#include "library/BuildSettings.h"
#include "services/ServicesLog.h"
#include "state/GameStatsHelper.h"
#include "state/MercState.h"
#include "state/MissionState.h"
#include "state/PetState.h"
#include "state/Tutorial.h"
#include "state/XpHero.h"

ENGINE_REGISTER(KartridgeAPI)
ENGINE_INJECT(KartridgeAPI)

namespace {
constexpr NpcId Bosses[] = {NpcId::GoblinBoss, NpcId::Pupsy,       NpcId::OrcBoss,
                            NpcId::VizePirateBoss, NpcId::VizeMarisse, NpcId::Zaze};
}

void KartridgeAPI::Init(Pet::PetState& petState, Merc::MercState& mercState, Training::MissionState& missionState,
                        resources::XpHero& xpHero) {
    petState_ = &petState;
    mercState_ = &mercState;
    missionState_ = &missionState;
    xpHero_ = &xpHero;
}

void KartridgeAPI::Awake() {
    instance_.Value() = engine::Ref<KartridgeAPI>(this);
    // Only a Kartridge build starts the facade. Elsewhere its object is put to sleep rather than
    // removed, so that Instance still names a live facade and the calls stay valid.
    if (BuildSettings::GameStore() != GameStore::Kartridge) Owner().SetActive(false);
}

void KartridgeAPI::Start() { Log("Initializing SDK"); }

void KartridgeAPI::Log(const std::string& text) {
    if (LogEnabled) engine::Log::Info(text);
}

bool KartridgeAPI::kill(NpcId npc) { return GameStatsHelper::HasKilled(npc); }

void KartridgeAPI::submitStats(const std::string& id, std::int64_t value) {
    submitted_.push_back({id, value});
    ServicesLog::Debug("Kartridge: statistic " + id + " " + std::to_string(value) + " decided (not sent)");
}

void KartridgeAPI::SubmitAllStat() {
    if (Tutorial::Running()) return;
    SubmitBoss();
    SubmitBestRelationship();
    SubmitFish();
    SubmitMedal();
    SubmitPet();
    SubmitPlayerLevel();
    SubmitMuseum();
}

void KartridgeAPI::SubmitBoss() {
    if (Tutorial::Running() || !RUzevivur::GameStats::State()) return;
    for (NpcId boss : Bosses) submitStats("Killed" + std::string(engine::Str(boss)), kill(boss) ? 1 : 0);
}

// The aquarium's completion ratio is read from the museum's completion, which this build does
// not have yet.
void KartridgeAPI::SubmitFish() {}

void KartridgeAPI::SubmitBestRelationship() {
    if (mercState_) submitStats("BestRelationship", mercState_->BestRelationship());
}

// The fifteen "Medal" + discipline + medal grades are read from the training medals, which this
// build does not have yet.
void KartridgeAPI::SubmitMedal() {}

void KartridgeAPI::SubmitPet() {
    if (petState_) submitStats("NbPet", petState_->NbOwned());
}

void KartridgeAPI::SubmitPlayerLevel() {
    if (xpHero_) submitStats("PlayerLevel", xpHero_->Level());
}

// The museum's average completion is read from the museum's completion, which this build does not
// have yet.
void KartridgeAPI::SubmitMuseum() {}
