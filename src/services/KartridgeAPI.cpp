#include "services/KartridgeAPI.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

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

// Every stat, listed once.
const std::vector<MainStats>& allStats() {
    static const std::vector<MainStats> stats = engine::EnumValues<MainStats>();
    return stats;
}

// "Medal<stat><medal>" of every stat and medal, written once.
const std::string& medalStatId(MainStats stat, MedalId medal) {
    static const auto ids = [] {
        std::map<std::pair<MainStats, MedalId>, std::string> m;
        for (MainStats s : allStats())
            for (MedalId d : Medals) m[{s, d}] = "Medal" + engine::Str(s) + engine::Str(d);
        return m;
    }();
    return ids.at({stat, medal});
}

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
    // A medal won in a drill hands over the fifteen medal grades: their ids and the room for
    // sixteen such rounds are made here, not in the frame of the medal.
    for (MainStats stat : allStats())
        if (stat != MainStats::None)
            for (MedalId medal : Medals) ids_.emplace(medalStatId(stat, medal));
    submitted_.reserve(16 * std::size(Medals) * (allStats().size() - 1));
}

void KartridgeAPI::Start() { Log("Initializing SDK"); }

void KartridgeAPI::Log(const std::string& text) {
    if (LogEnabled) engine::Log::Info(text);
}

bool KartridgeAPI::kill(NpcId npc) { return GameStatsHelper::HasKilled(npc); }

void KartridgeAPI::submitStats(std::string_view id, std::int64_t value) {
    auto it = ids_.find(id);
    if (it == ids_.end()) it = ids_.emplace(id).first;
    submitted_.push_back({*it, value});
    if (RUzevivur::ZBDebug::DebugOn())  // the line is written only when it is shown
        ServicesLog::Debug("Kartridge: statistic " + *it + " " + std::to_string(value) + " decided (not sent)");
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
    for (MainStats stat : allStats()) {
        if (stat == MainStats::None) continue;
        for (MedalId medal : Medals) {
            const int grade = medal == MedalId::Mission
                                  ? Training::TrainingMedalData::GetMedalMissionGrade(missionState_ ? missionState_->GetNum(stat) : 0)
                                  : Training::TrainingMedalData::GetMedalComboGrade(Training::TrainingMedalData::Key(stat, medal), -1);
            submitStats(medalStatId(stat, medal), grade);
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
