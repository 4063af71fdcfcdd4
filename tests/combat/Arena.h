#pragma once
// A small battlefield for the combat rules: the shipped combat settings, the action table, the
// stage table, a shared text displayer and fighters built as the combat scene's container builds
// them (real NPC skeletons, headless). The action visuals record what they were asked to show.
// Shared by the tests and the benchmark; a world must exist (a harness or the game fixture).

#include <memory>
#include <string>
#include <vector>

#include "combat/ActionData.h"
#include "combat/ActionView.h"
#include "state/CombatSettings.h"
#include "combat/Fighter.h"
#include "combat/FighterAction.h"
#include "combat/FighterEnemy.h"
#include "combat/FighterMerc.h"
#include "combat/FighterPet.h"
#include "combat/FighterStatus.h"
#include "combat/FighterTaming.h"
#include "combat/TargetController.h"
#include "ui/TextDisplayer.h"
#include "engine/di/DiContainer.h"
#include "state/StageData.h"
#include "state/Tutorial.h"
#include "state/PetData.h"

namespace combattest {

/// The action visuals of the tests: every call is counted.
class RecordingView : public Combat::ActionView {
    ENGINE_TYPE(RecordingView, Combat::ActionView)
public:
    struct Hit {
        std::string attacker, target;
        bool hit, dodged;
    };
    std::vector<Hit> hits;
    std::vector<std::pair<PropId, std::string>> properties;
    std::vector<std::pair<StatusId, std::string>> ticks;
    int decisiveDeaths = 0;
    bool recording = true;  // off, it records nothing (a benchmark counting the rules' own allocations)

    void OnActionHit(Combat::Fighter& attacker, Combat::Fighter& target, bool hit, bool dodged) override {
        if (recording) hits.push_back({attacker.Owner().Name(), target.Owner().Name(), hit, dodged});
    }
    void OnStatusApply(StatusId id, Combat::Fighter& owner) override {
        if (recording) ticks.emplace_back(id, owner.Owner().Name());
    }
    void Property(PropId id, Combat::Fighter& target) override {
        if (recording) properties.emplace_back(id, target.Owner().Name());
    }
    void DecisiveDeath(bool) override { ++decisiveDeaths; }
};

class Arena {
public:
    /// With the real stage table (wave counts) unless `withStages` is false.
    explicit Arena(bool withStages = true);
    ~Arena();

    /// A fighter of kind T on a new object, injected as the scene's container would inject it.
    template <typename T>
    T* Make(const std::string& name);

    /// An enemy placed at slot (0..2) of a side of three and set up for a wave, spawned.
    Combat::FighterEnemy* Enemy(NpcId id, int level, bool boss = false, bool storyBoss = false, int slot = 0);
    Combat::FighterMerc* Merc(NpcId id, int level, int paternLimitation);
    Combat::FighterPet* Pet(NpcId id, int level);

    /// The fighter's current action as if it had chosen `id` against these targets.
    static void Act(Combat::Fighter& actor, Combat::ActionId id, std::vector<Combat::Fighter*> targets);

    engine::DiContainer container;
    engine::Ref<Combat::CombatSettings> settings;
    RecordingView* view = nullptr;
    std::shared_ptr<Combat::TextDisplayer> texts = std::make_shared<Combat::TextDisplayer>();
    std::shared_ptr<Combat::ActionData> table = std::make_shared<Combat::ActionData>();
    std::shared_ptr<Map::StageData> stages = std::make_shared<Map::StageData>();
    engine::Ref<Combat::TargetController> targets;
    std::shared_ptr<::Tutorial> tutorial = std::make_shared<::Tutorial>();
    std::shared_ptr<Pet::PetData> pets = std::make_shared<Pet::PetData>();

private:
    void injectBase(Combat::Fighter& f, RUzevivur::ZBAnimation*& anim);
};

template <typename T>
T* Arena::Make(const std::string& name) {
    engine::SceneObject* o = engine::SceneObject::Create(name);
    T* f = o->AddComponent<T>();
    RUzevivur::ZBAnimation* anim = nullptr;
    injectBase(*f, anim);
    if constexpr (std::is_base_of_v<Combat::FighterNpc, T>) f->Combat::FighterNpc::Init(stages, anim);
    if constexpr (std::is_same_v<T, Combat::FighterEnemy>) {
        auto taming = std::make_shared<Combat::FighterTaming>();
        taming->Init(pets);
        f->Init(taming, tutorial);
    }
    if constexpr (std::is_same_v<T, Combat::FighterMerc> || std::is_same_v<T, Combat::FighterPet>) f->Init(targets);
    return f;
}

}  // namespace combattest
