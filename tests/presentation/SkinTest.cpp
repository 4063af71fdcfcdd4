// Skins: slot states and their previous attachments, source slots, flag precedence, the Vize
// rules for weapons, shield, helmet, hair and beard, and the hero's saved skin.

#include "PresentationFixture.h"
#include "library/BuildSettings.h"
#include "state/EquipmentHelper.h"
#include "persistence/SaveSystem.h"
#include "state/HeroSkinDefault.h"
#include "ids/VizeArmature.h"
#include "state/VizeSkin.h"

using namespace presentation_test;
using AnimationArmature::VizeSkin;
using RUzevivur::ZBAnimation;
using RUzevivur::Animation::ZBSkin;
using V = AnimationArmature::VizeArmature;
using namespace AnimationArmature;
using RUzevivur::SaveSystem;

// Walks one table through set, revert and "none". The previous attachment starts as the slot's
// default and from then on holds the last replaced name that was not "none".
TEST(SlotStates, EachChangeRecordsTheReplacedNameExceptNone) {
    ZBSkin skin;
    skin.AddSlot("Body", "Basic");
    EXPECT_EQ(skin.GetPreviousAttachment("Body"), "Basic") << "before any change: the default";
    skin.SetAttachment("Body", "Iron");
    // A revert is itself a recorded change, so two in a row swap back and forth: Body goes Iron,
    // Basic, Iron, and the previous attachment ends as Basic again.
    skin.RevertAttachment("Body");
    EXPECT_EQ(skin.GetAttachment("Body"), "Basic");
    skin.RevertAttachment("Body");
    EXPECT_EQ(skin.GetAttachment("Body"), "Iron");
    // Leaving Iron for "none" records Iron. Leaving "none" for Bone records nothing, so a revert
    // from here would give Iron and not an empty slot.
    skin.SetAttachment("Body", "none");
    skin.SetAttachment("Body", "Bone");
    EXPECT_EQ(skin.GetPreviousAttachment("Body"), "Iron") << "none is never recorded";

    skin.AddSlot("Shield", "Leather");
    skin.SetAttachment("Shield", "none");
    // The second "none" replaces a "none", which must not overwrite Leather. The safe revert then
    // finds a non-empty previous attachment and ignores its "Basic" argument.
    skin.SetAttachment("Shield", "none");
    skin.RevertAttachmentSafe("Shield", "Basic");
    EXPECT_EQ(skin.GetAttachment("Shield"), "Leather");
    skin.AddSlot("Helmet", "");
    skin.RevertAttachmentSafe("Helmet", "Basic");
    EXPECT_EQ(skin.GetAttachment("Helmet"), "Basic") << "an empty previous attachment takes the given default";

    // A number is accepted as an attachment and is kept as its decimal text.
    skin.AddSlot("Ring1", 7);
    EXPECT_EQ(skin.GetAttachment("Ring1"), "7");
    EXPECT_EQ(skin.ToString().substr(0, 6), "[Body]");
}

// Covers how Apply carries the table over to a figure: which flag wins, where a sourced slot gets
// its attachment, and what happens to names, slots or figures that do not exist.
TEST_F(FigureTest, ApplyResolvesSourceSlotsAndHidesByTint) {
    ZBAnimation* a = MakeFigure();
    // Hiding shows only in the slot's tint alpha. The slot must exist on the figure, since the
    // result of FindSlot is used without a check.
    auto alpha = [&](const char* slot) { return a->Skeleton()->FindSlot(slot)->color.a; };
    auto shown = [&](const char* slot) {
        auto* at = a->Skeleton()->FindSlot(slot)->GetAttachment();
        return at ? at->name : std::string();
    };
    struct Case {
        const char* name;
        std::function<void(ZBSkin&)> edit;
        float helmetAlpha;
        // The over-hide flag as the table holds it after Apply, which is not necessarily what the
        // edit put there.
        bool helmetOverHide;
    };
    // The rows give the precedence. Hide alone ends at alpha 0, over-show lifts it back to 1, and
    // an attachment the figure cannot show ends at 0 even with over-show. Apply works out
    // over-hide anew, so a caller's own true comes back as false when "Iron" can be shown.
    const Case cases[] = {
        {"plain", [](ZBSkin&) {}, 1, false},
        {"hidden", [](ZBSkin& s) { s.Hide("Helmet"); }, 0, false},
        {"hidden, over-shown", [](ZBSkin& s) { s.Hide("Helmet"), s.SetOverShow("Helmet", true); }, 1, false},
        {"over-hide by a caller lasts until the next apply", [](ZBSkin& s) { s.SetOverHide("Helmet", true); }, 1, false},
        {"unknown attachment forces a hide over over-show",
         [](ZBSkin& s) { s.SetAttachment("Helmet", "Gold"), s.SetOverShow("Helmet", true); }, 0, true},
        {"none forces a hide", [](ZBSkin& s) { s.SetAttachment("Helmet", "none"); }, 0, true},
    };
    // All rows share one figure while each gets a new skin, so Apply must also undo the row
    // before: the helmet left at alpha 0 by "hidden" has to return to 1 for "hidden, over-shown".
    for (const Case& c : cases) {
        ZBSkin skin;
        skin.AddSlot("Helmet", "Iron");
        skin.AddSlot("Body", "Basic");
        skin.AddSlot("Tail", "Fluffy");  // the figure has no such slot: skipped
        c.edit(skin);
        skin.Apply(a, false);
        EXPECT_FLOAT_EQ(alpha("Helmet"), c.helmetAlpha) << c.name;
        EXPECT_EQ(skin.IsOverHide("Helmet"), c.helmetOverHide) << c.name;
        // Holds for the "Gold" and "none" rows too: the table names something else, but the figure
        // keeps the Iron it already had and only its tint hides it.
        EXPECT_EQ(shown("Helmet"), "Iron") << c.name << ": a slot is never emptied";
    }

    // A sourced slot shows the table's attachment of its source, even while the source is hidden.
    ZBSkin skin;
    skin.AddSlot("Body", "Basic");
    skin.AddSlot("Helmet", "Iron");
    // The third argument names the source slot. Weapon has no attachment of its own here and looks
    // up whatever the table holds for Body, which is "Iron" by the time Apply runs.
    skin.AddSlot("Weapon", "", "Body");
    skin.SetAttachment("Body", "Iron");
    skin.Hide("Body");
    // "Weapon" has no attachment "Iron" in the test rig: forced hide, keeps what it showed.
    skin.Apply(a, false);
    EXPECT_TRUE(skin.IsOverHide("Weapon"));
    // Hide leaves the attachment alone: Body still changes to Iron on the figure, at alpha 0, so
    // showing it again needs no new attachment.
    EXPECT_EQ(shown("Body"), "Iron");
    EXPECT_FLOAT_EQ(alpha("Body"), 0);

    // Twice changes nothing more.
    ZBSkin twice;
    twice.AddSlot("Body", "Iron");
    twice.AddSlot("Weapon", "DaggersIron");
    twice.Apply(a, false);
    // The text is taken after the first Apply because that call may itself change flags. Only the
    // second call has to leave the table as it found it.
    const std::string table = twice.ToString();
    twice.Apply(a, false);
    EXPECT_EQ(twice.ToString(), table);
    EXPECT_EQ(shown("Weapon"), "DaggersIron");

    ZBSkin none;
    none.AddSlot("Body", "Iron");
    // A null figure is reported in the log and Apply returns, so callers do not have to check
    // first.
    none.Apply(nullptr, false);
    EXPECT_TRUE(h.Logs().Contains(engine::LogLevel::Error, "The ZBAnimation provided is null, maybe you forgot to SetAnim()."));
}

TEST_F(FigureTest, ADamagedTintIsClampedOnTheFigureAndKeptInTheTable) {
    ZBAnimation* a = MakeFigure();
    ZBSkin skin;
    skin.AddSlot("Body", "Basic");
    skin.SetColor("Body", {std::nanf(""), 2, -1, 0.5f});
    skin.Apply(a, false);
    const engine::Color c = a->Skeleton()->FindSlot("Body")->color;
    EXPECT_EQ(c.r, 1);
    EXPECT_EQ(c.g, 1);
    EXPECT_EQ(c.b, 0);
    EXPECT_EQ(c.a, 0.5f);
    // NaN compares unequal even to itself, so the stored value has to be tested with isnan and not
    // with EXPECT_EQ.
    EXPECT_TRUE(std::isnan(skin.GetColor("Body").r));
}

namespace {
// Adds the hero's own figure and a fully dressed skin to the figure fixture, so each test below
// changes just the slot whose rule it checks.
class VizeSkins : public FigureTest {
protected:
    // Loads the hero's skeleton from the resources in place of the small test rig, because the
    // slots named by V are looked up on it.
    ZBAnimation* Vize() {
        auto* a = engine::SceneObject::Create("Hero")->AddComponent<ZBAnimation>();
        a->SetFromResources("Hero", "fighters", "Animation/Character/Vize/Vize_SkeletonData");
        return a;
    }
    // Only the armour set and the main weapon vary. Hair and a full beard are always given, so
    // that the helmet rules have something to hide.
    static VizeSkin Dressed(SetId armor, const std::string& weapon) {
        VizeSkin s;
        s.SetFace(Eyes::Normal, Accesory::None, Tattoo::None, Mouth::None)
            .SetHair(Hair::Messy, HairColor::Brown1, Beard::Full)
            .SetArmor(armor, false)
            .SetWeapon(weapon, "BowBasic", "ThrowBasic", false);
        return s;
    }
};
}  // namespace

// One skin goes through a chain of weapons, so each step starts from the shield the step before
// left: Sword keeps it, Daggers empty it, Spear restores it, Great empties it, Stick leaves it
// empty, Blunt restores it.
TEST_F(VizeSkins, WeaponsDecideTheShieldAndTheOffHand) {
    ZBAnimation* a = Vize();
    VizeSkin s = Dressed(SetId::Iron, "SwordIron");
    s.Apply(a, false);
    EXPECT_EQ(s.GetAttachment(V::Shield), "Iron");
    EXPECT_TRUE(s.IsHidden(V::WeaponOff));

    s.SetAttachment(V::Weapon, "DaggersIron");
    s.Apply(a, false);
    EXPECT_EQ(s.GetAttachment(V::Shield), "none");
    // Daggers are a pair: the off hand gets the same attachment name as the main hand and becomes
    // visible, while with the sword it was hidden.
    EXPECT_EQ(s.GetAttachment(V::WeaponOff), "DaggersIron");
    EXPECT_FALSE(s.IsHidden(V::WeaponOff));
    s.SetAttachment(V::Weapon, "SpearIron");
    s.Apply(a, false);
    EXPECT_EQ(s.GetAttachment(V::Shield), "Iron") << "the real shield comes back";

    s.SetAttachment(V::Weapon, "GreatIron");
    s.Apply(a, false);
    EXPECT_EQ(s.GetAttachment(V::Shield), "none");
    s.SetAttachment(V::Weapon, "Stick");
    s.Apply(a, false);
    EXPECT_EQ(s.GetAttachment(V::Shield), "none") << "the stick neither empties nor restores";
    s.SetAttachment(V::Weapon, "BluntIron");
    s.Apply(a, false);
    EXPECT_EQ(s.GetAttachment(V::Shield), "Iron");
}

// Daggers take the shield away and a sword gives it back, but this hero never had one. What comes
// back must be the empty name, not a default shield the player does not own.
TEST_F(VizeSkins, ANewHeroWhoTriesDaggersThenASwordShowsNoUnownedShield) {
    ZBAnimation* a = Vize();
    VizeSkin s;
    s.SetSlotState(Hero::HeroSkinDefault::Default());
    EXPECT_EQ(s.GetAttachment(V::Shield), "");
    s.SetAttachment(V::Weapon, "DaggersBasic");
    s.Apply(a, false);
    s.SetAttachment(V::Weapon, "SwordBasic");
    s.Apply(a, false);
    EXPECT_EQ(s.GetAttachment(V::Shield), "");
    // An empty name is nothing the figure can show, so the slot is forced hidden as well.
    EXPECT_TRUE(s.IsOverHide(V::Shield));
}

TEST_F(VizeSkins, HelmetsDecideHairAndBeard) {
    ZBAnimation* a = Vize();
    // An open helmet such as Pirate covers the hair only, Bronze covers hair and beard. With the
    // helmet hidden, or with no helmet at all, both stay visible.
    const struct {
        const char* helmet;
        bool hideHelmet;
        bool hairHidden, beardHidden;
    } cases[] = {
        {"Pirate", false, true, false}, {"Bronze", false, true, true}, {"Bronze", true, false, false},
        {"Pirate", true, false, false}, {"", false, false, false},
    };
    for (auto c : cases) {
        VizeSkin s = Dressed(SetId::Iron, "SwordIron");
        s.SetAttachment(V::Helmet, c.helmet);
        s.SetHidden(V::Helmet, c.hideHelmet);
        s.Apply(a, false);
        const std::string label = std::string(c.helmet) + (c.hideHelmet ? " hidden" : " shown");
        // The five hair slots must agree, or a strand from the back or the top would stick out
        // through the helmet.
        for (const char* hair : {V::Hair, V::HairBack, V::HairBack2, V::HairAccessory, V::HairTop})
            EXPECT_EQ(s.IsHidden(hair), c.hairHidden) << label << " " << hair;
        for (const char* beard : {V::Beard, V::BeardBack}) EXPECT_EQ(s.IsHidden(beard), c.beardHidden) << label;
        // The helmet's other parts follow the hide flag of the main helmet slot. The row with an
        // empty helmet name is not hidden, so they are not hidden either.
        for (const char* part : {V::HelmetBack, V::HelmetExtent, V::HelmetExtentBack})
            EXPECT_EQ(s.IsHidden(part), c.hideHelmet) << label;
    }
}

TEST_F(VizeSkins, AccessoryAndTattooNumbersOutsideTheirTablesAreHidden) {
    ZBAnimation* a = Vize();
    // The accepted numbers depend on the store: "10" is hidden under Steam and shown under
    // Kartridge. Text that is no number ("x2") and the empty name are hidden as well.
    const struct {
        const char* accessory;
        GameStore store;
        bool hidden;
    } cases[] = {{"3", GameStore::Steam, false}, {"10", GameStore::Steam, true}, {"x2", GameStore::Steam, true},
                 {"", GameStore::Gog, true},     {"10", GameStore::Kartridge, false}};
    for (auto c : cases) {
        // The store is a global setting, so it has to be in place before Apply looks at the
        // number.
        BuildSettings::SetGameStore(c.store);
        VizeSkin s = Dressed(SetId::Basic, "Stick");
        s.SetAttachment(V::Accessory, c.accessory);
        s.SetAttachment(V::Tattoo, c.accessory);
        s.Apply(a, false);
        EXPECT_EQ(s.IsHidden(V::Accessory), c.hidden) << c.accessory << " " << engine::Str(c.store);
        EXPECT_EQ(s.IsHidden(V::Tattoo), c.hidden) << c.accessory;
    }
    // The last row leaves Kartridge set. Without this line the tests that run afterwards in the
    // same process would see its larger tables.
    BuildSettings::SetGameStore(GameStore::Steam);
}

TEST_F(VizeSkins, ViewsForActionsAndWeaponKinds) {
    ZBAnimation* a = Vize();
    VizeSkin s = Dressed(SetId::Basic, "DaggersBasic");
    EXPECT_TRUE(s.IsDualWield());
    EXPECT_EQ(s.CurrMeleePart(), "Daggers");
    // The bow view and the main weapon view exclude each other, and each call both shows its own
    // slots and hides the other's. Calling one after the other is enough to switch.
    s.ShowOnlyBow(a);
    EXPECT_FALSE(s.IsHidden(V::Bow));
    EXPECT_TRUE(s.IsHidden(V::Weapon));
    s.ShowMainWeapons(a);
    EXPECT_TRUE(s.IsHidden(V::Bow));
    EXPECT_FALSE(s.IsHidden(V::Weapon));
    EXPECT_FALSE(s.IsHidden(V::WeaponOff)) << "the off hand follows the main hand with daggers";

    s.AddEventAnim(a);
    s.ShowShieldFront(a);
    EXPECT_TRUE(s.IsHidden(V::Shield));
    a->AddEventAction("skinHideShieldFront", [] { ADD_FAILURE() << "the first binding wins"; });

    VizeSkin basic;
    basic.SetSlotState(Hero::HeroSkinDefault::Default());
    EXPECT_FALSE(basic.FullBasic()) << "the new hero has no helmet";
    // No Apply runs between these changes and the question, so FullBasic answers from the table
    // alone and needs no figure.
    basic.SetAttachment(V::Helmet, "Basic");
    basic.SetAttachment(V::Weapon, "SwordBasic");
    EXPECT_TRUE(basic.FullBasic());
    EXPECT_EQ(VizeSkin().CurrMeleePart(), "Blunt") << "no weapon slot reads as the stick";
}

TEST(EquipmentWeaponPart, ByPrefix) {
    // The part comes from the start of the id: "DaggersAntic" gives "Daggers". An empty id and
    // "Stick" count as "Blunt", and an id that is no weapon, such as "HelmetIron", gives an empty
    // part.
    const std::pair<const char*, const char*> cases[] = {{"", "Blunt"},        {"Stick", "Blunt"}, {"DaggersAntic", "Daggers"},
                                                         {"BowIron", "Bow"},   {"ThrowBone", "Throw"},
                                                         {"HelmetIron", ""},   {"GreatBlack", "Great"}};
    for (auto [id, part] : cases) EXPECT_EQ(EquipmentHelper::GetWeaponPart(id), part) << id;
}

TEST_F(FigureTest, TheHeroSkinEntryLoadsOntoTheFortyOneSlotDefault) {
    using Table = RUzevivur::Animation::SlotStateTable;
    // The default table decides which slots exist after loading, and the saved one supplies their
    // values. The edits below make the two differ in values and in keys.
    Table saved = Hero::HeroSkinDefault::Default();
    ASSERT_EQ(saved.Count(), 41u);
    saved.At(V::Weapon).SetAttachment("SwordIron");
    saved.At(V::Hair).SetColor({0.25f, 0.5f, 0.75f, 1});
    saved.At(V::Helmet).SetHidden(true);
    // With one default slot missing and one unknown slot added, the saved table still has 41
    // entries, so a check of the count alone would not notice a wrong merge. The loaded keys are
    // therefore compared by name.
    saved.Remove("Ring5");
    saved.Set("Wings", RUzevivur::Animation::SlotState("Feathers", ""));
    SaveSystem::Setup(1, true);
    SaveSystem::WriteDictionary("heroSkin", saved);
    ASSERT_TRUE(SaveSystem::Push(-1));

    Table loaded = SaveSystem::LoadDictionary("heroSkin", Hero::HeroSkinDefault::Default(), true);
    EXPECT_EQ(loaded.Keys(), Hero::HeroSkinDefault::Default().Keys());
    EXPECT_EQ(loaded.At(V::Weapon), saved.At(V::Weapon));
    // The state is saved with its history: the sword replaced the default Stick, and a revert
    // after loading still has that name to return to.
    EXPECT_EQ(loaded.At(V::Weapon).PreviousAttachment(), "Stick");
    EXPECT_EQ(loaded.At(V::Hair), saved.At(V::Hair));
    EXPECT_TRUE(loaded.At(V::Helmet).Hidden());
    // A slot the save does not have keeps its default state.
    EXPECT_EQ(loaded.At("Ring5"), Hero::HeroSkinDefault::Default().At("Ring5"));
}
