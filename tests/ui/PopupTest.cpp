// The popup base and the shared popups: they open over the blur, hold the interface, become
// closable after their delay of real time and close; the confirmation runs its action once; the
// endless popup's buttons wait for the rank-up; the chapter card lasts its sequence.

#include <gtest/gtest.h>

#include "EndlessBindings.h"
#include "GameFixture.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"
#include "ids/ItemId.h"
#include "ui/EndlessView.h"
#include "ui/PopupChapter.h"
#include "ui/PopupConfirmation.h"
#include "ui/PopupEndless.h"
#include "ui/PopupItem.h"
#include "ui/UISettings.h"

namespace gametest {
namespace {

using namespace RUzevivur::UI;
using engine::RectTransform;

class Popups : public GameTest {
protected:
    Popups() {
        BindShared();
        BindEndlessView(C());
    }
    RectTransform& Widget(Popup& popup, const char* path) {
        engine::SceneObject* o = popup.Owner().FindPath(path);
        EXPECT_NE(o, nullptr) << path;
        return *o->GetComponent<RectTransform>();
    }
    std::string TextOf(Popup& popup, const char* path) {
        engine::SceneObject* o = popup.Owner().FindPath(path);
        return o && o->GetComponent<engine::Text>() ? o->GetComponent<engine::Text>()->GetText() : "<none>";
    }
    void HoldMouse() {
        H().PressMouse(0);
        Step();
    }
    void ReleaseMouse() {
        H().ReleaseMouse(0);
        Step();
    }
};

TEST_F(Popups, ConfirmationOpensOverTheBlurRunsItsActionOnceAndCloses) {
    PopupConfirmation* popup = Single<PopupConfirmation>();
    ASSERT_NE(popup, nullptr);
    Step();
    EXPECT_FALSE(popup->Owner().ActiveSelf());  // every popup starts hidden
    EXPECT_FALSE(Popup::Running());

    int confirmed = 0, closed = 0;
    popup->Closed.Add([&] { ++closed; });
    popup->Pop(PopupConfirmation::PopupType::DeleteSave, [&] { ++confirmed; });
    Step();
    EXPECT_TRUE(popup->Owner().ActiveSelf());
    EXPECT_TRUE(Popup::Running());
    EXPECT_FALSE(UISettings::UIClear());
    EXPECT_TRUE(engine::AudioSystem::Current().IsPlaying("BookOpen"));
    Seconds(0.5f);
    ASSERT_NE(popup->Blur(), nullptr);
    EXPECT_FLOAT_EQ(popup->Blur()->Amount(), 1);
    EXPECT_EQ(TextOf(*popup, "Content/MainTitle"), "Delete this save?\nIt cannot be undone.");
    EXPECT_EQ(TextOf(*popup, "Content/Confirm/Label"), "Delete");
    EXPECT_EQ(TextOf(*popup, "Content/Cancel/Label"), "Cancel");
    EXPECT_EQ(popup->MainFrame()->Rect()->SizeDelta(), popup->FrameSizeOrigin());

    // Only its buttons close it: a held click does nothing.
    HoldMouse();
    Seconds(0.3f);
    ReleaseMouse();
    EXPECT_FALSE(popup->IsClosing());

    // A double press on confirm runs the action once.
    RectTransform& confirm = Widget(*popup, "Content/Confirm");
    ClickOn(confirm);
    ClickOn(confirm);
    EXPECT_EQ(confirmed, 1);
    EXPECT_TRUE(popup->IsClosing());
    Seconds(0.5f);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(Popup::Running());
    EXPECT_TRUE(UISettings::UIClear());
    EXPECT_FALSE(popup->Owner().ActiveSelf());
    EXPECT_FALSE(popup->Blur()->Owner().ActiveSelf());
    ClickOn(confirm);  // a hidden popup's button does nothing
    EXPECT_EQ(confirmed, 1);
}

TEST_F(Popups, CancellingRunsNothingAndTheNextPopKeepsOnlyItsOwnAction) {
    PopupConfirmation* popup = Single<PopupConfirmation>();
    int first = 0, second = 0;
    popup->Pop(PopupConfirmation::PopupType::ReleasePet, [&] { ++first; });
    Seconds(0.5f);
    EXPECT_EQ(TextOf(*popup, "Content/Confirm/Label"), "Release");
    ClickOn(Widget(*popup, "Content/Cancel"));
    Seconds(0.5f);
    EXPECT_FALSE(Popup::Running());
    popup->Pop(PopupConfirmation::PopupType::DeleteSave, [&] { ++second; });
    Seconds(0.5f);
    ClickOn(Widget(*popup, "Content/Confirm"));
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(Popups, AnActionWhoseOwnerIsGoneIsDropped) {
    PopupConfirmation* popup = Single<PopupConfirmation>();
    engine::SceneObject* owner = engine::SceneObject::Create("Owner");
    int ran = 0;
    popup->Pop(
        PopupConfirmation::PopupType::DeleteSave, [&] { ++ran; }, owner);
    Seconds(0.5f);
    W().Destroy(owner);
    Step();
    ClickOn(Widget(*popup, "Content/Confirm"));
    EXPECT_EQ(ran, 0);
    EXPECT_TRUE(popup->IsClosing());
}

// A content popup closes on a held click, but only once its delay of real time has passed: a
// paused game does not hold the delay, though the closing fade itself waits for the game.
TEST_F(Popups, HeldClickClosesOnceTheRealTimeDelayHasPassed) {
    PopupItem* popup = Single<PopupItem>();
    popup->Pop(ItemId::Flute);
    engine::Time::SetTimeScale(0);
    Seconds(1.0f);
    HoldMouse();
    EXPECT_FALSE(popup->IsClosing());
    Seconds(0.6f);  // the button is still held when the 1.5 s delay ends
    EXPECT_TRUE(popup->IsClosing());
    EXPECT_TRUE(Popup::Running());
    ReleaseMouse();
    Seconds(1.0f);
    EXPECT_TRUE(Popup::Running());  // the fade runs in game time
    engine::Time::SetTimeScale(1);
    Seconds(0.5f);
    EXPECT_FALSE(Popup::Running());
    EXPECT_FALSE(popup->Owner().ActiveSelf());
}

// A quick click, pressed and released between two frames, closes a popup as a held one does.
TEST_F(Popups, AQuickClickClosesOnceTheDelayHasPassed) {
    PopupItem* popup = Single<PopupItem>();
    popup->Pop(ItemId::Flute);
    Seconds(0.5f);
    H().PressMouse(0);
    H().ReleaseMouse(0);
    Step();
    EXPECT_FALSE(popup->IsClosing()) << "too early";
    Seconds(1.5f);
    H().PressMouse(0);
    H().ReleaseMouse(0);
    Step();
    EXPECT_TRUE(popup->IsClosing());
}

TEST_F(Popups, TheFlagStaysUpWhileAnyPopupIsOpen) {
    PopupConfirmation* confirmation = Single<PopupConfirmation>();
    PopupItem* item = Single<PopupItem>();
    confirmation->Pop(PopupConfirmation::PopupType::DeleteSave, [] {});
    item->Pop(ItemId::QuestItem2);
    EXPECT_EQ(Popup::OpenCount(), 2);
    Seconds(1.6f);
    HoldMouse();  // closes the item popup only
    ReleaseMouse();
    Seconds(0.5f);
    EXPECT_FALSE(item->Owner().ActiveSelf());
    EXPECT_TRUE(Popup::Running());
    EXPECT_FALSE(UISettings::UIClear());
    ClickOn(Widget(*confirmation, "Content/Cancel"));
    Seconds(0.5f);
    EXPECT_FALSE(Popup::Running());
}

TEST_F(Popups, EndlessButtonsWaitForTheRankUpAndTheOutButtonIsSilent) {
    PopupEndless* popup = Single<PopupEndless>();
    popup->Pop();
    Seconds(0.5f);
    ASSERT_NE(popup->zaze.Get(), nullptr);
    EXPECT_FLOAT_EQ(popup->zaze->Alpha(), 1);
    EXPECT_FALSE(popup->buttonOut->ActiveSfx());
    EXPECT_TRUE(popup->confirm->ActiveSfx());
    EndlessView::SetRankingUp(true);
    for (const char* b : {"Content/Confirm", "Content/ButtonOut", "Content/ButtonBack"})
        ClickOn(Widget(*popup, b));
    Seconds(0.5f);
    EXPECT_FALSE(popup->IsClosing());
    HoldMouse();  // and no held click either
    Seconds(0.2f);
    ReleaseMouse();
    EXPECT_FALSE(popup->IsClosing());
    EndlessView::SetRankingUp(false);
    ClickOn(Widget(*popup, "Content/ButtonBack"));
    EXPECT_TRUE(popup->IsClosing());
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(popup->zaze->Alpha(), 0);
    EXPECT_FALSE(Popup::Running());
}

TEST_F(Popups, ChapterCardLastsItsSequenceAndHoldsWhilePaused) {
    PopupChapter* card = Single<PopupChapter>();
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(card->Owner().ActiveSelf());
    card->Pop(3);
    Step();
    EXPECT_TRUE(PopupChapter::Running());
    EXPECT_FALSE(UISettings::UIClear());
    EXPECT_EQ(card->chapter->GetText(), "Chapter III");
    EXPECT_EQ(card->title->GetText(), "The Orc Mountains");
    Seconds(2.0f);
    engine::Time::SetTimeScale(0);
    Seconds(5.0f);
    EXPECT_TRUE(PopupChapter::Running());
    EXPECT_NEAR(card->title->GetColor().a, 1, 1e-4);  // held in full view
    engine::Time::SetTimeScale(1);
    Seconds(2.05f);  // 4.05 s of game time in all
    EXPECT_TRUE(PopupChapter::Running());
    Seconds(0.3f);
    EXPECT_FALSE(PopupChapter::Running());
    EXPECT_FALSE(card->Owner().ActiveSelf());
    EXPECT_NEAR(card->mask->GetColor().a, 0, 1e-4);
}

}  // namespace
}  // namespace gametest
