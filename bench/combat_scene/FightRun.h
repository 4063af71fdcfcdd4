#pragma once
// A fight running in the real combat scene: three enemies against the hero and his pet, a status
// on every fighter, its turns going on (nobody falls: every fighter's health is out of reach);
// headless, or drawn at 1920x1080 (BenchScreen.h). bench/combat_scene and bench/scenes
// measure it.

#include <iterator>
#include <memory>
#include <vector>

#include "BenchScreen.h"
#include "GameBench.h"
#include "combat/CombatManager.h"
#include "combat/Fighter.h"
#include "combat/FighterEnemy.h"
#include "combat/FighterStatus.h"
#include "combat/Status.h"
#include "engine/di/Contexts.h"
#include "state/CombatWave.h"
#include "state/StageData.h"
#include "state/StageDataStru.h"
#include "state/StagesState.h"
#include "state/PetState.h"

namespace bench {

struct FightRun {
    std::unique_ptr<Screen> screen;  // outlives the world
    GameWorld game;
    engine::Ref<Combat::CombatManager> fight;

    explicit FightRun(Device device) {
        screen = AttachScreen(device, game.h.Platform());
        // The persistent scenes boot first (the map fills the stage table).
        game.Load("Combat");
        Map::StageDataStru* stage = game.Resolve<Map::StageData>()->Get("Combat0");
        stage->SetDialogId("");
        stage->SetWaves({Map::CombatWave({"GoblinSword", "BatBlack", "GoblinSword"})});
        auto* pets = game.Resolve<Pet::PetState>();
        pets->Get(NpcId::Mushroom).SetOwned(true);
        pets->SetEquipped(NpcId::Mushroom);
        game.Resolve<Map::StagesState>()->SetLocation("Combat0");
        if (!game.Load("Combat")) return;
        if (auto* context = game.h.GetWorld().ActiveScene().FindRoot("SceneContext"))
            if (auto* sc = context->GetComponent<engine::SceneContext>(); sc && sc->Container())
                fight = sc->Container()->Resolve<engine::Ref<Combat::CombatManager>>();
        if (!game.h.RunUntil([&] { return Ready(); }, 1200)) return;
        game.h.StepSeconds(2);  // the fighters have slid in
        std::vector<Combat::Fighter*> all;
        for (const auto& a : fight->Allies())
            if (a) all.push_back(a.Get());
        for (const auto& e : fight->Enemies())
            if (e) all.push_back(e.Get());
        const Combat::Status statuses[] = {Combat::Status(StatusId::Regen, -1, 100), Combat::Status(StatusId::Poison, -1, 100),
                                           Combat::Status(StatusId::Weak, -1, 100), Combat::Status(StatusId::Strong, -1, 100),
                                           Combat::Status(StatusId::Shield, -1, 100)};
        for (size_t i = 0; i < all.size(); ++i) {
            all[i]->HealthPool().Set(1e9f);
            all[i]->Status().AddStatus(statuses[i % std::size(statuses)], 1);
        }
    }
    /// Three enemies and two allies are on the field.
    bool Ready() const {
        Combat::CombatManager* m = fight.Get();
        return m && m->Enemies().size() == 3 && m->Allies().size() == 2;
    }
    void Frame() { game.h.Step(); }
};

}  // namespace bench
