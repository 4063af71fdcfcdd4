// The battle chest: hidden until it falls, clickable once the fall ends and only while the UI is
// clear, opening with its sound, pulse and effects in front; and gone chests that leave nothing
// behind.

#include "GameFixture.h"
#include "ui/Chest.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "library/GlobalManager.h"
#include "presentation/Particles.h"
#include "library/ZBAnimation.h"
#include "ui/Popup.h"
#include "ui/ZBButtonLite.h"

namespace gametest {
namespace {

using resources::Chest;

// Drives one chest made from its template through pointer input and game time. The constructor's
// handler counts a click and opens the chest, so clicks shows whether a press got through the
// button. One test goes from hidden through the fall to the opening, the other destroys chests
// midway. When the template gives no chest, the pointer stays null, so both tests assert on it
// first.
class ChestTest : public GameTest {
protected:
    ChestTest() {
        engine::SceneObject* o = engine::Instantiate(std::string_view(ChestPath));
        chest = o ? o->GetComponent<Chest>() : nullptr;
        if (!chest) return;
        o->GetTransform().SetPosition({1, -2, 0});
        chest->Button()->Click.Add([this](engine::SceneObject&) {
            ++clicks;
            chest->Open();
        });
    }
    static constexpr const char* ChestPath = "Combat/Chest";

    // Aims 0.8 above the chest's origin and converts that point to screen space, so the click
    // follows the chest. Press and release get a step each, since within one step the button might
    // not see both.
    void ClickChest() {
        const engine::Vector3 p = MainCamera()->WorldToScreenPoint(chest->GetTransform().Position() +
                                                                  engine::Vector3{0, 0.8f, 0});
        MoveTo({p.x, p.y});
        H().PressMouse(0);
        Step();
        H().ReleaseMouse(0);
        Step();
    }
    static bool Sounding(const char* group) { return engine::AudioSystem::Current().IsPlaying(group); }

    Chest* chest = nullptr;
    int clicks = 0;
};

TEST_F(ChestTest, FallsThenOpensOnAClickWithItsSoundAndEffects) {
    ASSERT_NE(chest, nullptr);
    ASSERT_NE(chest->Anim(), nullptr);
    EXPECT_FALSE(chest->Owner().ActiveSelf()) << "hidden from the start";
    EXPECT_FALSE(chest->Button()->Enabled());

    chest->FallAndPop();
    EXPECT_TRUE(chest->Owner().ActiveSelf());
    EXPECT_EQ(chest->Anim()->CurrAnimID(), "fall");
    EXPECT_TRUE(Sounding("ChestFall"));
    // The fall is sampled twice: at 0.4 s a click must still be refused, and at 1.0 s the button
    // must be on.
    Seconds(0.4f);
    ClickChest();
    EXPECT_EQ(clicks, 0) << "not while it falls";
    Seconds(0.6f);
    EXPECT_TRUE(chest->Button()->Enabled()) << "clickable once the fall completes";

    // The popup and pause flags are static, so each is put back before the next check; otherwise
    // the last click would be blocked too.
    RUzevivur::UI::Popup::SetRunning(true);
    ClickChest();
    EXPECT_EQ(clicks, 0) << "not while a popup is open";
    RUzevivur::UI::Popup::SetRunning(false);
    RUzevivur::GlobalManager::SetGamePaused(true);
    ClickChest();
    EXPECT_EQ(clicks, 0) << "nor while the game is paused";
    RUzevivur::GlobalManager::SetGamePaused(false);

    ClickChest();
    ASSERT_EQ(clicks, 1);
    EXPECT_EQ(chest->Anim()->CurrAnimID(), "open");
    EXPECT_EQ(chest->Anim()->SortOrder(), Chest::OpenSortingOrder);
    EXPECT_TRUE(Sounding("ChestOpen"));
    EXPECT_FALSE(chest->Button()->Enabled()) << "opened once";
    for (ParticleId id : {ParticleId::CompletionSmall, ParticleId::SmokePuffsTiny}) {
        engine::ParticleSystem* p = RUzevivur::Particles::Get(id);
        ASSERT_NE(p, nullptr) << engine::Str(id);
        // The chest stands at (1, -2), so the effects are expected 0.35 to its left and 1 above
        // its origin.
        EXPECT_NEAR(p->GetTransform().Position().x, 0.65f, 0.01f);
        EXPECT_NEAR(p->GetTransform().Position().y, -1, 0.01f);
    }
    Seconds(1);
    ClickChest();
    EXPECT_EQ(clicks, 1);

    chest->PoseOpen();
    EXPECT_NEAR(chest->Anim()->Progress(), 1, 0.01f);
}

// Destroyed during its fall, its pulse or its opening: nothing runs on the gone chest.
TEST_F(ChestTest, AChestGoneMidwayLeavesNothingRunning) {
    ASSERT_NE(chest, nullptr);
    chest->FallAndPop();
    Seconds(0.3f);
    // The first test shows the chest still falling at 0.4 s, so 0.3 s is midway. The second that
    // follows gives leftover callbacks time to fire, and chest must not be used after this line.
    W().Destroy(&chest->Owner());
    Seconds(1);

    engine::SceneObject* o = engine::Instantiate(std::string_view(ChestPath));
    Chest* other = o->GetComponent<Chest>();
    other->FallAndPop();
    Seconds(1);
    // This chest has no click handler from the fixture, so it is opened directly and destroyed 0.1
    // s into the opening.
    other->Open();
    Seconds(0.1f);
    W().Destroy(o);
    Seconds(1);
    EXPECT_TRUE(W().FindObjectsOfType<Chest>(true).empty());
}

}  // namespace
}  // namespace gametest
