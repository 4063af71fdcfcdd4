#pragma once
// KartridgeAPI: the Kartridge storefront facade, which keeps player statistics rather than
// achievements. Each Submit... computes its statistic from the game's state and hands it to
// submitStats, the one place that would send it; this build has no Kartridge service, so the value
// is written as a debug line and nothing is sent. One facade per run, on an object of its own,
// reached through Instance(); on other stores its object sleeps and the calls still work.

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/RunState.h"
#include "ids/NpcId.h"

namespace Pet {
class PetState;
}
namespace Merc {
class MercState;
}
namespace Training {
class MissionState;
}
namespace resources {
class XpHero;
}
namespace Museum {
class MuseumCompletion;
}

class KartridgeAPI : public engine::Component {
    ENGINE_TYPE(KartridgeAPI, engine::Component)
public:
    static constexpr bool LogEnabled = true;

    static KartridgeAPI* Instance() { return instance_.Value().Get(); }

    void Init(Pet::PetState& petState, Merc::MercState& mercState, Training::MissionState& missionState,
              Museum::MuseumCompletion& museumCompletion, resources::XpHero& xpHero);

    /// Every statistic but while the tutorial runs: bosses, relationship, fish, medals, pets,
    /// level, museum.
    void SubmitAllStat();
    /// Whether each boss was killed ("Killed" + boss, 0 or 1); nothing while the tutorial runs.
    void SubmitBoss();
    /// The aquarium's completion, in per cent ("AquariumCompletion").
    void SubmitFish();
    /// The mercenaries' best relationship ("BestRelationship").
    void SubmitBestRelationship();
    /// The fifteen medal grades ("Medal" + discipline + medal); nothing while the tutorial runs.
    void SubmitMedal();
    /// Pets owned ("NbPet").
    void SubmitPet();
    /// The hero's level ("PlayerLevel").
    void SubmitPlayerLevel();
    /// The museum's average completion, in per cent ("MuseumCompletion").
    void SubmitMuseum();

    static bool kill(NpcId npc);
    static void Log(const std::string& text);

    /// The statistics handed to submitStats in this run, in order (the last value of each). An
    /// id names the facade's own copy of it, made the first time the id is submitted.
    struct Stat {
        std::string_view id;
        std::int64_t value;
    };
    const std::vector<Stat>& Submitted() const { return submitted_; }

protected:
    void Awake() override;
    void Start() override;

private:
    void submitStats(std::string_view id, std::int64_t value);

    Pet::PetState* petState_ = nullptr;
    Merc::MercState* mercState_ = nullptr;
    Training::MissionState* missionState_ = nullptr;
    Museum::MuseumCompletion* museumCompletion_ = nullptr;
    resources::XpHero* xpHero_ = nullptr;
    std::vector<Stat> submitted_;
    std::set<std::string, std::less<>> ids_;  // what the submitted ids name
    static inline engine::RunVar<engine::Ref<KartridgeAPI>> instance_;
};
