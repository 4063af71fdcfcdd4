// The title screen's slot buttons: an empty slot, a filled one (name, level, play time and the
// dressed figure), and deleting a slot after a confirmation.

#include <gtest/gtest.h>

#include "GameFixture.h"
#include "state/XpHero.h"
#include "engine/skeleton/ScreenSkeleton.h"
#include "library/TextFormat.h"
#include "persistence/SaveSystem.h"
#include "state/HeroSkinDefault.h"
#include "state/VizeSkin.h"
#include "ui/PopupConfirmation.h"
#include "ui/SaveSlot.h"

namespace gametest {
namespace {

using namespace RUzevivur;
using namespace RUzevivur::UI;
using engine::SceneObject;

// Writes saves into two slots, builds slot buttons by hand and fills them from the saves as the
// title screen would. Shown folds a button's visible state into one line of text, so a test
// compares the whole look at once. Slots 1 and 3 stay without a save, which puts empty and filled
// buttons side by side.
class SaveSlots : public GameTest {
protected:
    SaveSlots() {
        BindShared();
        SaveSystem::Setup(4, true);
        // 12000 experience reads as level 3, and 3725 seconds as "1h 2m", the 5 seconds left over
        // being dropped. The other save has 59 seconds, which therefore reads "0h 0m".
        WriteSlot(0, "Ayla", 12000, 3725);
        WriteSlot(2, "Bram", 0, 59);
    }
    // The values are written without naming a slot, and Push then stores them in the given one, so
    // it has to come last. The function must return void, because a fatal gtest assertion returns
    // from it without a value.
    static void WriteSlot(int slot, const std::string& name, float xp, float seconds) {
        SaveSystem::Write("heroName", name);
        SaveSystem::Write("xpValue", xp);
        SaveSystem::WriteDictionary("gameStats",
                                    engine::OrderedMap<std::string, float>{{"TotalGameTime", seconds}});
        SaveSystem::WriteDictionary("heroSkin", Hero::HeroSkinDefault::Default());
        ASSERT_TRUE(SaveSystem::Push(slot));
    }
    SceneObject* Node(const char* name, SceneObject* parent, engine::Vector2 pos, engine::Vector2 size) {
        SceneObject* o = SceneObject::Create(name, parent ? parent : CanvasRoot());
        // A root starts inactive so that its components do not come alive while the button is
        // still being put together; Slot switches it on at the end.
        if (!parent) o->SetActive(false);
        auto* r = o->AddComponent<engine::RectTransform>();
        r->SetAnchoredPosition(pos);
        r->SetSizeDelta(size);
        return o;
    }
    /// A slot button as the title screen holds it.
    SaveSlot* Slot(int index) {
        // Centres lie 400 apart, at -600, -200, 200 and 600, while a button is 360 wide. That
        // leaves a gap of 40, so a click on one button cannot land on its neighbour.
        SceneObject* o = Node("Slot", nullptr, {-600.f + 400 * static_cast<float>(index), 0}, {360, 600});
        o->AddComponent<engine::Image>();
        auto* slot = o->AddComponent<SaveSlot>();
        slot->slotIndex = index;
        SceneObject* content = Node("Content", o, {}, {360, 600});
        slot->content = content;
        slot->empty = Node("Empty", o, {}, {360, 600});
        auto text = [&](const char* n, float y) {
            auto* t = Node(n, content, {0, y}, {340, 60})->AddComponent<engine::Text>();
            // The text is moved from the content to the button itself, so it stays visible while
            // the content is off. An empty slot relies on this to show "Empty" in the name's
            // place.
            t->Owner().SetParent(o, false);
            return t;
        };
        slot->heroName = text("HeroName", 250);
        slot->heroLevel = text("HeroLevel", 190);
        slot->timePlayed = text("TimePlayed", 130);
        SceneObject* figure = Node("Figure", content, {0, -200}, {300, 300});
        figure->AddComponent<engine::ScreenSkeleton>()->Initialize(
            "Animation/Character/Vize/Vize_SkeletonData");
        slot->anim = figure->AddComponent<ZBAnimation>();
        // The delete button lies inside the slot button's own area, so a press on it is also over
        // the slot. The deletion test checks that the slot does not count it as a click.
        SceneObject* del = Node("Delete", o, {140, 260}, {60, 60});
        del->AddComponent<engine::Image>();
        slot->btnDelete = del->AddComponent<ZBButton>();
        // Injection waits until the whole tree is built, so it reaches the delete button and the
        // figure too, and it runs before the button is activated.
        C().InjectTree(*o);
        o->SetActive(true);
        return slot;
    }
    /// What the title screen does before its first frame.
    static void Fill(SaveSlot& slot) {
        const int i = slot.SlotIndex();
        // A slot without a save is cleared and left at once, since the loads below read from a
        // stored slot.
        if (!SaveSystem::SlotExists(i)) {
            slot.ClearInfo();
            return;
        }
        resources::XpHero xp;
        xp.SetValue(SaveSystem::LoadFromSlot<float>("xpValue", i));
        auto stats = SaveSystem::LoadDictionaryFromSlot<float>("gameStats", i);
        AnimationArmature::VizeSkin skin;
        skin.SetSlotState(SaveSystem::LoadDictionaryFromSlot<Animation::SlotState>("heroSkin", i));
        slot.SetInfo(SaveSystem::LoadFromSlot<std::string>("heroName", i), xp.Level(),
                     TimeHelper::HMFromSec(stats.At("TotalGameTime")), skin);
    }
    // The fields are name, level, play time, delete button and figure. A filled slot reads
    // "Ayla|3|1h 2m|delete|figure"; an empty one has a blank level and dashes for the rest.
    static std::string Shown(SaveSlot& s) {
        return s.heroName->GetText() + "|" + s.heroLevel->GetText() + "|" + s.TimePlayed() + "|" +
               (s.btnDelete->Owner().ActiveSelf() ? "delete" : "-") + "|" +
               (s.anim->Owner().ActiveSelf() ? "figure" : "-");
    }
};

TEST_F(SaveSlots, EmptyAndFilledSlotsShowTheirOwnLook) {
    SaveSlot* slots[] = {Slot(0), Slot(1), Slot(2), Slot(3)};
    Step();
    for (SaveSlot* s : slots) EXPECT_EQ(Shown(*s), "Empty||---|-|-");  // until the title screen fills them
    for (SaveSlot* s : slots) Fill(*s);
    EXPECT_EQ(Shown(*slots[0]), "Ayla|3|1h 2m|delete|figure");
    EXPECT_EQ(Shown(*slots[1]), "Empty||---|-|-");
    EXPECT_EQ(Shown(*slots[2]), "Bram|1|0h 0m|delete|figure");
    EXPECT_TRUE(slots[0]->content->ActiveSelf());
    EXPECT_FALSE(slots[0]->empty->ActiveSelf());
    EXPECT_TRUE(slots[1]->empty->ActiveSelf());

    // The figure wears the saved skin.
    engine::Skeleton* skeleton = slots[0]->anim->Skeleton();
    ASSERT_NE(skeleton, nullptr);
    EXPECT_EQ(slots[0]->anim->Id(), "Figure");
    ASSERT_NE(skeleton->FindSlot("Body")->GetAttachment(), nullptr);
    EXPECT_EQ(skeleton->FindSlot("Body")->GetAttachment()->name, "Basic");
    EXPECT_EQ(skeleton->FindSlot("Weapon")->GetAttachment()->name, "Stick");
    EXPECT_FLOAT_EQ(skeleton->FindSlot("Helmet")->color.a, 0);  // no helmet: transparent, never emptied
    EXPECT_GT(skeleton->FindSlot("Hair")->color.a, 0);
}

TEST_F(SaveSlots, DeletingAfterConfirmationEmptiesTheFileAndTheSlotAtOnce) {
    SaveSlot* slot = Slot(0);
    Step();
    Fill(*slot);
    auto* popup = Single<PopupConfirmation>();
    // Cancelling changes nothing.
    ClickOn(*slot->btnDelete->Rect());
    Seconds(0.5f);
    ASSERT_TRUE(Popup::Running());
    ClickOn(*popup->cancel->Rect());
    Seconds(0.5f);
    EXPECT_TRUE(SaveSystem::SlotExists(0));
    EXPECT_EQ(Shown(*slot), "Ayla|3|1h 2m|delete|figure");

    int clicked = 0;
    // The counter is attached after the cancelled round, so it covers just the delete press and
    // the confirmation.
    slot->Clicked.Add([&](ZBButton*) { ++clicked; });
    ClickOn(*slot->btnDelete->Rect());
    Seconds(0.5f);
    EXPECT_EQ(popup->MainTitle()->Target()->GetText(), "Delete this save?\nIt cannot be undone.");
    ClickOn(*popup->confirm->Rect());
    // This is checked right after the click, without the wait that follows below, so the file and
    // the slot must change before the popup has finished closing.
    EXPECT_FALSE(SaveSystem::SlotExists(0));
    EXPECT_EQ(Shown(*slot), "Empty||---|-|-");
    EXPECT_EQ(clicked, 0);                   // the delete button's press is not the slot's
    EXPECT_TRUE(SaveSystem::SlotExists(2));  // the other slots are left alone
    Seconds(0.5f);
    EXPECT_FALSE(Popup::Running());
}

// The hero skin's rules as the slot figure shows them: a helmet hides the hair, a shown Pirate
// helmet keeps the beard, and a dual-wielded weapon empties the shield until a sword comes back.
TEST_F(SaveSlots, TheHeroSkinRulesOnTheFigure) {
    SaveSlot* slot = Slot(0);
    Step();
    AnimationArmature::VizeSkin skin;
    skin.SetSlotState(Hero::HeroSkinDefault::Default());
    skin.SetAttachment("Helmet", "Iron");
    skin.SetAttachment("Shield", "Iron");
    // Daggers fill both hands: the off hand takes the same attachment and the shield reads "none",
    // though "Iron" was set just before.
    skin.SetAttachment("Weapon", "DaggersIron");
    slot->SetInfo("Ayla", 1, "0h 1m", skin);
    engine::Skeleton* s = slot->anim->Skeleton();
    EXPECT_FLOAT_EQ(s->FindSlot("Hair")->color.a, 0);
    EXPECT_GT(s->FindSlot("Helmet")->color.a, 0);
    EXPECT_EQ(skin.GetAttachment("Shield"), "none");
    EXPECT_EQ(skin.GetAttachment("WeaponOff"), "DaggersIron");
    // Returning to a sword brings back the shield chosen earlier, without setting it again.
    skin.SetAttachment("Weapon", "SwordIron");
    skin.SetHidden("Helmet", true);
    // The skin was edited after SetInfo, so it is applied again before the figure's slots are
    // read. With the helmet hidden, the hair shows once more.
    skin.Apply(slot->anim.Get(), false);
    EXPECT_EQ(skin.GetAttachment("Shield"), "Iron");
    EXPECT_GT(s->FindSlot("Hair")->color.a, 0);
    EXPECT_FLOAT_EQ(s->FindSlot("Helmet")->color.a, 0);
}

}  // namespace
}  // namespace gametest
