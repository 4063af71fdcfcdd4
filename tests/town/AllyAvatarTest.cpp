// The allies' portraits in the town and in a fight: the equipped pet's stands while a pet is
// equipped and shows that pet, the hired mercenary's while a contract runs, beside the pet's.
#include <gtest/gtest.h>

#include "GameScene.h"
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

class AllyAvatars : public GameScene {
protected:
    AllyAvatars() {
        pets = State<Pet::PetState>();
        mercs = State<Merc::MercState>();
    }
    static engine::Vector2 At(RUzevivur::UI::AllyAvatar& a) { return a.Rect()->AnchoredPosition(); }
    Pet::PetState* pets = nullptr;
    Merc::MercState* mercs = nullptr;
};

TEST_F(AllyAvatars, ThePetsPortraitFollowsTheEquippedPetAndTheMercenarysStandsBesideIt) {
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
    EXPECT_EQ(At(*pet).y, -RUzevivur::UI::AllyAvatar::PosY);
    EXPECT_EQ(At(*merc).x, RUzevivur::UI::AllyAvatar::PosX1) << "the mercenary's takes the corner";
    pets->SetEquipped(NpcId::FoxHill);
    Seconds(0.8f);
    EXPECT_TRUE(pet->Enabled());
    EXPECT_EQ(At(*pet).y, RUzevivur::UI::AllyAvatar::PosY);
    AllowLogs();
}

TEST_F(AllyAvatars, AFightShowsBothPortraits) {
    pets->Catch(NpcId::Mushroom, 0);
    pets->SetEquipped(NpcId::Mushroom);
    mercs->Hire(NpcId::VizeMerc1, 99);
    Enter("Combat");
    Seconds(0.5f);
    auto* pet = Find<Pet::PetAvatar>();
    auto* merc = Find<Merc::MercAvatar>();
    ASSERT_NE(pet, nullptr);
    ASSERT_NE(merc, nullptr);
    EXPECT_TRUE(pet->Owner().ActiveInHierarchy());
    EXPECT_TRUE(merc->Owner().ActiveInHierarchy());
    EXPECT_EQ(At(*merc).x, RUzevivur::UI::AllyAvatar::PosX2);
    AllowLogs();
}

}  // namespace
}  // namespace gametest
