// The allies' portraits in the town: the equipped pet's stands while a pet is equipped and shows
// that pet, the hired mercenary's while a contract runs, beside the pet's.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <utility>

#include "GameScene.h"
#include "engine/render/GoldenImage.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "library/ZBAnimation.h"
#include "state/MercState.h"
#include "state/PetState.h"
#include "ui/MercAvatar.h"
#include "ui/PetAvatar.h"
#include "ui/XpPetView.h"

namespace gametest {
namespace {

// Changes the pet and mercenary states directly, lets game time pass, then reads how the two
// portraits of the running town stand. The fixture takes both states in its constructor, before a
// scene is entered, so a test can prepare pets and contracts first and call Enter afterwards. Each
// change of state is followed by a wait, because the portraits need time to reach the places they
// are compared with. The picture test derives from the same fixture inside its own body.
class AllyAvatars : public GameScene {
protected:
    // TEST_F builds the fixture through the default argument; the parameter is there for the
    // picture test, which passes a window size.
    explicit AllyAvatars(GameTestOptions options = GameTestOptions{"", false}) : GameScene(options) {
        pets = State<Pet::PetState>();
        mercs = State<Merc::MercState>();
    }
    static engine::Vector2 At(RUzevivur::UI::AllyAvatar& a) { return a.Rect()->AnchoredPosition(); }
    Pet::PetState* pets = nullptr;
    Merc::MercState* mercs = nullptr;
};

TEST_F(AllyAvatars, ThePetsPortraitFollowsTheEquippedPetAndTheMercenarysStandsBesideIt) {
    // Catching a pet does not equip it: with two caught, the pet's portrait is still expected to
    // be off.
    pets->Catch(NpcId::Turtle, 0);
    pets->Catch(NpcId::FoxHill, 0);
    Enter("Town");
    Seconds(0.5f);
    auto* pet = Find<Pet::PetAvatar>();
    auto* merc = Find<Merc::MercAvatar>();
    ASSERT_NE(pet, nullptr);
    ASSERT_NE(merc, nullptr);
    EXPECT_FALSE(pet->Owner().ActiveSelf()) << "no pet equipped";
    EXPECT_FALSE(merc->Owner().ActiveSelf()) << "no one hired";
    ASSERT_NE(pet->XpView(), nullptr);

    pets->SetEquipped(NpcId::Turtle);
    Seconds(0.6f);
    EXPECT_TRUE(pet->Owner().ActiveSelf());
    EXPECT_EQ(At(*pet), (engine::Vector2{RUzevivur::UI::AllyAvatar::PosX1, RUzevivur::UI::AllyAvatar::PosY}));
    ASSERT_NE(pet->Anim(), nullptr);
    EXPECT_TRUE(pet->Anim()->Owner().ActiveSelf());
    EXPECT_NE(pet->Anim()->SkelGraph(), nullptr);

    mercs->Hire(NpcId::VizeMerc1, 99);
    Seconds(0.8f);
    EXPECT_TRUE(merc->Owner().ActiveSelf());
    EXPECT_EQ(At(*merc), (engine::Vector2{RUzevivur::UI::AllyAvatar::PosX2, RUzevivur::UI::AllyAvatar::PosY}))
        << "beside the pet's";

    pets->SetEquipped(NpcId::None);
    Seconds(0.8f);
    EXPECT_FALSE(pet->Enabled()) << "popped out";
    // Out of view it rests at the mirrored height, -PosY.
    EXPECT_EQ(At(*pet).y, -RUzevivur::UI::AllyAvatar::PosY);
    EXPECT_FALSE(pet->Owner().ActiveSelf()) << "switched off once out: its level bar stood above the edge";
    EXPECT_EQ(At(*merc).x, RUzevivur::UI::AllyAvatar::PosX1) << "the mercenary's takes the corner";
    // A different pet from the first, so the portrait has to come back from being switched off and
    // with a changed pet.
    pets->SetEquipped(NpcId::FoxHill);
    Seconds(0.8f);
    EXPECT_TRUE(pet->Enabled());
    EXPECT_EQ(At(*pet).y, RUzevivur::UI::AllyAvatar::PosY);
    AllowLogs();
}

// With VIZE_SHOTS set to a folder: the town with both portraits, at two sizes.
TEST(AllyAvatarShots, Town) {
    const char* folder = std::getenv("VIZE_SHOTS");
    if (!folder) GTEST_SKIP() << "set VIZE_SHOTS to a folder to draw the screens";
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{1920, 1080}})
        for (const char* scene : {"Town"}) {
            // A plain TEST has no fixture, so one is made for each size. TestBody is pure in
            // gtest's Test and needs a body here, and the using lines make protected members
            // reachable from the loop. As gtest does not run this object, its SetUp and TearDown
            // are not called by the framework.
            struct S : AllyAvatars {
                S(int w, int h) : AllyAvatars(GameTestOptions{"", false, w, h}) {}
                void TestBody() override {}
                using GameTest::Picture;
                using GameScene::Enter;
                using GameTest::Seconds;
                using GameTest::AllowLogs;
                using AllyAvatars::pets;
                using AllyAvatars::mercs;
            } s(w, h);
            s.pets->Catch(NpcId::FoxHill, 0);
            s.pets->SetEquipped(NpcId::FoxHill);
            s.mercs->Hire(NpcId::VizeMerc1, 99);
            s.Enter(scene);
            s.Seconds(3);
            // Scene and size are in the name, as in allies-Town-1280x720.png, so one picture does
            // not overwrite the other.
            engine::testing::golden::SavePng(s.Picture().Capture(), std::filesystem::path(folder) /
                ("allies-" + std::string(scene) + "-" + std::to_string(w) + "x" + std::to_string(h) + ".png"));
            s.AllowLogs();
        }
}

}  // namespace
}  // namespace gametest
