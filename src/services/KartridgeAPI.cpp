#include "services/KartridgeAPI.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Injection.h"
#include "library/BuildSettings.h"
#include "services/ServicesLog.h"
#include "state/GameStatsHelper.h"
#include "state/MercState.h"
#include "state/MissionState.h"
#include "state/MuseumCompletion.h"
#include "state/PetState.h"
#include "state/StorefrontHook.h"
#include "state/TrainingMedalData.h"
#include "state/Tutorial.h"
#include "state/XpHero.h"

ENGINE_REGISTER(KartridgeAPI)
ENGINE_INJECT(KartridgeAPI)

namespace {
constexpr NpcId Bosses[] = {NpcId::GoblinBoss, NpcId::Pupsy,       NpcId::OrcBoss,
                            NpcId::VizePirateBoss, NpcId::VizeMarisse, NpcId::Zaze};
constexpr MedalId Medals[] = {MedalId::Combo, MedalId::ComboStar, MedalId::Mission};

// The states ask for their statistics again through the storefront hook.
const bool kStatHook = (StorefrontHook::ProvideStatSubmit([](StorefrontStat stat) {
                            KartridgeAPI* k = KartridgeAPI::Instance();
                            if (!k) return;
                            switch (stat) {
                                case StorefrontStat::Pet: k->SubmitPet(); break;
                                case StorefrontStat::BestRelationship: k->SubmitBestRelationship(); break;
                                case StorefrontStat::PlayerLevel: k->SubmitPlayerLevel(); break;
                            }
                        }),
                        true);

// A completion ratio as a whole per cent, rounded down; a ratio that does not read (an empty room)
// counts 0.
std::int64_t percent(double ratio) {
    if (!std::isfinite(ratio)) return 0;
    return static_cast<std::int64_t>(std::floor(std::clamp(ratio, 0.0, 1e6) * 100.0));
}
}

void KartridgeAPI::Init(Pet::PetState& petState, Merc::MercState& mercState, Training::MissionState& missionState,
                        Museum::MuseumCompletion& museumCompletion, resources::XpHero& xpHero) {
    petState_ = &petState;
    mercState_ = &mercState;
    missionState_ = &missionState;
    museumCompletion_ = &museumCompletion;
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

void KartridgeAPI::SubmitFish() {
    if (!museumCompletion_) return;
    const RUzevivur::Completion aquarium = museumCompletion_->Aquarium();
    submitStats("AquariumCompletion", aquarium.Total() > 0 ? percent(double(aquarium.Current()) / aquarium.Total()) : 0);
}

void KartridgeAPI::SubmitBestRelationship() {
    if (mercState_) submitStats("BestRelationship", mercState_->BestRelationship());
}

void KartridgeAPI::SubmitMedal() {
    if (Tutorial::Running()) return;
    for (MainStats stat : engine::EnumValues<MainStats>()) {
        if (stat == MainStats::None) continue;
        for (MedalId medal : Medals) {
            const int grade = medal == MedalId::Mission
                                  ? Training::TrainingMedalData::GetMedalMissionGrade(missionState_ ? missionState_->GetNum(stat) : 0)
                                  : Training::TrainingMedalData::GetMedalComboGrade(Training::TrainingMedalData::Key(stat, medal), -1);
            submitStats("Medal" + std::string(engine::Str(stat)) + std::string(engine::Str(medal)), grade);
        }
    }
}

void KartridgeAPI::SubmitPet() {
    if (petState_) submitStats("NbPet", petState_->NbOwned());
}

void KartridgeAPI::SubmitPlayerLevel() {
    if (xpHero_) submitStats("PlayerLevel", xpHero_->Level());
}

void KartridgeAPI::SubmitMuseum() {
    if (museumCompletion_) submitStats("MuseumCompletion", percent(museumCompletion_->OveralAverage()));
}
