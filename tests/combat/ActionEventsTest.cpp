// Every action animation a fighter plays, under the name that fighter gives it (its weapon, phase or
// kind variant), raises the events its action waits for, in order: a blow moves in and hits, a shot
// aims and shoots, a spell prepares and shoots or casts, a drink prepares and casts, each returns
// once; a chain step calls the next; the exploding kobold dies; and no idle brings anyone back.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Arena.h"
#include "GameFixture.h"
#include "combat/ActionDataStru.h"
#include "combat/ActionHelper.h"
#include "state/NpcFighterData.h"
#include "engine/core/Enum.h"
#include "engine/skeleton/Animation.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"
#include "library/ZBExtString.h"
#include "presentation/AnimHelper.h"
#include "presentation/AnimId.h"
#include "presentation/ResourcePath.h"
#include "library/ZBAnimation.h"

using namespace Combat;
using combattest::Arena;

namespace {

class ActionEvents : public gametest::GameTest {
protected:
    ActionEvents() : GameTest(gametest::GameTestOptions{.screen = false}) {}

    static std::vector<std::string> Events(const RUzevivur::ZBAnimation& figure, const std::string& anim) {
        std::vector<std::string> out;
        const engine::Animation* a = figure.GetAnimation(anim);
        if (!a) return out;
        const engine::SkeletonData& data = figure.Skeleton()->Data();
        for (const engine::EventKey& k : a->Events()) out.push_back(data.Events()[k.event].name);
        return out;
    }
    /// The events the action waits for, in order, by the animation its row names.
    static std::vector<std::string> Expected(ActionId id, const std::string& rowAnim) {
        if (id == ActionId::SelfExplodeMega) return {"go", "actionHit", "die"};
        // Waiting ends with its animation, the flute with its melody: neither returns.
        if (id == ActionId::Wait || id == ActionId::Flute) return {};
        if (id == ActionId::BlueFlame) return {"actionInit", "actionShoot", "actionHit", "back"};
        if (rowAnim == "drink" || rowAnim == "cast") return {"actionInit", "actionCast", "back"};
        if (rowAnim.starts_with("attackBow") || rowAnim.starts_with("attackThrow") || rowAnim.starts_with("attackCast"))
            return {"actionInit", "actionShoot", "back"};
        return {"go", "actionHit", "back"};
    }
    /// The wanted events appear in this order and the action returns at most once (never for a
    /// chain step or a self-destroying blow).
    static ::testing::AssertionResult Raises(const std::vector<std::string>& got, const std::vector<std::string>& want) {
        size_t i = 0;
        for (const std::string& e : got)
            if (i < want.size() && e == want[i]) ++i;
        const auto backs = std::count(got.begin(), got.end(), "back");
        const auto wantBacks = std::count(want.begin(), want.end(), "back");
        std::string list;
        for (const std::string& e : got) list += e + " ";
        if (i == want.size() && backs == wantBacks) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "raises " << list;
    }

    Arena arena;
};

}  // namespace

TEST_F(ActionEvents, EveryNpcRaisesWhatItsPatternsActionsWaitFor) {
    int checked = 0;
    for (NpcId id : engine::EnumValues<NpcId>()) {
        if (id == NpcId::None || !NpcFighterData::Has(id)) continue;
        SCOPED_TRACE(engine::Str(id));
        FighterEnemy* f = arena.Enemy(id, 10);
        RUzevivur::ZBAnimation* a = f->Anim();
        for (ActionId action : f->Data()->Pattern) {
            // A weapon special is the special of the fighter's weapon.
            if (ActionHelper::IsType(action, {SkillId::WeaponSpecial}))
                action = engine::ToEnum<ActionId>(RUzevivur::ZBExtString::FirstToUpper(f->CurrMeleePart()) + "Special");
            const ActionDataStru& row = arena.table->Get(action);
            std::string anim = row.AnimID();
            if (anim.empty()) continue;
            if (anim == "attackSelf" && !a->HasAnim(anim)) anim = "attackMelee";
            const std::string played = f->GetAnim(anim);
            EXPECT_TRUE(Raises(Events(*a, played), Expected(action, row.AnimID())))
                << engine::Str(action) << " as " << played;
            ++checked;
        }
        for (const char* idle : {"idleFight", "idleStun"}) {
            const auto got = Events(*a, f->GetAnim(idle));
            EXPECT_EQ(std::count(got.begin(), got.end(), "back"), 0) << f->GetAnim(idle);
        }
        engine::World::Current().Destroy(&f->Owner());
    }
    EXPECT_GT(checked, NpcFighterData::Count());
}

TEST_F(ActionEvents, TheVizeFigureRaisesThemForEveryActionWithEveryWeapon) {
    auto* a = engine::SceneObject::Create("Vize")->AddComponent<RUzevivur::ZBAnimation>();
    a->SetFromResources("Vize", "fighters", ResourcePath::VizeAnim);
    ASSERT_NE(a->Skeleton(), nullptr);
    for (const char* weapon : {"Sword", "Blunt", "Spear", "Daggers", "Great", "Staff"}) {
        SCOPED_TRACE(weapon);
        for (const auto& [action, row] : arena.table->Data()) {
            std::string anim = row->AnimID();
            // The chain's rows are played by its steps (below); two blows belong to one kobold and
            // one boss only (their figures are checked with the NPCs).
            if (anim.empty() || anim.starts_with("attackOmnivize") || action == ActionId::SelfExplodeMega ||
                action == ActionId::BlueFlame)
                continue;
            const std::string played = RUzevivur::AnimHelper::TrySuffix(*a, anim, weapon);
            ASSERT_TRUE(a->HasAnim(played)) << engine::Str(action) << " as " << played;
            EXPECT_TRUE(Raises(Events(*a, played), Expected(action, anim))) << engine::Str(action) << " as " << played;
        }
        for (const char* idle : {"idleFight", "idleStun"}) {
            const auto got = Events(*a, RUzevivur::AnimHelper::TrySuffix(*a, idle, weapon));
            EXPECT_EQ(std::count(got.begin(), got.end(), "back"), 0) << idle;
        }
    }
    // The chain's steps, and the deflecting block that returns the hero to its place.
    for (const std::vector<std::string>& steps : {AnimId::OmnivizeAnimOrder().at(SkillEvolution::Mega)})
        for (const std::string& step : steps) EXPECT_TRUE(Raises(Events(*a, step), {"chainOmni"})) << step;
    EXPECT_TRUE(Raises(Events(*a, "blockDeflect"), {"back"}));
}
