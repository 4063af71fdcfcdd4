// The inventory tab over the real town, through the root installers: the 192 equipment buttons and
// their places, what unowned pieces show and hear, clicks and drags that dress the hero, the ring
// slots, shields and two-handed weapons, equip-best, hover previews and new marks, paging, and the
// alerts' category selection.

#include <gtest/gtest.h>

#include "TownMenuFixture.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Localize.h"
#include "engine/ui/Text.h"
#include "state/EquipmentHelper.h"
#include "state/EquipmentState.h"
#include "scenes/HeroAvatar.h"
#include "state/HeroStats.h"
#include "state/ItemHelper.h"
#include "state/ItemState.h"
#include "ui/ItemView.h"
#include "heromenu/ButtonEquipment.h"
#include "heromenu/ButtonEquipmentList.h"
#include "heromenu/ButtonStats.h"
#include "heromenu/HeroMenu.h"
#include "heromenu/HeroMenuAlert.h"
#include "heromenu/RingSystem.h"
#include "heromenu/StatsView.h"
#include "heromenu/TabAnimation.h"
#include "heromenu/TabInventory.h"
#include "persistence/SaveSystem.h"
#include "state/VizeSkin.h"
#include "state/Tutorial.h"
#include "ui/TabSystem.h"
#include "ui/TitlePopup.h"
#include "ui/ZBButtonSwitch.h"

namespace shell {
namespace {

using AnimationArmature::VizeSkin;

// Checks the inventory tab from the grids down to what the hero wears. A case usually grants
// pieces through the equipment state, opens the menu on a category, presses buttons found by piece
// name, and reads the result from the skin's slots, the selection, the sounds or the stat rows.
// Categories go by number: 0 melee, 1 armour, 2 range, 3 rings, 4 items. Weapon and ring slots
// hold a piece's full name, such as SwordIron, while armour and shield slots hold just the set,
// such as Iron. Pieces are normally granted before the menu opens or a tab is switched, so that
// the view takes them in.
class Inventory : public TownMenu {
protected:
    TabInventory* tab = nullptr;
    ButtonEquipmentList* list = nullptr;

    // The tab and its list are taken from the menu the base set-up provides, so a failure there
    // has to end this one before the menu is used.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(TownMenu::SetUp());
        tab = menu->Inventory();
        ASSERT_NE(tab, nullptr);
        list = tab->List();
        ASSERT_NE(list, nullptr);
    }
    EquipmentState& Equip() { return Plain<EquipmentState>(); }
    VizeSkin& Skin() { return *C().Resolve<VizeSkin*>("SkinHero"); }
    // Grants pieces without a new mark unless asked, so cases that are not about news do not light
    // the alerts.
    void Own(std::initializer_list<const char*> pieces, bool asNew = false) {
        for (const char* p : pieces) Equip().Unlock(p, asNew);
    }
    // Uses EXPECT because a fatal ASSERT cannot stand in a function that returns a value. A
    // missing button is reported by name and comes back as null.
    ButtonEquipment* Btn(const std::string& full) {
        ButtonEquipment* b = list->Find(full);
        EXPECT_NE(b, nullptr) << full;
        return b;
    }
    // Calls the button's handler directly, with no pointer position or frame step involved. Cases
    // that depend on real hovering or dragging move the pointer instead.
    void Click(const std::string& full) {
        if (ButtonEquipment* b = Btn(full)) b->OnPointerDown();
    }
    // Gives the centre of an object's rectangle in screen units, as the simulated pointer needs
    // it: a rectangle at x 100 with width 40 gives 120. The result holds for the layout of the
    // moment, so it is taken after a tab switch.
    engine::Vector2 ScreenOf(engine::SceneObject& o) {
        auto* canvas = menu->GetComponent<engine::Canvas>();
        engine::Rect r = canvas->ScreenRectOf(*o.GetComponent<engine::RectTransform>());
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
};

TEST_F(Inventory, TheGridsHoldEveryPieceOnceAtItsPlace) {
    const auto& buttons = list->Buttons();
    size_t total = 0;
    // The four grids add up to 72 + 72 + 24 + 24 = 192. The items tab has views of its own and is
    // not part of this count.
    for (auto [category, count] : {std::pair{EquipmentCategory::Armor, 72}, std::pair{EquipmentCategory::Melee, 72},
                                   std::pair{EquipmentCategory::Range, 24}, std::pair{EquipmentCategory::Ring, 24}}) {
        EXPECT_EQ(buttons.at(category).size(), static_cast<size_t>(count)) << engine::Str(category);
        total += buttons.at(category).size();
    }
    EXPECT_EQ(total, 192u);
    struct Place {
        const char* full;
        const char* container;
        float x, y;
    };
    // A sample from several pages. Columns are 92 apart, so from the first at -230 the third lies
    // at -230 + 2 × 92 = -46 and the sixth at -230 + 5 × 92 = 230.
    for (Place p : {Place{"HelmetBasic", "ArmorPage1", -230, 271}, Place{"ShieldBlack", "ArmorPage2", 230, -194},
                    Place{"Foot1Pirate", "ArmorPage2", -46, -101}, Place{"SwordBasic", "MeleePage1", -230, 271},
                    Place{"StaffMageBlue", "MeleePage2", -230, -194}, Place{"BowPirate", "RangePage1", -46, 135},
                    Place{"ThrowIron", "RangePage1", 46, -52}, Place{"RingBBone", "RingPage1", 46, 85},
                    Place{"RingABasic", "RingPage1", -230, 271}}) {
        ButtonEquipment* b = Btn(p.full);
        // Btn has already recorded the failure, so the remaining places can still be checked.
        if (!b) continue;
        EXPECT_EQ(b->Owner().Name(), p.full);
        // The position below is local to the parent, so it means something only together with the
        // right page.
        EXPECT_EQ(b->Owner().Parent()->Name(), p.container) << p.full;
        engine::Vector3 pos = b->GetTransform().LocalPosition();
        EXPECT_FLOAT_EQ(pos.x, p.x) << p.full;
        EXPECT_FLOAT_EQ(pos.y, p.y) << p.full;
    }
}

TEST_F(Inventory, UnownedPiecesAreInvisibleAndDeafOwnedOnesShowTheirPieces) {
    Own({"Hand1Iron", "DaggersIron", "ShieldIron", "RingAIron"});
    OpenOn(Tab::Inventory, 0);
    ButtonEquipment* unowned = Btn("HelmetIron");
    // An unowned piece keeps its button object in the grid; the icon, the level text and the
    // button component are what is switched off.
    EXPECT_FALSE(unowned->icon->Enabled());
    EXPECT_FALSE(unowned->levelText->Enabled());
    EXPECT_FALSE(unowned->Enabled()) << "no pointer events";
    ButtonEquipment* gloves = Btn("Hand1Iron");
    EXPECT_TRUE(gloves->Enabled());
    EXPECT_TRUE(gloves->iconBis->Enabled()) << "a pair shows both";
    // A pair is owned under one name, Hand1Iron, yet its second picture is the Hand2 sprite of the
    // same set. Daggers instead repeat their single sprite.
    EXPECT_EQ(gloves->iconBis->GetSprite(), EquipmentHelper::GetSprite("Hand2", SetId::Iron));
    EXPECT_EQ(gloves->levelText->GetText(), std::to_string(Equip().Get("Hand1Iron")->Level()));
    ButtonEquipment* daggers = Btn("DaggersIron");
    EXPECT_TRUE(daggers->iconBis->Enabled());
    EXPECT_EQ(daggers->iconBis->GetSprite(), daggers->icon->GetSprite()) << "the same dagger twice";
    // The piece is called ShieldIron, but its icon comes from the ShieldFront sprite.
    EXPECT_EQ(Btn("ShieldIron")->icon->GetSprite(), EquipmentHelper::GetSprite("ShieldFront", SetId::Iron));
    ButtonEquipment* ring = Btn("RingAIron");
    EXPECT_FALSE(ring->levelFrame->Owner().ActiveSelf()) << "rings show no level";
    EXPECT_FALSE(Btn("SwordIron")->iconBis->Enabled());
}

TEST_F(Inventory, ClickingAndDraggingDressTheHero) {
    Own({"SwordIron", "SpearIron", "BluntIron", "BodyIron"});
    OpenOn(Tab::Inventory, 0);
    Click("SwordIron");
    EXPECT_EQ(Skin().GetAttachment("Weapon"), "SwordIron");
    EXPECT_TRUE(Btn("SwordIron")->IsSelected());
    EXPECT_TRUE(engine::AudioSystem::Current().IsPlaying("EquipMelee"));
    menu->SetTab(1, 1, -1);
    Step();
    Click("BodyIron");
    EXPECT_EQ(Skin().GetAttachment("Body"), "Iron") << "armour slots wear the set's name";

    // A press on one piece dragged over others equips each in turn.
    menu->SetTab(1, 0, -1);
    // Steps after the switch back to melee, so that the buttons are measured as they are now
    // shown.
    Step(2);
    H().MovePointer(ScreenOf(Btn("SpearIron")->Owner()));
    Step();
    H().PressMouse(0);
    Step();
    EXPECT_EQ(Skin().GetAttachment("Weapon"), "SpearIron");
    // The mouse button is still down from the press on the spear, so merely entering the next
    // piece must equip it.
    H().MovePointer(ScreenOf(Btn("BluntIron")->Owner()));
    Step();
    EXPECT_EQ(Skin().GetAttachment("Weapon"), "BluntIron");
    H().ReleaseMouse(0);
    Step();
    H().MovePointer(ScreenOf(Btn("SwordIron")->Owner()));
    Step();
    EXPECT_EQ(Skin().GetAttachment("Weapon"), "BluntIron") << "a hover without a press only previews";
}

TEST_F(Inventory, RingsGoOnComeOffAndFillTheThirdSlotOnceItExists) {
    Own({"RingAIron", "RingBIron", "RingABone", "RingBBone"});
    OpenOn(Tab::Inventory, 3);
    // Empties all five ring slots by name, whichever the hero can use yet, so that a ring worn
    // from the start cannot change where the clicks below put theirs.
    for (int i = 1; i <= 5; ++i) Skin().SetAttachment(RingSystem::SlotName(i), "");
    // Free slots fill from the lowest up: the first ring goes to Ring1 and the second to Ring2.
    Click("RingAIron");
    Click("RingBIron");
    EXPECT_EQ(Skin().GetAttachment("Ring1"), "RingAIron");
    EXPECT_EQ(Skin().GetAttachment("Ring2"), "RingBIron");
    Click("RingABone");
    EXPECT_EQ(Skin().GetAttachment("Ring1"), "RingABone") << "all full: slot 1 is replaced";
    Click("RingBIron");
    EXPECT_EQ(Skin().GetAttachment("Ring2"), "") << "a worn ring comes off";
    EXPECT_FALSE(Btn("RingBIron")->IsSelected());

    // A ring in the third slot counts only once the slot exists.
    Skin().SetAttachment("Ring2", "RingAIron");
    // Written straight to the skin, past the buttons, so the selection has to be refreshed before
    // it is checked. The hero now has RingABone, RingAIron and RingBBone in slots 1 to 3.
    Skin().SetAttachment("Ring3", "RingBBone");
    menu->SetTab(1, 1, -1);
    menu->SetTab(1, 3, -1);
    // The first click takes RingABone out of Ring1, and the second finds Ring1 free and puts it
    // back. The slots end as they were, with the selection worked out anew.
    Click("RingABone");  // off and on again refreshes the selection
    Click("RingABone");
    EXPECT_FALSE(Btn("RingBBone")->IsSelected()) << "two slots: Ring3 is not looked at";
    Plain<ItemState>().Acquire(ItemId::BookRing1);
    // Ring1 and Ring2 are still taken, so once Ring3 is emptied it is the one free slot. Without
    // the book the click would replace the ring in slot 1 instead.
    Skin().SetAttachment("Ring3", "");
    Click("RingBBone");
    EXPECT_EQ(Skin().GetAttachment("Ring3"), "RingBBone") << "the book opens slot 3";
    EXPECT_TRUE(Btn("RingBBone")->IsSelected());
}

TEST_F(Inventory, AShieldNeedsAOneHandedWeapon) {
    Own({"ShieldIron", "DaggersIron", "GreatIron", "SwordLeather"});
    OpenOn(Tab::Inventory, 1);
    struct Case {
        const char* weapon;
        const char* expectedWeapon;
    };
    // Daggers and a great weapon leave no hand for a shield, so an owned sword takes their place:
    // SwordLeather is picked over SwordBasic. The spear is one-handed and stays.
    for (Case c : {Case{"DaggersIron", "SwordLeather"}, Case{"GreatIron", "SwordLeather"},
                   Case{"SpearBasic", "SpearBasic"}}) {
        Skin().SetAttachment("Weapon", c.weapon);
        // Takes off the shield the previous round put on, so each weapon is tried from the same
        // start.
        Skin().SetAttachment("Shield", "");
        Click("ShieldIron");
        EXPECT_EQ(Skin().GetAttachment("Weapon"), c.expectedWeapon) << c.weapon;
        EXPECT_EQ(Skin().GetAttachment("Shield"), "Iron") << c.weapon;
    }
    // Without any sword: refused, nothing changes.
    Equip().Get("SwordLeather")->SetOwned(false);
    // The basic sword has to go as well, or it would be the one to replace the daggers.
    Equip().Get("SwordBasic")->SetOwned(false);
    Skin().SetAttachment("Weapon", "DaggersIron");
    Skin().SetAttachment("Shield", "");
    // Stops any earlier refusal sound, so the last check can be met only by this click.
    engine::AudioSystem::Current().Stop("Denied");
    Click("ShieldIron");
    EXPECT_EQ(Skin().GetAttachment("Weapon"), "DaggersIron");
    EXPECT_EQ(Skin().GetAttachment("Shield"), "");
    EXPECT_TRUE(engine::AudioSystem::Current().IsPlaying("Denied"));
}

TEST_F(Inventory, EquipBestKeepsTheWeaponKindAndTheRings) {
    Own({"DaggersIron", "DaggersBone", "SwordBone", "HelmetIron", "BodyBone", "ShieldIron", "BowIron", "RingAIron"},
        true);
    OpenOn(Tab::Inventory, 0);
    // Equip-best looks at the weapon in hand to choose the kind, so it is set after opening and
    // before the press. Bone ranks above Iron: the choice is DaggersBone, and the owned SwordBone
    // is passed over as another kind.
    Skin().SetAttachment("Weapon", "DaggersIron");
    Skin().SetAttachment("Shield", "");
    Skin().SetAttachment("Ring1", "");
    tab->BtnEquipBest()->OnPointerDown();
    EXPECT_EQ(Skin().GetAttachment("Weapon"), "DaggersBone") << "the best of the same kind";
    EXPECT_NE(Skin().GetAttachment("Shield"), "Iron") << "no shield over daggers";
    EXPECT_EQ(Skin().GetAttachment("Helmet"), "Iron");
    EXPECT_EQ(Skin().GetAttachment("Body"), "Bone");
    EXPECT_EQ(Skin().GetAttachment("Bow"), "BowIron");
    EXPECT_EQ(Skin().GetAttachment("Ring1"), "") << "rings are not touched";
    EXPECT_FALSE(Equip().Get("DaggersBone")->IsNew());
    EXPECT_TRUE(Equip().Get("RingAIron")->IsNew()) << "rings keep their new mark";

    // Same owned pieces, other weapon: with a sword in hand the second press may now add the
    // shield that the daggers kept off.
    Skin().SetAttachment("Weapon", "SwordBone");
    tab->BtnEquipBest()->OnPointerDown();
    EXPECT_EQ(Skin().GetAttachment("Shield"), "Iron") << "a one-handed weapon takes the shield";

    // Disabled, and greyed as other buttons that are off, on the items and rings tabs.
    for (auto [category, enabled] : {std::pair{3, false}, std::pair{4, false}, std::pair{1, true}}) {
        menu->SetTab(1, category, -1);
        Seconds(0.1f);
        EXPECT_EQ(tab->BtnEquipBest()->Enabled(), enabled) << category;
        ASSERT_NE(tab->BtnEquipBest()->StateOff(), nullptr);
        EXPECT_EQ(tab->BtnEquipBest()->StateOff()->ActiveSelf(), !enabled) << category;
    }
}

TEST_F(Inventory, HoverPreviewsPerSlotAndClearsNewMarks) {
    Own({"SwordBone", "BowBone", "HelmetBone"}, true);
    OpenOn(Tab::Inventory, 0);
    HeroMenuAlert* alerts = menu->Alerts();
    EXPECT_TRUE(alerts->meleeTab->ActiveSelf());
    EXPECT_TRUE(Btn("SwordBone")->alert->ActiveSelf());
    engine::PointerEventData pointer;
    struct Case {
        const char* full;
        int category;
        const char* row;
    };
    // Each case pairs a piece with its category and a stat row that it must affect, so the preview
    // is tried for a melee, a range and an armour slot.
    for (Case c : {Case{"SwordBone", 0, "MeleeDmg"}, Case{"BowBone", 2, "RangeDmg"}, Case{"HelmetBone", 1, "Armor"}}) {
        menu->SetTab(1, c.category, -1);
        Step();
        ButtonEquipment* b = Btn(c.full);
        // The handlers are called directly and no step follows, so the highlight, the preview text
        // and the cleared mark must all be there when the call returns.
        b->OnPointerEnter(pointer);
        ButtonStatsDerived* row = tab->Derived(c.row);
        ASSERT_NE(row, nullptr) << c.row;
        EXPECT_TRUE(row->View()->Highlighted()) << c.full;
        EXPECT_NE(row->View()->StatsValueAdd()->GetText(), "") << c.full << " previews " << c.row;
        EXPECT_FALSE(Equip().Get(c.full)->IsNew()) << "hovering clears the mark";
        EXPECT_FALSE(b->alert->ActiveSelf());
        b->OnPointerExit(pointer);
        EXPECT_FALSE(row->View()->Highlighted());
    }
    EXPECT_FALSE(alerts->meleeTab->ActiveSelf()) << "the category's last new piece took its marker along";
    // The three pieces were the only news and each has been hovered, so the marker of the whole
    // inventory tab must be out as well as that of melee.
    EXPECT_FALSE(alerts->inventoryTab->ActiveSelf());
}

TEST_F(Inventory, PagingOnlyAboveLevelSixAndTheAlertsPickTheCategory) {
    OpenOn(Tab::Inventory, 1);
    EXPECT_FALSE(tab->ArmorPages()->PageSystemOn());
    EXPECT_FALSE(tab->MeleePages()->PageSystemOn());
    Own({"BodyPirate"});  // level 8
    // The piece was granted while the menu was open. Going to another category and another main
    // tab and back lets the armour grid decide anew whether it needs pages.
    menu->SetTab(1, 0, -1);
    menu->SetTab(0, -1, -1);
    menu->SetTab(1, 1, -1);
    Step();
    EXPECT_TRUE(tab->ArmorPages()->PageSystemOn());
    // The level 8 piece is armour, so it turns paging on for that grid and not for melee.
    EXPECT_FALSE(tab->MeleePages()->PageSystemOn());
    // The third argument is the page. It reaches the melee grid too, although armour is the
    // category shown and paging is off for melee.
    menu->SetTab(1, 1, 1);
    EXPECT_EQ(tab->ArmorPages()->CurrIndex(), 1);
    EXPECT_EQ(tab->MeleePages()->CurrIndex(), 1);
    menu->Close();
    Seconds(0.4f);

    // The portrait's inventory alert opens on the first category with news.
    auto* avatar = W().ActiveScene().FindRoot("UI")->FindPath("HeroAvatar")->GetComponent<Hero::HeroAvatar>();
    ASSERT_NE(avatar, nullptr);
    Equip().CleanIsNewExceptRing();
    // The call above spares rings, so this loop clears their marks too; otherwise a leftover one
    // could decide which category opens.
    for (auto& [key, record] : Equip().State()) record.SetIsNew(false);
    Own({"RingBIron"}, true);
    avatar->alertInventory->OnPointerDown();
    EXPECT_EQ(tab->Tabs()->CurrIndex(), 3) << "rings only";
    // A close during the fade-in is refused, so the menu needs this time before it can be closed.
    Seconds(0.4f);
    menu->Close();
    Seconds(0.4f);
    Own({"SwordIron", "HelmetIron"}, true);
    avatar->alertInventory->OnPointerDown();
    // News now lies in melee, 0, and armour, 1, and the lower number is the one opened.
    EXPECT_EQ(tab->Tabs()->CurrIndex(), 0) << "melee and armour";
}

TEST_F(Inventory, EveryItemOfTheItemsTabShowsItsPicture) {
    OpenOn(Tab::Inventory, 4);
    // The argument includes inactive children, so the views are counted whether or not they are
    // showing.
    const auto views = menu->Owner().GetComponentsInChildren<ItemView>(true);
    ASSERT_EQ(views.size(), 37u);
    for (ItemView* view : views) {
        ASSERT_NE(view->Icon(), nullptr) << view->Owner().Name();
        EXPECT_NE(view->Icon()->GetSprite(), nullptr) << view->Owner().Name();
        // Comparing with the sprite of the view's own Id catches a picture that is present but
        // belongs to another item.
        EXPECT_EQ(view->Icon()->GetSprite(), ItemHelper::GetSprite(view->Id)) << view->Owner().Name();
    }
}

// An owned item of the items tab names itself and tells what it does under the real pointer, and
// the information goes when the pointer leaves.
TEST_F(Inventory, HoveringAnItemShowsItsNameAndDescription) {
    auto& items = Plain<ItemState>();
    for (ItemId id : {ItemId::Potion1, ItemId::Flute, ItemId::Clover}) {
        // A count of 1 makes the item owned. It is written before the menu opens, under the item's
        // name as the key.
        items.State().At(std::string(engine::Str(id))) = 1;
        OpenOn(Tab::Inventory, 4);
        ItemView* view = tab->Item(std::string(engine::Str(id)));
        ASSERT_NE(view, nullptr) << engine::Str(id);
        ASSERT_TRUE(view->Owner().ActiveInHierarchy()) << engine::Str(id);
        ASSERT_NE(view->Btn(), nullptr) << engine::Str(id) << " is a button";
        H().MovePointer(ScreenOf(view->Owner()));
        // Gives the real pointer's hover time to bring up the title and the description before
        // they are read.
        Seconds(0.3f);
        ASSERT_TRUE(tab->infoDesc) << "the tab has a description";
        EXPECT_TRUE(tab->infoDesc->Owner().ActiveInHierarchy()) << engine::Str(id);
        // Compares localization terms, not displayed text, so the result does not depend on the
        // language.
        EXPECT_EQ(tab->infoDesc->Term(), ItemHelper::GetDescTerm(id));
        ASSERT_TRUE(tab->titlePopupContent && tab->titlePopupContent->loc);
        EXPECT_TRUE(tab->titlePopupContent->Owner().ActiveInHierarchy()) << engine::Str(id);
        EXPECT_EQ(tab->titlePopupContent->loc->Term(), ItemHelper::GetNameTerm(id));
        // A point near the screen's corner, off the item, so that the hover ends.
        H().MovePointer({1, 1});
        Seconds(0.3f);
        EXPECT_FALSE(tab->infoDesc->Owner().ActiveInHierarchy()) << engine::Str(id);
        menu->Close();
        // The next item opens the menu again, so the fade-out is allowed to finish first.
        Seconds(0.4f);
    }
}

}  // namespace
}  // namespace shell
