/*
 * Tests the general UI elements: showing and hiding, fades and slides, the tooltip, the text
 * colour and the outline scaling. Most tests build a panel, start a tween or switch a state, step
 * time and read the graphics back. Three states are kept apart throughout: whether the object is
 * active, what Visible() reports and whether each graphic is enabled. Objects are put together
 * while inactive, because the creation step reads what it finds on them.
 */
#include "UiKitFixture.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "ui/DynamicOutlineUI.h"
#include "ui/ZBText.h"
#include "ui/ZBTooltip.h"
#include "ui/ZBUIElement.h"

using namespace engine;
using namespace RUzevivur;
using namespace RUzevivur::UI;

namespace {

class Elements : public uikit::UiKitTest {
protected:
    /// An element with an image on itself and a second image and a text on an inactive child.
    ZBUIElement* Panel(bool active = true) {
        SceneObject* o = Widget("Panel");
        SceneObject* child = Widget("Hidden", o);  // stays inactive
        child->AddComponent<Text>();
        auto* e = o->AddComponent<ZBUIElement>();
        // Activating the object runs the creation step, so this comes after all the graphics are
        // in place. With active false the step has not run yet when the element is returned.
        if (active) o->SetActive(true);
        return e;
    }
};

TEST_F(Elements, TheCreationStepCachesEveryGraphicInactiveChildrenIncluded) {
    ZBUIElement* e = Panel();
    EXPECT_TRUE(e->Awaken());
    EXPECT_TRUE(e->Visible());
    EXPECT_EQ(e->Images().size(), 2u);
    EXPECT_EQ(e->Texts().size(), 1u);
    EXPECT_EQ(e->Image(), e->GetComponent<Image>());
    EXPECT_NE(e->Text(), nullptr);
    EXPECT_EQ(e->Rect(), e->GetComponent<RectTransform>());
    // The instance id keeps the tweens of two elements apart, so cancelling one by its id cannot
    // stop the other's.
    EXPECT_EQ(e->TweenFadeId(), "ZBUIElementTweenFade" + std::to_string(e->InstanceId()));
    EXPECT_EQ(e->TweenSlideId(), "ZBUIElementTweenSlide" + std::to_string(e->InstanceId()));
}

TEST_F(Elements, ShowEnablesGraphicsSwitchedOffInTheDesignAndHideKeepsTheObjectActive) {
    ZBUIElement* e = Panel();
    // This text sits on the inactive child. Enabled() is the component's own flag, so it can be
    // switched and checked even though the child is never active.
    Text* text = e->Text();
    text->SetEnabled(false);
    e->Hide();
    EXPECT_TRUE(e->Owner().ActiveSelf());
    EXPECT_FALSE(e->Visible());
    EXPECT_FALSE(e->Image()->Enabled());
    // SetEnable(true) on an active but hidden element changes nothing.
    e->SetEnable(true);
    EXPECT_FALSE(e->Visible());
    EXPECT_FALSE(e->Image()->Enabled());
    e->Show();
    EXPECT_TRUE(e->Visible());
    EXPECT_TRUE(text->Enabled());
    // Enable does not bring back graphics switched off by Hide.
    e->Hide();
    e->Disable();
    e->Enable();
    // Enable() sets Visible() back to true although the image is still off, so Visible() alone
    // does not prove that anything is drawn. Only Show() switches the graphics on again.
    EXPECT_TRUE(e->Visible());
    EXPECT_FALSE(e->Image()->Enabled());
}

TEST_F(Elements, FadeTakesMinusOneAsTheCurrentAlpha) {
    ZBUIElement* e = Panel();
    Image* img = e->Image();
    img->SetAlpha(0.8f);
    // With -1 as the start, the fade begins from the present 0.8 and causes no jump.
    e->Fade(-1, 0, 0.2f);
    EXPECT_FLOAT_EQ(img->Alpha(), 0.8f);
    StepSeconds(0.25f);
    EXPECT_FLOAT_EQ(img->Alpha(), 0.f);

    img->SetAlpha(0.6f);
    // With -1 as the end, the target is the alpha from before the call. It has to be read before
    // the start value 0 is written, or the fade would go from 0 to 0.
    e->Fade(0, -1, 0.2f);
    EXPECT_FLOAT_EQ(img->Alpha(), 0.f);
    StepSeconds(0.25f);
    EXPECT_FLOAT_EQ(img->Alpha(), 0.6f);
}

TEST_F(Elements, AFadeOnAnInactiveElementEnablesItWhenTheTweenStarts) {
    ZBUIElement* e = Panel(false);
    // The delay separates the call from the start of the tween: at 0.2 seconds the object is still
    // inactive, at 0.35 the tween has begun and switched it on.
    e->Fade(0, 1, 0.2f).SetDelay(0.3f);
    EXPECT_TRUE(e->Awaken());  // the fade ran the creation step
    EXPECT_FALSE(e->Owner().ActiveSelf());
    StepSeconds(0.2f);
    EXPECT_FALSE(e->Owner().ActiveSelf());
    StepSeconds(0.15f);
    EXPECT_TRUE(e->Owner().ActiveSelf());
    EXPECT_TRUE(e->Visible());
}

TEST_F(Elements, DisableStopsTheFadeAndTheSlideWhereTheyAreForGood) {
    ZBUIElement* e = Panel();
    bool slid = false;
    e->Fade(1, 0, 1);
    e->Slide({0, 0}, {100, 0}, 1, 0, Ease::Linear, [&] { slid = true; });
    StepSeconds(0.5f);
    e->Disable();
    float alpha = e->Image()->Alpha();
    float x = e->Rect()->AnchoredPosition().x;
    e->Enable();
    // One second is more than the half second both tweens had left, so a tween that was merely
    // paused would finish here, move the values and set slid.
    StepSeconds(1);
    EXPECT_FLOAT_EQ(e->Image()->Alpha(), alpha);
    EXPECT_FLOAT_EQ(e->Rect()->AnchoredPosition().x, x);
    EXPECT_FALSE(slid);
}

TEST_F(Elements, ASlideStartsAtItsOriginAtOnceAndASecondSlideReplacesIt) {
    ZBUIElement* e = Panel();
    int firstDone = 0, secondDone = 0;
    e->Slide({-500, 0}, {0, 0}, 0.2f, 0.5f, Ease::Linear, [&] { ++firstDone; });
    EXPECT_EQ(e->Rect()->AnchoredPosition(), (Vector2{-500, 0}));
    StepSeconds(0.3f);
    EXPECT_EQ(e->Rect()->AnchoredPosition(), (Vector2{-500, 0}));  // held through the delay
    // Replaces the first slide 0.3 seconds into its 0.5 second delay. The first would have ended
    // at 0.7, well within the time stepped below, so firstDone staying at 0 means it was cancelled
    // and its callback dropped.
    e->Slide({0, -300}, {0, 0}, 0.2f, 0, Ease::Linear, [&] { ++secondDone; });
    StepSeconds(1);
    EXPECT_EQ(firstDone, 0);
    EXPECT_EQ(secondDone, 1);
}

TEST_F(Elements, WhilePausedASlideCompletesAndAFadeWaits) {
    ZBUIElement* e = Panel();
    Time::SetTimeScale(0);
    e->Slide({0, 0}, {200, 0}, 0.2f);
    e->Fade(1, 0, 0.2f);
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(e->Rect()->AnchoredPosition().x, 200.f);
    EXPECT_FLOAT_EQ(e->Image()->Alpha(), 1.f);
    // The slide ran in real time, while the fade follows the time scale and has made no progress
    // yet. It still needs its full 0.2 seconds from here.
    Time::SetTimeScale(1);
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(e->Image()->Alpha(), 0.f);
}

TEST_F(Elements, DestroyingAnElementCancelsItsTweens) {
    ZBUIElement* e = Panel();
    // The ids are copied first, because the element can't be asked for them once it is destroyed.
    std::string fade = e->TweenFadeId();
    std::string slide = e->TweenSlideId();
    e->Fade(1, 0, 1);
    e->Slide({0, 0}, {10, 0}, 1);
    h.GetWorld().Destroy(e);  // the component alone: its object and image stay
    Step(2);
    EXPECT_FALSE(Tweens::IsTweening(fade));
    EXPECT_FALSE(Tweens::IsTweening(slide));
}

TEST_F(Elements, FadeGroupNeedsACanvasGroupAndSaysSo) {
    ZBUIElement* e = Panel();
    // Without a CanvasGroup the call logs an error and returns a tween that is not active, so a
    // caller still gets a value back.
    EXPECT_FALSE(e->FadeGroup(0, 0.2f).IsActive());
    EXPECT_TRUE(Logged(LogLevel::Error, "FadeGroup needs a CanvasGroup on Panel"));

    SceneObject* o = Widget("Grouped");
    auto* group = o->AddComponent<CanvasGroup>();
    auto* g = o->AddComponent<ZBUIElement>();
    o->SetActive(true);
    g->FadeGroup(0, 0.2f);
    StepSeconds(0.25f);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.f);
}

TEST_F(Elements, TheTooltipStartsActiveAndInvisibleAndShowsTheMessageWrittenMeanwhile) {
    SceneObject* o = Widget("Tooltip", nullptr, {}, {400, 60}, false);
    SceneObject* label = SceneObject::Create("Message", o);
    label->AddComponent<RectTransform>();
    label->AddComponent<Text>();
    auto* tip = o->AddComponent<ZBTooltip>();
    o->SetActive(false);
    tip->ForceAwake();  // created inactive: its creation step still switches it on
    EXPECT_TRUE(o->ActiveSelf());
    EXPECT_FALSE(tip->Visible());
    EXPECT_FALSE(tip->Text()->Enabled());
    // Written while the tooltip is active but invisible. The message has to be kept until Show()
    // turns the text on.
    tip->SetMessage("Buy");
    tip->Show();
    EXPECT_TRUE(tip->Text()->Enabled());
    EXPECT_EQ(tip->Message(), "Buy");
}

TEST_F(Elements, ZBTextGoesBackToItsDesignedColour) {
    SceneObject* o = Widget("Label", nullptr, {}, {100, 40}, false);
    auto* text = o->AddComponent<Text>();
    // The colour is set before the activation, when ZBText takes note of it. The white that
    // follows comes later and is what ResetColor() discards.
    text->SetColor({0.2f, 0.4f, 0.6f, 1});
    auto* z = o->AddComponent<ZBText>();
    o->SetActive(true);
    text->SetColor(Color::White());
    z->ResetColor();
    EXPECT_EQ(text->GetColor(), (Color{0.2f, 0.4f, 0.6f, 1}));
}

// A ratio given to SetOutline and the x distance the outline should then have.
struct OutlineCase {
    float ratio;
    float expected;
};

TEST_F(Elements, DynamicOutlineScalesTheChosenAxesWithAClampedRatio) {
    SceneObject* o = Widget("Title", nullptr, {}, {100, 40}, false);
    o->AddComponent<Text>();
    auto* shadow = o->AddComponent<Shadow>();
    shadow->SetEffectDistance({1, -1});
    auto* outline = o->AddComponent<Outline>();
    outline->SetEffectDistance({2, 2});
    auto* bestFit = o->AddComponent<BestFitOutline>();
    bestFit->SetEffectDistance({3, 3});
    auto* d = o->AddComponent<DynamicOutlineUI>();
    // The ratio is limited to 0 to 1 and then placed between these limits: 0.5 gives 1 + 0.5 * 4 =
    // 3, 1.7 counts as 1 and gives 5, -0.2 counts as 0 and gives 1.
    d->outlineLimit = {1, 5};
    d->shadowLimit = {0, 2};
    // Only x is chosen, so the y distances keep their designed values, 2 for the outline and -1
    // for the shadow.
    d->affectDistanceX = true;
    o->SetActive(true);
    // Three effects sit on the object, and the component must tell the plain shadow and the plain
    // outline apart from the best-fit one.
    ASSERT_EQ(d->ShadowEffect(), shadow);
    ASSERT_EQ(d->OutlineEffect(), outline);
    for (OutlineCase c : {OutlineCase{0.5f, 3}, OutlineCase{1.7f, 5}, OutlineCase{-0.2f, 1}}) {
        d->SetOutline(c.ratio);
        EXPECT_FLOAT_EQ(outline->EffectDistance().x, c.expected) << c.ratio;
        EXPECT_FLOAT_EQ(outline->EffectDistance().y, 2.f) << "y is not affected";
        EXPECT_FLOAT_EQ(shadow->EffectDistance().y, -1.f);
    }
    EXPECT_EQ(bestFit->EffectDistance(), (Vector2{3, 3}));

    // Unlike SetOutline, which leaves the best-fit outline at its own distance, Fade reaches all
    // three effects.
    d->Fade(0, 0.2f);
    StepSeconds(0.25f);
    EXPECT_FLOAT_EQ(shadow->EffectColor().a, 0.f);
    EXPECT_FLOAT_EQ(outline->EffectColor().a, 0.f);
    EXPECT_FLOAT_EQ(bestFit->EffectColor().a, 0.f);
}

}  // namespace
