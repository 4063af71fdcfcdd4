// The museum's collection rooms: the gallery's pedestals and figures, the armory's owned pieces,
// the aquarium's fish (capped at their places, thrown by the pointer, wrapping at the edges), and
// a visit of every room from the hall by its door and back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>

#include "TownFixture.h"
#include "engine/core/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/GoldenImage.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "library/GameStats.h"
#include "library/ZBAnimation.h"
#include "library/ZBExtCameraOrtho.h"
#include "museum/BookOpen.h"
#include "museum/ButtonMuseumRoom.h"
#include "museum/EnemyView.h"
#include "museum/EquipmentSetView.h"
#include "museum/FishDisplayer.h"
#include "museum/MainAquarium.h"
#include "museum/MainArmory.h"
#include "museum/MainGallery.h"
#include "museum/MuseumInfo.h"
#include "museum/RoomScroll.h"
#include "ui/ZBButton.h"
#include "state/EquipmentState.h"
#include "state/FishingData.h"
#include "state/NpcHelper.h"
#include "state/NpcOrder.h"
#include "ui/ButtonNavigate.h"
#include "ui/FishCollectionDisplayer.h"

namespace gametest {
namespace {

using Fishing::CatchId;
using Museum::MainAquarium;
using Museum::MainGallery;
using RUzevivur::GameStats;

// The tests write their statistics and owned pieces before calling Enter, so a room finds the
// collection in place when its scene starts. Tests that only ask static functions, such as the
// layout one, enter no scene.
class MuseumCollections : public TownScene {
protected:
    // Replaces the count for this catch instead of adding to it. Statistics are stored as floats,
    // hence the cast.
    void Caught(CatchId id, int n) { GameStats::Set(Fishing::FishingHelper::CaughtKey(id), static_cast<float>(n)); }
    // Also used for children that are switched off: a filled pedestal's "Unknown" has to be found
    // before its inactive state can be checked.
    engine::SceneObject* ChildOf(engine::SceneObject& root, const std::string& name) { return root.FindChild(name, true); }
};

// Layout is a static function of the two intervals and the beam gap, so it is checked with round
// numbers of the test's own and without entering the room.
TEST_F(MuseumCollections, PedestalsRunInListOrderWithABeamEveryFifthAndASecondRowFromTheFortySecond) {
    const auto pedestals = MainGallery::Layout(10, -50, 25);
    size_t fighters = 0;
    // Counted from the list itself rather than written as a number, so a new kind in the list does
    // not break the test.
    for (NpcId id : NpcOrder::List()) fighters += NpcHelper::IsMerc(id) ? 0 : 1;
    ASSERT_EQ(pedestals.size(), fighters) << "every kind but the mercenaries has its pedestal";
    for (const auto& p : pedestals) EXPECT_FALSE(NpcHelper::IsMerc(p.id));
    // Within a row, x is 10 for each step plus 25 more at each beam, so a full group of five takes
    // 4 * 10 + 25 = 65. Index 9 is one group and four steps, 65 + 40 = 105; index 40 is eight
    // groups, 8 * 65 = 520. Index 41 starts again at x 0 with y -50, and 46 is five places into
    // that row, at 65.
    struct Case {
        size_t index;
        float x, y;
    };
    // half of the list is the end of the first row: pedestal 41 starts the second one.
    for (const Case& c : {Case{0, 0, 0}, Case{4, 40, 0}, Case{5, 65, 0}, Case{9, 105, 0}, Case{10, 130, 0},
                          Case{40, 520, 0}, Case{41, 0, -50}, Case{45, 40, -50}, Case{46, 65, -50}}) {
        SCOPED_TRACE(c.index);
        // Guards the indexing below: a shorter list ends the test here instead of reading past the
        // vector.
        ASSERT_LT(c.index, pedestals.size());
        EXPECT_FLOAT_EQ(pedestals[c.index].position.x, c.x);
        EXPECT_FLOAT_EQ(pedestals[c.index].position.y, c.y);
    }
}

TEST_F(MuseumCollections, TheGalleryShowsOnlyTheKindsKilledAtTheirPedestalsAndTellsTheirKills) {
    // The key is the kind's name followed by "Killed". It is set before Enter so that the gallery
    // already counts the kind when it places its figures.
    GameStats::Set("GoblinSwordKilled", 3);
    Enter("MuseumGallery");
    Seconds(1);
    auto* gallery = Find<MainGallery>();
    ASSERT_NE(gallery, nullptr);
    ASSERT_EQ(gallery->Figures().size(), 1u) << "one kind killed, one figure";
    Museum::EnemyView* figure = gallery->Figures()[0].Get();
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->id, NpcId::GoblinSword);
    ASSERT_NE(figure->Anim(), nullptr);
    EXPECT_NE(figure->Anim()->Skeleton(), nullptr) << "its skeleton is drawn";
    // Computed again with the gallery's own intervals, so a change of spacing in the scene does
    // not break the test; only a figure standing off its pedestal does.
    const auto layout = MainGallery::Layout(gallery->intervalX, gallery->intervalY, gallery->beamInterval);
    const auto it = std::find_if(layout.begin(), layout.end(), [](const auto& p) { return p.id == NpcId::GoblinSword; });
    // The iterator is dereferenced next, so a kind without a pedestal must stop the test here.
    ASSERT_NE(it, layout.end());
    EXPECT_EQ(figure->Rect()->AnchoredPosition().x, it->position.x);
    EXPECT_EQ(figure->Rect()->AnchoredPosition().y, it->position.y);
    // The other pedestals stay empty and dark.
    engine::SceneObject* other = ChildOf(*gallery->container, "PedestalBatBlack");
    ASSERT_NE(other, nullptr);
    EXPECT_TRUE(ChildOf(*other, "Unknown")->ActiveSelf());
    EXPECT_FALSE(ChildOf(*ChildOf(*gallery->container, "PedestalGoblinSword"), "Unknown")->ActiveSelf());

    // Walk along the room with its arrow until the figure is in view, then point at it.
    Museum::RoomScroll* walk = gallery->scroll.Get();
    ASSERT_NE(walk, nullptr);
    // Each click is followed by 0.6 s so that the room has moved before the figure's pixel is read
    // again. The walk stops when the figure is more than 200 pixels from the right edge; on a
    // screen 1280 wide that means left of 1080. The limit of 8 clicks keeps a stuck arrow from
    // looping forever, and the assertion below then fails.
    for (int i = 0; i < 8 && PixelOf(*figure->Rect()).x > static_cast<float>(engine::Input::ScreenWidth()) - 200; ++i) {
        ClickOn(*walk->buttonRight->Rect());
        Seconds(0.6f);
    }
    ASSERT_LT(PixelOf(*figure->Rect()).x, static_cast<float>(engine::Input::ScreenWidth()) - 200) << "brought into view";
    // The pixel is read again here because the scrolling has moved the figure since the loop
    // began.
    MoveTo(PixelOf(*figure->Rect()));
    Seconds(0.5f);
    Museum::MuseumInfo* info = Museum::MuseumInfo::Instance();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->ValueText()->GetText(), "3") << "the kill count from the statistics";
}

TEST_F(MuseumCollections, TheArmoryShowsTheOwnedPiecesOfEachSet) {
    auto* equipment = State<EquipmentState>();
    // Unlocked before the room is entered, like the statistics in the other tests. It is the one
    // piece this test adds, so whatever else is shown was owned from the start.
    equipment->Unlock("Hand1Iron", false);  // only the first-side gloves of a set
    Enter("MuseumArmory");
    Seconds(1);
    auto* armory = Find<Museum::MainArmory>();
    ASSERT_NE(armory, nullptr);
    // Two displays for each set make 24 for twelve sets.
    ASSERT_EQ(armory->Views().size(), 24u) << "a rack and a stand per set";
    // Collects the names of the visible parts. A set makes the comparison independent of the order
    // of the parts, and empty references are skipped.
    auto shown = [](const Museum::EquipmentSetView& v) {
        std::set<std::string> parts;
        for (const auto& p : v.parts)
            if (p && p->Owner().ActiveSelf()) parts.insert(p->Owner().Name());
        return parts;
    };
    for (const auto& ref : armory->Views()) {
        const Museum::EquipmentSetView& v = *ref;
        SCOPED_TRACE(std::string(engine::Str(v.setId)) + (v.isArmorSet ? " stand" : " rack"));
        // Left empty for every display not named below, which makes the loop check as well that
        // nothing unowned appears.
        std::set<std::string> expected;
        // The Basic pieces are expected although the test unlocks none of them: the player starts
        // with them.
        if (v.setId == SetId::Basic)
            expected = v.isArmorSet ? std::set<std::string>{"Body", "Foot1", "Foot2", "Hand1", "Hand2", "Shoulder1", "Shoulder2"}
                                    : std::set<std::string>{"Bow", "Throw"};
        // One unlocked glove fills both hands of the stand, so Hand1Iron alone must show Hand1 and
        // Hand2. The Iron rack stays empty.
        if (v.setId == SetId::Iron && v.isArmorSet) expected = {"Hand1", "Hand2"};
        EXPECT_EQ(shown(v), expected);
        EXPECT_EQ(v.Reacts(), !expected.empty()) << "an empty display ignores the pointer";
        for (const auto& p : v.parts)
            if (p && p->Owner().ActiveSelf()) { EXPECT_NE(p->GetSprite(), nullptr) << p->Owner().Name(); }
    }
}

TEST_F(MuseumCollections, TheTankHoldsNoMoreFishOfAKindThanItsPlaces) {
    // Taken from the fishing data, so the test follows a change in the number of places.
    const int redPlaces = Fishing::FishingData::GetCatch(CatchId::Red).AquariumSlot;
    // Five more than fit, so a count that is not capped shows up at once.
    Caught(CatchId::Red, redPlaces + 5);
    Caught(CatchId::Green, 1);
    EXPECT_EQ(MainAquarium::FishCount(CatchId::Red), redPlaces);
    EXPECT_EQ(MainAquarium::FishCount(CatchId::Green), 1);
    EXPECT_EQ(MainAquarium::FishCount(CatchId::Dolphin), 0);
    GameStats::Set(Fishing::FishingHelper::CaughtKey(CatchId::Blue), -3);
    EXPECT_EQ(MainAquarium::FishCount(CatchId::Blue), 0) << "a broken count shows no fish";

    Enter("MuseumAquarium");
    Seconds(1);
    auto* room = Find<MainAquarium>();
    ASSERT_NE(room, nullptr);
    int red = 0, green = 0;
    for (const auto& f : room->Fish()) {
        // The reference is followed in the next lines, so an empty one has to stop the test first.
        ASSERT_TRUE(f);
        // The comparison yields 0 or 1, which is added to the count.
        red += f->id == CatchId::Red;
        green += f->id == CatchId::Green;
    }
    EXPECT_EQ(red, redPlaces);
    EXPECT_EQ(green, 1);
    // Red and Green account for the whole tank; neither the negative Blue count nor the uncaught
    // Dolphin may add a fish.
    EXPECT_EQ(room->Fish().size(), static_cast<size_t>(redPlaces + 1));
    // The fish book's cards count the places filled.
    for (auto [id, text] : {std::pair{CatchId::Red, std::to_string(redPlaces) + "/" + std::to_string(redPlaces)},
                            std::pair{CatchId::Dolphin, std::string("0/") +
                                                            std::to_string(Fishing::FishingData::GetCatch(CatchId::Dolphin).AquariumSlot)}}) {
        FishCollectionDisplayer* card = nullptr;
        // The book has not been opened yet, so the search passes true to take in inactive cards
        // too.
        for (auto* c : W().FindObjectsOfType<FishCollectionDisplayer>(true))
            if (c->Owner().Name() == engine::Str(id)) card = c;
        ASSERT_NE(card, nullptr) << engine::Str(id);
        EXPECT_EQ(card->Owner().FindChild("Objective")->GetComponent<engine::Text>()->GetText(), text);
    }
    // The fish book opens from its button; a card of a kind not caught shows no check there.
    auto* panel = Find<Museum::AquariumUI>();
    ASSERT_NE(panel, nullptr);
    ClickOn(*panel->buttonOpenBook->Rect());
    Seconds(1);
    ASSERT_TRUE(panel->book->Opened());
    // Only active cards are looked at now that the book is open. Green was caught once and still
    // must show no check, so the mark stands for filled places and not for a first catch.
    for (auto* c : W().FindObjectsOfType<FishCollectionDisplayer>(false)) {
        const bool full = c->Owner().Name() == "Red";
        EXPECT_EQ(c->Owner().FindChild("Done")->GetComponent<engine::Image>()->Enabled(), full) << c->Owner().Name();
    }
    // A click on the open book itself closes it.
    ClickOn(*panel->book->Rect());
    Seconds(1);
    EXPECT_FALSE(panel->book->Opened());
}

TEST_F(MuseumCollections, AFishPickedUpAndLetGoIsThrownAndWrapsAtTheEdges) {
    Caught(CatchId::Golden, 1);
    Enter("MuseumAquarium");
    Seconds(0.5f);
    auto* room = Find<MainAquarium>();
    ASSERT_NE(room, nullptr);
    // With a single fish in the tank, nothing else can be picked up in its place.
    ASSERT_EQ(room->Fish().size(), 1u);
    Museum::FishDisplayer* fish = room->Fish()[0].Get();
    engine::Rigidbody2D* body = fish->Rigid();
    ASSERT_NE(body, nullptr);
    engine::Camera* cam = engine::Camera::Main();
    ASSERT_NE(cam, nullptr);
    // The pointer's pixel of a world point, from the camera's own mapping of pixels to the world.
    const engine::Vector3 w0 = cam->ScreenToWorldPoint({0, 0, 0}), w1 = cam->ScreenToWorldPoint({1000, 1000, 0});
    // Inverts the camera's mapping from two samples, pixels 0 and 1000 on both axes. It holds
    // because the mapping is linear. If those samples were at world x -10 and 10, world x 0 would
    // give 10 / 20 * 1000 = pixel 500.
    auto pixelOf = [&](engine::Vector2 w) {
        return engine::Vector2{(w.x - w0.x) / (w1.x - w0.x) * 1000, (w.y - w0.y) / (w1.y - w0.y) * 1000};
    };
    // Held at the middle of the tank, dragged to the right and let go.
    fish->GetTransform().SetPosition({0, 0, 0});
    // The fish was moved through its transform; the physics side must take over the new place
    // before the pointer looks for it there.
    engine::Physics2D::SyncTransforms();
    // Stops the fish's own swimming, which would carry it from under the pointer and blur the
    // speed measured after the throw.
    body->SetVelocity({0, 0});
    MoveTo(pixelOf({0, 0}));
    // The press needs a step before it is processed, so Held is asked only after one.
    H().PressMouse(0);
    Step();
    ASSERT_TRUE(fish->Held());
    // Six moves of 0.4 units, ending at x 2.4 with the button still down, so the fish is dragged
    // along a path and not moved in one jump.
    for (int i = 1; i <= 6; ++i) MoveTo(pixelOf({0.4f * static_cast<float>(i), 0}));
    H().ReleaseMouse(0);
    Step();
    EXPECT_FALSE(fish->Held());
    EXPECT_GT(body->Velocity().x, 1.0f) << "thrown the way it was dragged";

    // Beyond the right edge it comes back on the left.
    const float right = ZBExtCameraOrtho::Right();
    // Five units outside the view. After the wrap it may be up to five units beyond the left edge,
    // so with edges at -9 and 9 it is put at 14 and must land from -14 up to 0.
    fish->GetTransform().SetPosition({right + 5, 0, 0});
    Step();
    EXPECT_LT(fish->GetTransform().Position().x, 0.0f);
    EXPECT_GE(fish->GetTransform().Position().x, ZBExtCameraOrtho::Left() - 5);
}

TEST_F(MuseumCollections, EveryRoomIsVisitedFromTheHallByItsDoorAndBack) {
    // Gives the gallery a figure and the aquarium two fish, so those rooms are not visited empty.
    GameStats::Set("GoblinSwordKilled", 1);
    Caught(CatchId::Red, 2);
    for (ScenesId room : {ScenesId::MuseumGallery, ScenesId::MuseumArmory, ScenesId::MuseumAquarium}) {
        const std::string name(engine::Str(room));
        SCOPED_TRACE(name);
        Enter("Museum");
        Seconds(1);
        Town::ButtonMuseumRoom* door = nullptr;
        // The door is recognised by the scene it leads to, not by the name of its object.
        for (auto* d : W().FindObjectsOfType<Town::ButtonMuseumRoom>(true))
            if (d->TargetScene() == room) door = d;
        ASSERT_NE(door, nullptr);
        EXPECT_TRUE(door->IsOpen());
        ClickOn(*door->Rect());
        // The scene changes some steps after the click, so the test runs until the name matches
        // and fails after 600 steps without it.
        ASSERT_TRUE(H().RunUntil([&] { return W().ActiveSceneName() == name; }, 600));
        Seconds(1);
        RUzevivur::UI::ButtonNavigate* back = nullptr;
        // Only active buttons are considered, since the one found is then clicked.
        for (auto* b : W().FindObjectsOfType<RUzevivur::UI::ButtonNavigate>(false))
            if (b->Owner().Name() == "ButtonBack") back = b;
        ASSERT_NE(back, nullptr);
        ClickOn(*back->Rect());
        ASSERT_TRUE(H().RunUntil([&] { return W().ActiveSceneName() == "Museum"; }, 600));
    }
}

}  // namespace
}  // namespace gametest

namespace gametest {
namespace {

/// The rooms with a mid-game collection: a golden picture of each at 1280x720 and, with VIZE_SHOTS
/// set to a folder, both sizes for a person to look at.
template <int Width, int Height>
class CollectionShots : public TownScene {
protected:
    // GoogleTest constructs fixtures without arguments, so the screen size has to come in as
    // template parameters.
    CollectionShots() : TownScene(GameTestOptions{"", false, Width, Height}) {}
    void Visit(const std::string& scene) {
        int n = 0;
        // Leaves out every third kind, starting with the second: positions 1, 4 and 7 stay
        // unkilled while 0, 2, 3, 5 and 6 are filled. The picture thus has both filled and empty
        // pedestals, and the same ones on each run.
        for (NpcId id : NpcOrder::List())
            if (n++ % 3 != 1) GameStats::Set(std::string(engine::Str(id)) + "Killed", 2);
        auto* equipment = State<EquipmentState>();
        // Pieces from two sets, neither given whole, so the pictures show partly filled displays.
        for (const char* piece : {"HelmetLeather", "BodyLeather", "Hand1Leather", "SwordLeather", "BowLeather", "SpearIron",
                                  "BodyIron", "Foot1Iron", "GreatIron"})
            equipment->Unlock(piece, false);
        for (CatchId id : engine::EnumValues<CatchId>())
            if (id != CatchId::Dolphin) GameStats::Set(Fishing::FishingHelper::CaughtKey(id), 3);
        Enter(scene);
        Seconds(2);
    }
    void Shoot(const std::string& scene) {
        const char* folder = std::getenv("VIZE_SHOTS");
        // The skip returns from this function before the scene is built, so an ordinary run spends
        // no time on it.
        if (!folder) GTEST_SKIP() << "set VIZE_SHOTS to a folder to draw the screens";
        Visit(scene);
        const std::string size = std::to_string(Width) + "x" + std::to_string(Height);
        // The size is part of the name, for example MuseumGallery-1280x720, so the two sizes do
        // not overwrite each other.
        engine::testing::golden::SaveFrame(Picture(), folder, scene + "-" + size);
    }
    void Golden(const std::string& scene) {
        Visit(scene);
        // This name carries no size, so a golden picture belongs to one screen size, and only the
        // 1280x720 fixture calls Golden.
        engine::testing::golden::Comparison c = MatchGolden("museum/" + scene + ".png");
        EXPECT_TRUE(c.matches) << c.message;
    }
};
using CollectionShots720 = CollectionShots<1280, 720>;
using CollectionShots1080 = CollectionShots<1920, 1080>;
// TEST_F builds a class name from the fixture's name, so it needs the plain alias; the template
// with its arguments cannot be written there.
TEST_F(CollectionShots720, GalleryGolden) { Golden("MuseumGallery"); }
TEST_F(CollectionShots720, ArmoryGolden) { Golden("MuseumArmory"); }
TEST_F(CollectionShots720, AquariumGolden) { Golden("MuseumAquarium"); }
TEST_F(CollectionShots720, Gallery) { Shoot("MuseumGallery"); }
TEST_F(CollectionShots1080, Gallery) { Shoot("MuseumGallery"); }
TEST_F(CollectionShots720, Armory) { Shoot("MuseumArmory"); }
TEST_F(CollectionShots1080, Armory) { Shoot("MuseumArmory"); }
TEST_F(CollectionShots720, Aquarium) { Shoot("MuseumAquarium"); }
TEST_F(CollectionShots1080, Aquarium) { Shoot("MuseumAquarium"); }

}  // namespace
}  // namespace gametest
