// The loot showcase (test content, never shipped): the battle chest falls and opens on a click,
// its coins and clovers burst, bounce and fly into the purse as the pointer sweeps over them; a
// forged iron armour opens one equipment popup; a defeated goblin drops coins and experience that
// collect themselves; a key lines up every NPC in its skin. Frames are written as PNG at 1280x720
// and 1920x1080 for a person to look at.

#include <algorithm>
#include <cmath>

#include "Showcase.h"
#include "LootBindings.h"
#include "ui/Chest.h"
#include "presentation/Loot.h"
#include "state/LootData.h"
#include "ui/LootFactory.h"
#include "ui/LootManager.h"
#include "state/Money.h"
#include "state/MoneyHelper.h"
#include "engine/core/Reflect.h"
#include "state/MoneySettings.h"
#include "state/NpcFighterData.h"
#include "state/NpcHelper.h"
#include "state/NpcOrder.h"
#include "state/NpcSkinData.h"
#include "state/XPSettings.h"
#include "state/XpHero.h"
#include "engine/core/Input.h"
#include "engine/core/SceneObject.h"
#include "engine/skeleton/WorldSkeleton.h"
#include "engine/ui/Text.h"
#include "state/EquipmentState.h"
#include "state/ItemState.h"
#include "library/ZBBehaviour.h"
#include "state/EndlessState.h"
#include "state/StageData.h"
#include "state/StageDataBehaviour.h"
#include "state/StagesState.h"
#include "presentation/AnimId.h"
#include "presentation/ObjectSpawner.h"
#include "presentation/ResourcePath.h"
#include "library/ZBAnimation.h"
#include "library/ZBSkin.h"
#include "state/HomeState.h"
#include "state/TownState.h"
#include "ui/Popup.h"
#include "ui/PopupEquipment.h"
#include "ui/ZBButtonLite.h"

using RUzevivur::ZBAnimation;

/// Keys 1 to 4: the chest falls, forge a set, defeat the goblin, line up the NPCs.
class LootShowcaseDriver : public RUzevivur::ZBBehaviour {
    // The Refs are never assigned in this class. Reflect exposes them by name so that the screen
    // file can fill them in, so renaming a field means renaming it there too.
    ENGINE_TYPE(LootShowcaseDriver, RUzevivur::ZBBehaviour)
public:
    engine::Ref<resources::Chest> chest;
    engine::Ref<RUzevivur::ObjectSpawner> chestSpawner, forgeSpawner, enemySpawner;
    engine::Ref<ZBAnimation> goblin;
    engine::Ref<engine::SceneObject> figures, lineup;
    engine::Ref<engine::Text> purse, xp, title;
    static void Reflect(engine::TypeBuilder<LootShowcaseDriver>& t) {
        t.Field("chest", &LootShowcaseDriver::chest)
            .Field("chestSpawner", &LootShowcaseDriver::chestSpawner)
            .Field("forgeSpawner", &LootShowcaseDriver::forgeSpawner)
            .Field("enemySpawner", &LootShowcaseDriver::enemySpawner)
            .Field("goblin", &LootShowcaseDriver::goblin)
            .Field("figures", &LootShowcaseDriver::figures)
            .Field("lineup", &LootShowcaseDriver::lineup)
            .Field("purse", &LootShowcaseDriver::purse)
            .Field("xp", &LootShowcaseDriver::xp)
            .Field("title", &LootShowcaseDriver::title);
    }
    // Keeps plain pointers to objects owned elsewhere. They are null until injection calls this,
    // and Update reads the purse and the hero every frame, so the screen must be injected before
    // it is activated.
    void Init(resources::LootFactory& factory, resources::Money& money, resources::XpHero& hero) {
        factory_ = &factory;
        money_ = &money;
        hero_ = &hero;
    }

    /// The stage whose chest falls.
    const Map::StageDataStru* stage = nullptr;
    // Running total of the pieces from chest, forge and enemy alike. It equals the chest's count
    // only as long as nothing else has been thrown.
    size_t thrown = 0;
    int npcs = 0;

protected:
    void Start() override {
        goblin->SetFromComponent();
        NpcSkinData::Get(NpcId::GoblinStaff)->Apply(goblin.Get(), false);
        goblin->Play(goblinIdle(), true);
        // The handler captures this driver, so the driver must live as long as the chest's button
        // can be clicked.
        chest->Button()->Click.Add([this](engine::SceneObject&) { openChest(); });
    }

    void Update() override {
        using engine::Input;
        using engine::KeyCode;
        // The keys are tested independently, so two pressed in one frame both act.
        if (Input::GetKeyDown(KeyCode::Alpha1)) chest->FallAndPop();
        if (Input::GetKeyDown(KeyCode::Alpha2))
            throwFrom(*forgeSpawner, factory_->EquipmentSet(SetId::Iron, EquipmentCategory::Armor), 0);
        if (Input::GetKeyDown(KeyCode::Alpha3)) {
            // The callback runs when the hit animation ends, by which time the goblin may have
            // been destroyed. The Ref lets it find that out before it plays the idle again.
            engine::Ref<ZBAnimation> self(goblin.Get());
            goblin->Play(AnimId::GetHit, false, [this, self] {
                if (self) goblin->Play(goblinIdle(), true);
            }, 1, true);
            // The drop is thrown at once and does not wait for the hit animation.
            throwFrom(*enemySpawner, factory_->EnemyDrop(12), 0);
        }
        if (Input::GetKeyDown(KeyCode::Alpha4)) lineUp();
        // Both labels are rebuilt from the live values each frame, so they follow every landing
        // without a listener. The cast drops the fraction of the experience: 12.9 shows as 12.
        purse->SetText("Purse  " + resources::MoneyHelper::GetRelative(money_->Value()).ToString());
        xp->SetText("Level " + std::to_string(hero_->Level()) + "   " + std::to_string(static_cast<int>(hero_->Value())) +
                    " experience");
    }

private:
    std::string goblinIdle() const {
        // Asks for the idle that matches the skin, named Idle, an underscore and the skin's
        // suffix, and offers the plain Idle as the fallback.
        return goblin->TryId(std::string(AnimId::Idle) + "_" +
                                 NpcHelper::GetAnimSuffixForSkin(NpcId::GoblinStaff, Race::GreenSkin,
                                                                 NpcSkinData::Get(NpcId::GoblinStaff)),
                             AnimId::Idle);
    }

    void openChest() {
        chest->Open();
        // The chest's pieces wait 0.15 seconds after the lid is told to open; the forge and the
        // enemy throw without delay.
        throwFrom(*chestSpawner, factory_->BattleChest(*stage), 0.15f);
    }

    void throwFrom(RUzevivur::ObjectSpawner& spawner, const resources::LootFactory::Pieces& pieces, float delay) {
        // Counted when thrown, before a piece has landed or been taken, so that the test can later
        // compare it with the pool and notice a lost piece.
        thrown += pieces.size();
        spawner.Spawn(pieces, spawner.GetTransform().Position(), 1, delay);
    }

    /// Every NPC of the gallery in its skin, in gallery order, rows of fourteen.
    void lineUp() {
        // The figures, the chest and the labels are hidden first, because the grid fills the same
        // screen. A label missing from the screen file is skipped.
        figures->SetActive(false);
        chest->Owner().SetActive(false);
        title->SetText("Every NPC in its skin");
        for (const char* label : {"Canvas/Keys", "Canvas/Purse", "Canvas/Xp"})
            if (engine::SceneObject* o = Owner().FindPath(label)) o->SetActive(false);
        lineup->SetActive(true);
        const std::vector<NpcId>& ids = NpcOrder::List();
        constexpr int PerRow = 14;
        for (size_t i = 0; i < ids.size(); ++i) {
            const NpcId id = ids[i];
            // Fills the grid row by row: index 30 gives row 2, column 2, which is x = -5.85 and y
            // = -0.6. Columns run from -8.45 to 8.45, so a full row is centred. Changing PerRow
            // means changing the spacing as well.
            const int row = static_cast<int>(i) / PerRow, col = static_cast<int>(i) % PerRow;
            engine::SceneObject* o = engine::SceneObject::Create(engine::Str(id), lineup.Get());
            o->GetTransform().SetPosition({-8.45f + 1.3f * static_cast<float>(col), 2.3f - 1.45f * static_cast<float>(row), 0});
            const float scale = NpcHelper::IsVize(id) ? 0.3f : 0.32f;
            o->GetTransform().SetLocalScale({scale, scale, 1});
            auto* a = o->AddComponent<ZBAnimation>();
            a->SetFromResources(engine::Str(id), "fighters", ResourcePath::GetSkeleton(id));
            // Each row sorts ten above the one over it, which keeps overlapping figures of
            // neighbouring rows in a fixed order.
            a->SetSortOrder(row * 10);
            // An NPC may have no skin entry; it then keeps the look its skeleton came with.
            if (RUzevivur::Animation::ZBSkin* skin = NpcSkinData::Get(id)) skin->Apply(a, false);
            const std::string suffix = NpcHelper::GetAnimSuffixForSkin(id, NpcFighterData::Get(id).Race,
                                                                       NpcSkinData::Get(id));
            const std::string idle = suffix.empty() ? "" : std::string(AnimId::IdleFight) + "_" + suffix;
            // The inner call settles the fallback first, the plain IdleFight or else Idle. The
            // outer call prefers the fighting idle with the skin's suffix, so figures lacking the
            // special animations still move.
            a->Play(a->TryId(idle, a->TryId(AnimId::IdleFight, AnimId::Idle)), true);
            // Starts each figure at a random point of its idle, so the rows do not move in step.
            // Two runs therefore do not give identical pictures.
            a->GoToTimeRandom();
            ++npcs;
        }
    }

    resources::LootFactory* factory_ = nullptr;
    resources::Money* money_ = nullptr;
    resources::XpHero* hero_ = nullptr;
};
ENGINE_REGISTER(LootShowcaseDriver)
ENGINE_INJECT(LootShowcaseDriver)

namespace gametest {
namespace {

using engine::KeyCode;
using resources::Loot;

class LootShowcase : public Showcase {
protected:
    // At 30 frames a second one Step is a thirtieth of a second, so the 0.15 seconds after a key
    // are only four or five frames.
    LootShowcase() : Showcase(GameTestOptions{.frameTime = 1.f / 30}, LOOT_SHOWCASE_OUT) {
        MainCamera()->SetOrthographicSize(5.4f);
        BindShared();
        engine::DiContainer& c = C();
        stages = BindLootFactory(c);
        auto* table = c.Resolve<Map::StageData*>();
        // Progress, town and purse are prepared before the screen is made, so the driver starts
        // with them in place.
        c.Resolve<Map::StagesState*>()->CompleteStage("Combat8");
        auto* town = c.Resolve<Town::TownState*>();
        town->State().Set(engine::Str(ScenesId::Museum), true);
        money = c.Resolve<resources::Money*>();
        money->Increase(2400);
        manager = Single<resources::LootManager>();
        manager->PoolEmpty.Add([this] { ++emptied; });

        screen = MakeScreen(std::string(LOOT_SHOWCASE_DIR) + "/LootShowcase.json");
        // The order matters: injection hands the driver its factory, purse and hero, then the
        // stage is set, and only then is the screen activated. Activated earlier, the driver could
        // update with null pointers.
        c.InjectTree(*screen);
        driver = screen->GetComponent<LootShowcaseDriver>();
        driver->stage = table->Get("Combat9");
        screen->SetActive(true);
        Seconds(0.3f);
    }

    void PointAtWorld(engine::Vector3 world) {
        const engine::Vector3 s = MainCamera()->WorldToScreenPoint(world);
        MoveTo({s.x, s.y});
    }
    /// The pointer over every resting piece that `which` picks, left to right, a frame each.
    template <typename F>
    void SweepOver(F which) {
        std::vector<Loot*> pieces;
        // The pieces are chosen once, before the pointer moves. One that comes to rest during the
        // sweep is not visited.
        for (Loot* l : W().FindObjectsOfType<Loot>())
            if (l->CanCollectManually() && which(*l)) pieces.push_back(l);
        std::sort(pieces.begin(), pieces.end(), [](Loot* a, Loot* b) {
            return a->GetTransform().Position().x < b->GetTransform().Position().x;
        });
        // Positions are copied before the first move, because passing one piece can collect it and
        // its neighbours. Reading them from the pieces during the sweep could touch a destroyed
        // object.
        std::vector<engine::Vector3> at;
        for (Loot* l : pieces) at.push_back(l->GetTransform().Position());
        for (const engine::Vector3& p : at) PointAtWorld(p);
        // Leaves the pointer above the scene, so that it does not go on collecting where the sweep
        // ended.
        PointAtWorld({0, 4, 0});
    }
    void ClosePopup() {
        Seconds(2.2f);
        H().PressMouse(0);
        Step();
        H().ReleaseMouse(0);
        Seconds(0.6f);
        // A fatal assertion in a helper returns from the helper only. The test that called it
        // carries on, with the failure recorded.
        ASSERT_FALSE(RUzevivur::UI::Popup::Running());
    }

    engine::SceneObject* stages = nullptr;
    engine::SceneObject* screen = nullptr;
    LootShowcaseDriver* driver = nullptr;
    resources::Money* money = nullptr;
    resources::LootManager* manager = nullptr;
    int emptied = 0;
};

TEST_P(LootShowcase, ChestForgeDropAndLineup) {
    ASSERT_NE(driver, nullptr);
    resources::Chest* chest = driver->chest.Get();
    EXPECT_FALSE(chest->Owner().ActiveSelf());
    Frame("0-start");

    Key(KeyCode::Alpha1, 0.15f);
    Frame("1-chest-falling");
    // With the 0.15 seconds after the key, the chest has had 1.1 seconds to fall. Its button must
    // be enabled by then, or the click below opens nothing.
    Seconds(0.95f);
    ASSERT_TRUE(chest->Button()->Enabled());
    PointAtWorld(chest->GetTransform().Position() + engine::Vector3{0, 0.8f, 0});
    H().PressMouse(0);
    Step();
    H().ReleaseMouse(0);
    // The pointer moves away from the chest before the burst comes to rest; otherwise it would
    // collect pieces and the pool would no longer match the number thrown.
    PointAtWorld({0, 4, 0});
    Seconds(0.45f);
    Frame("2-chest-burst");
    Seconds(2.5f);
    const size_t chestPieces = driver->thrown;
    EXPECT_GE(chestPieces, 12u + 2u + 3u) << "coins, two armour parts and three clovers";
    EXPECT_EQ(manager->PoolSize(), chestPieces) << "nothing of a chest collects itself";
    Frame("3-chest-loot-resting");

    // The pointer passes over the coins and clovers away from the armour parts, left to right;
    // then over everything left.
    std::vector<engine::Vector3> armour;
    // The armour's places are noted after everything has settled, since the filter below measures
    // distances from them.
    for (Loot* l : W().FindObjectsOfType<Loot>())
        if (l->Kind == resources::LootType::Equipment) armour.push_back(l->GetTransform().Position());
    const float before = money->Value();
    // The pointer takes whatever lies within collectDistance, so a coin too close to an armour
    // part would bring the part along and open the popup early. Such coins are left for the second
    // sweep, with 0.1 to spare.
    SweepOver([&](Loot& l) {
        for (const engine::Vector3& a : armour)
            if ((l.GetTransform().Position() - a).Magnitude() < manager->collectDistance + 0.1f) return false;
        return l.Kind != resources::LootType::Equipment;
    });
    Seconds(0.7f);
    Frame("4-coins-flying");
    Seconds(1.2f);
    // Only an increase is checked, because the chest's amount is not fixed here and some coins may
    // still lie beside the armour.
    EXPECT_GT(money->Value(), before);
    // Confirms that the filter worked: had any armour been taken, its landing would have opened
    // the popup.
    EXPECT_FALSE(RUzevivur::UI::Popup::Running());
    SweepOver([](Loot&) { return true; });
    Seconds(1.3f);
    ASSERT_TRUE(RUzevivur::UI::Popup::Running()) << "the chest's armour parts";
    Frame("5-chest-armour-popup");
    ClosePopup();
    EXPECT_EQ(manager->PoolSize(), 0u) << "every chest piece taken";
    EXPECT_GE(emptied, 1);

    Key(KeyCode::Alpha2, 0.25f);
    Frame("6-forge-throw");
    // No sweep comes before this popup: the forged pieces collect themselves, unlike those of the
    // chest.
    Seconds(1.8f);
    ASSERT_TRUE(RUzevivur::UI::Popup::Running());
    auto* popup = Single<RUzevivur::UI::PopupEquipment>();
    int shown = 0;
    for (auto& frame : popup->iconFrames) shown += frame->Owner().ActiveSelf() ? 1 : 0;
    EXPECT_EQ(shown, 6) << "one popup listing the forged six";
    Frame("7-forged-popup");
    ClosePopup();

    Key(KeyCode::Alpha3, 0.35f);
    Frame("8-enemy-drop");
    Seconds(4);
    EXPECT_EQ(manager->PoolSize(), 0u) << "an enemy drop collects itself";

    Key(KeyCode::Alpha4, 0.5f);
    // The exact size of the gallery list, which fills five rows of fourteen and twelve places of a
    // sixth. Adding an NPC to the list changes this number and may need room for another row.
    EXPECT_EQ(driver->npcs, 82);
    Frame("9-every-npc");
}

// The whole scene runs again for each screen size, each time with a fresh fixture, so no loot or
// purse carries over.
INSTANTIATE_TEST_SUITE_P(Sizes, LootShowcase, ScreenSizes(), SizeName);

}  // namespace
}  // namespace gametest
