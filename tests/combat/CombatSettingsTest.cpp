/*
 * Pins the fixed numbers of a fight's layout and the content that fights look up by name. The
 * placement tests call static lookups with a side's size and a place on it: one form returns the
 * vector or throws, the other returns an optional and logs an error on a miss, and both must
 * agree. The tests on shipped content build a Harness first, then instantiate templates and read
 * localized text to find a missing or misconfigured piece.
 */
#include "state/CombatSettings.h"
#include "ids/StatusId.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/loc/Localization.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/testing/Harness.h"

using Combat::CombatSettings;
using Combat::Direction;

namespace {

void expectAt(engine::Vector3 v, float x, float y) {
    EXPECT_FLOAT_EQ(v.x, x);
    EXPECT_FLOAT_EQ(v.y, y);
    EXPECT_FLOAT_EQ(v.z, 0);
}

}  // namespace

TEST(CombatSettings, PlacesMirrorTheEnemySideForAllies) {
    struct Case {
        // Size of the side and zero-based place on it, so num runs from 0 to nb - 1.
        int nb, num;
        float x, y, uiX, uiY;
    };
    const Case cases[] = {
        {1, 0, 3.4f, -1.6f, 340, -217}, {2, 0, 2.5f, -0.8f, 530, -90}, {2, 1, 3.4f, -2.4f, 550, -200},
        {3, 0, 2.5f, -0.7f, 570, -40},  {3, 1, 3.5f, -1.6f, 590, -140}, {3, 2, 4, -2.9f, 610, -240},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.nb << "/" << c.num);
        expectAt(CombatSettings::EnemyPos(c.nb, c.num), c.x, c.y);
        // Only x changes sign for the allies: place 2/1 is (3.4, -2.4) for an enemy and (-3.4,
        // -2.4) for an ally, and its panel goes from 550 to -550 with y still -200.
        expectAt(CombatSettings::AllyPos(c.nb, c.num), -c.x, c.y);
        expectAt(CombatSettings::EnemyUIpose(c.nb, c.num), c.uiX, c.uiY);
        expectAt(CombatSettings::AllyUIPos(c.nb, c.num), -c.uiX, c.uiY);
        // The lookups of a fight's set-up find the same places.
        expectAt(CombatSettings::FindEnemyPos(c.nb, c.num).value(), c.x, c.y);
        expectAt(CombatSettings::FindAllyPos(c.nb, c.num).value(), -c.x, c.y);
        expectAt(CombatSettings::FindEnemyUIPos(c.nb, c.num).value(), c.uiX, c.uiY);
        expectAt(CombatSettings::FindAllyUIPos(c.nb, c.num).value(), -c.uiX, c.uiY);
    }
    // The same point as enemy place 3/1, the middle one of three.
    expectAt(CombatSettings::MeleeHitAllPos(), 3.5f, -1.6f);
    expectAt(CombatSettings::ImpactSpot(Direction::Front), 0.2f, 1.2f);
    expectAt(CombatSettings::ImpactSpot(Direction::Back), -0.2f, 1.2f);
    expectAt(CombatSettings::ImpactSpot(Direction::Down), 0, 0.1f);
    expectAt(CombatSettings::ImpactSpot(Direction::None), 0, 1.2f);
}

TEST(CombatSettings, SidesOutsideOneToThreeHaveNoPlace) {
    engine::testing::Harness harness;
    // Sizes 0 and 4 lie outside the range, 1/1 and 3/3 are one past the last place, and 2/-1 is
    // below the first.
    const int bad[][2] = {{0, 0}, {4, 0}, {1, 1}, {3, 3}, {2, -1}};
    for (const auto& b : bad) {
        EXPECT_THROW(CombatSettings::EnemyPos(b[0], b[1]), std::out_of_range) << b[0] << "/" << b[1];
        EXPECT_THROW(CombatSettings::AllyUIPos(b[0], b[1]), std::out_of_range) << b[0] << "/" << b[1];
        // The set-up's lookups log the miss and give none.
        harness.Logs().Clear();
        EXPECT_FALSE(CombatSettings::FindEnemyPos(b[0], b[1])) << b[0] << "/" << b[1];
        EXPECT_FALSE(CombatSettings::FindAllyUIPos(b[0], b[1])) << b[0] << "/" << b[1];
        // One error for each of the two lookups above; the log is cleared after the throwing
        // calls, so nothing they or an earlier pair wrote is counted.
        EXPECT_EQ(harness.Logs().Count(engine::LogLevel::Error), 2);
    }
    EXPECT_THROW(CombatSettings::ImpactSpot(static_cast<Direction>(5)), std::out_of_range);
}

TEST(CombatSettings, ShippedResourceHasSevenHitPowersGrowingWithThePower) {
    engine::testing::Harness harness;
    auto* object = engine::Instantiate(CombatSettings::TemplatePath);
    ASSERT_NE(object, nullptr);
    auto* settings = object->GetComponent<CombatSettings>();
    ASSERT_NE(settings, nullptr);
    EXPECT_GT(settings->AtkReachSpeed(), 0);
    EXPECT_GT(settings->SpawnDuration(), 0);
    const auto& fx = settings->Actions().HitFX();
    ASSERT_EQ(fx.size(), 7u);
    for (size_t p = 1; p < fx.size(); ++p) {
        // The camera's rotation has to grow strictly, while the flash may keep its opacity from
        // one power to the next.
        EXPECT_GT(fx[p].cameraRotation.value, fx[p - 1].cameraRotation.value) << p;
        EXPECT_GE(fx[p].targetColorFlash.color.a, fx[p - 1].targetColorFlash.color.a) << p;
    }
}

TEST(CombatContent, EveryStatusHasItsEffectsAndEveryCombatWordItsText) {
    engine::testing::Harness harness;
    auto* gfx = engine::Instantiate("Combat/Actions/StatusGFX");
    ASSERT_NE(gfx, nullptr);
    for (StatusId id : engine::EnumValues<StatusId>()) {
        for (const std::string& name : {engine::Str(id), engine::Str(id) + "Start"}) {
            engine::SceneObject* child = gfx->FindChild(name);
            ASSERT_NE(child, nullptr) << name;
            auto* system = child->GetComponent<engine::ParticleSystem>();
            ASSERT_NE(system, nullptr) << name;
            // The main effect lasts with its status; the start effect plays once when it lands.
            EXPECT_EQ(system->main.loop, name == engine::Str(id)) << name;
        }
    }
    // The loop proves only that the wanted children exist; the total also catches a leftover
    // child.
    EXPECT_EQ(gfx->ChildCount(), 16u);
    for (const char* term : {"Combat/Event/Resist", "Combat/Event/Counter", "Combat/Event/Super", "Combat/Event/Mega",
                             "Combat/Property/Cure", "Combat/Property/Dispel", "Combat/Property/Death",
                             "Combat/Property/Unblockable", "Combat/Property/Undodgeable"}) {
        auto text = engine::Localization::Find(term);
        // A missing term and a term with blank text are told apart here.
        ASSERT_TRUE(text.has_value()) << term;
        EXPECT_FALSE(text->empty()) << term;
    }
}
