#pragma once
// The hero's model objects wired as the container wires them, over a new game: the default stats,
// equipment table, items, skills and skin, with statistic curves that give x at x. Shared by the
// tests and the benchmark.

#include <memory>

#include "state/XpHero.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Contexts.h"
#include "engine/render/GoldenImage.h"
#include "engine/testing/Harness.h"
#include "state/EquipmentState.h"
#include "state/EquipmentStats.h"
#include "state/HeroSettings.h"
#include "state/HeroState.h"
#include "state/HeroStats.h"
#include "state/ItemState.h"
#include "state/RingStats.h"
#include "state/SkillState.h"
#include "state/SkillStats.h"
#include "state/HeroSkinDefault.h"
#include "state/VizeSkin.h"

namespace herotest {

struct HeroModelObjects {
    /// A picture the world draws into, made before the world it must outlive (none by default).
    std::unique_ptr<engine::testing::golden::Canvas> picture;
    engine::testing::Harness harness;
    HeroState hero;
    EquipmentState equip;
    ItemState items;
    SkillState skills;
    resources::XpHero xp;
    AnimationArmature::VizeSkin skin;
    RingStats rings{equip, items, skin};
    EquipmentStats equipStats{equip, skin};
    SkillStats skillStats;
    HeroSettings* settings = nullptr;
    std::unique_ptr<HeroStats> hub;

    HeroModelObjects() = default;
    HeroModelObjects(int pictureWidth, int pictureHeight)
        : picture(std::make_unique<engine::testing::golden::Canvas>(pictureWidth, pictureHeight)) {
        picture->Attach(harness.Platform());
    }
    ~HeroModelObjects() { hub.reset(); }

    void Wire() {
        hero.SetStats(HeroState::DefaultStats());
        equip.SetState(EquipmentState::DefaultState());
        items.SetState(ItemState::DefaultState());
        skills.SetState(SkillState::DefaultState());
        skin.SetSlotState(Hero::HeroSkinDefault::Default());
        skillStats.Init(skills, rings);
        settings = engine::SceneObject::Create("HeroSettings")->AddComponent<HeroSettings>();
        settings->statsEvolution = engine::AnimationCurve::Linear(0, 0, 1, 1);
        settings->magicCoefStatsEvolutionCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
        hub = std::make_unique<HeroStats>(hero, equipStats, equip, skillStats, xp, settings, skin, rings);
        // Where the skill powers, the ranks and the pets find the hero, as in the game.
        engine::DiContainer& c = engine::ProjectContext::Get().Container();
        c.Bind<HeroState>().FromInstance(&hero).AsSingle();
        c.Bind<RingStats>().FromInstance(&rings).AsSingle();
        c.Bind<HeroStats>().FromInstance(hub.get()).AsSingle();
    }
};

}  // namespace herotest
