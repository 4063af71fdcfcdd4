/*
 * Checks the ready-made interface animations by calling one on a fresh element, stepping time and
 * reading scale, position, colour, sounds and log. Values read straight after a call show the
 * starting pose; values read after a step show the animation under way or at rest. The waits are
 * chosen a little before or after the moment in question, so changing a duration in an animation
 * can break the matching test. Some tests also stop the time scale or start an animation twice, to
 * see how the animations behave when interrupted.
 */
#include "UiKitFixture.h"
#include "engine/core/Resources.h"
#include "engine/tween/Tweens.h"
#include "ui/UIAnimation.h"
#include "ui/UISettings.h"

using namespace engine;
using namespace RUzevivur;
using namespace RUzevivur::UI;

namespace {

class Recipes : public uikit::UiKitTest {
protected:
    ZBUIElement* Element(const std::string& name = "E", bool withText = true) {
        SceneObject* o = Widget(name);
        // The label is added before the element component and the object wakes last, so the
        // element's Text() finds it. Without a label, the tests pass null where a text is
        // expected.
        if (withText) {
            SceneObject* t = Widget("Label", o, {}, {100, 40}, false);
            t->AddComponent<Text>();
            t->SetActive(true);
        }
        auto* e = o->AddComponent<ZBUIElement>();
        o->SetActive(true);
        return e;
    }
};

TEST_F(Recipes, TheDesignersEasesAreCopiedInWhenTheSettingsAreCreated) {
    // The curve is static and may still be filled from earlier use. Emptying it first means a
    // filled curve afterwards came from creating the settings.
    UIAnimation::SetEaseStrong({});
    SceneObject* settings = Instantiate("UI/UISettings");
    ASSERT_NE(settings, nullptr);
    EXPECT_FALSE(UIAnimation::EaseDiscreet().Empty());
    EXPECT_FALSE(UIAnimation::EaseInDiscreet().Empty());
    EXPECT_FALSE(UIAnimation::EaseSmooth().Empty());
    EXPECT_FALSE(UIAnimation::EaseStrong().Empty());
    EXPECT_FALSE(UISettings::CardFanLayoutY().Empty());
    EXPECT_FALSE(UISettings::RussianFont().empty());
    // Eases run from 0 to 1 on the progress; the fan curve is 0 at the ends and 1 in the middle.
    for (const AnimationCurve* c : {&UIAnimation::EaseDiscreet(), &UIAnimation::EaseInDiscreet(),
                                    &UIAnimation::EaseSmooth(), &UIAnimation::EaseStrong()}) {
        EXPECT_NEAR(c->Evaluate(0), 0.f, 1e-5f);
        EXPECT_NEAR(c->Evaluate(1), 1.f, 1e-5f);
    }
    EXPECT_NEAR(UISettings::CardFanLayoutY().Evaluate(0.5f), 1.f, 1e-5f);
    EXPECT_NEAR(UISettings::CardFanLayoutY().Evaluate(0), 0.f, 1e-5f);
    EXPECT_NEAR(UISettings::CardFanLayoutY().Evaluate(1), 0.f, 1e-5f);
}

TEST_F(Recipes, ResourceIncreaseAgainRestartsThePopFromTheRatio) {
    ZBUIElement* e = Element();
    UIAnimation::ResourceIncrease(*e, 1.5f);
    StepSeconds(0.2f);
    UIAnimation::ResourceIncrease(*e, 1.5f);
    // Read without a step: the second call puts the scale back to exactly 1.5, not to 1.5 times
    // whatever the first pop had reached.
    EXPECT_FLOAT_EQ(e->GetTransform().LocalScale().x, 1.5f);
    StepSeconds(0.35f);
    EXPECT_NEAR(e->GetTransform().LocalScale().x, 1.f, 1e-4f);
}

TEST_F(Recipes, ResourceDeniedShakesAndSoundsEvenWithoutImageOrText) {
    ZBUIElement* e = Element("Counter", false);
    Vector2 origin = e->Rect()->AnchoredPosition();
    UIAnimation::ResourceDenied(*e, nullptr, nullptr);
    EXPECT_TRUE(Audio().IsPlaying("Denied"));
    bool moved = false;
    // A shake swings through its origin, so one sample could land there by chance. Each of twenty
    // frames is compared, and one difference is enough.
    for (int i = 0; i < 20; ++i) {
        Step();
        moved = moved || e->Rect()->AnchoredPosition() != origin;
    }
    EXPECT_TRUE(moved);
    StepSeconds(0.3f);
    // An exact comparison: the shake has to put the element back on its origin, or repeated
    // refusals would make it drift.
    EXPECT_EQ(e->Rect()->AnchoredPosition(), origin);
}

TEST_F(Recipes, ResourceDeniedPulsesTheTextToTheDeniedColourAndBack) {
    ZBUIElement* e = Element();
    UIAnimation::ResourceDenied(*e, nullptr, e->Text());
    // 0.06 s is close to the peak of the pulse, hence the loose tolerance; by 0.16 s the text must
    // be exactly white again.
    StepSeconds(0.06f);
    EXPECT_NEAR(e->Text()->GetColor().g, UIAnimation::ColorResourceDenied.g, 0.05f);
    StepSeconds(0.1f);
    EXPECT_EQ(e->Text()->GetColor(), Color::White());
}

TEST_F(Recipes, ActionTryOnlySoundsOnSuccessAndRotatesBackToRestOnFailure) {
    ZBUIElement* e = Element();
    UIAnimation::ActionTry(true, *e);
    EXPECT_TRUE(Audio().IsPlaying("ButtonEnterBase"));
    // Success plays its sound but starts no tween on the transform.
    EXPECT_FALSE(Tweens::IsTweeningTarget(&e->transform()));
    UIAnimation::ActionTry(false, *e);
    Step();
    EXPECT_NE(e->GetTransform().LocalEulerAngles().z, 0.f);
    StepSeconds(0.35f);
    float z = e->GetTransform().LocalEulerAngles().z;
    // A small negative tilt reads as nearly 360, so it is folded back to around 0 before the
    // comparison.
    EXPECT_NEAR(z > 180 ? z - 360 : z, 0.f, 1e-3f);
}

TEST_F(Recipes, StatsVariationMakesRoomForTheAddedValue) {
    EXPECT_FLOAT_EQ(UIAnimation::StatsVariationShift("+12%"), 50.f);  // 8 x 4 + 13 + 5
    // Two characters and no percent sign: 8 x 2 + 13 = 29. The extra 5 in the line above comes
    // with the percent sign.
    EXPECT_FLOAT_EQ(UIAnimation::StatsVariationShift("+3"), 29.f);
    ZBUIElement* e = Element();
    SceneObject* add = Widget("Add", &e->Owner(), {}, {100, 40}, false);
    auto* valueAdd = add->AddComponent<Text>();
    add->SetActive(true);
    valueAdd->SetText("+12%");
    Text& value = *e->Text();
    UIAnimation::StatsVariationOn(value, *valueAdd, {100, 0});
    StepSeconds(0.2f);
    // The value rests at x 100 and moves left by the shift for "+12%": 100 - 50 = 50.
    EXPECT_EQ(value.GetRectTransform().AnchoredPosition(), (Vector2{50, 0}));

    UIAnimation::StatsVariationOff(value, *valueAdd, {100, 0});
    StepSeconds(0.2f);
    EXPECT_EQ(value.GetRectTransform().AnchoredPosition(), (Vector2{100, 0}));
    EXPECT_NEAR(valueAdd->GetColor().a, 0.f, 1e-6f);
    // Already in place and hidden: nothing to do.
    valueAdd->SetColor(UIAnimation::ColorValueUp.WithAlpha(0));
    UIAnimation::StatsVariationOff(value, *valueAdd, {100, 0});
    // Neither the value nor the added text gets a tween, so a repeated call on a settled pair does
    // not animate again.
    EXPECT_FALSE(Tweens::IsTweeningTarget(&value.GetRectTransform()));
    EXPECT_FALSE(Tweens::IsTweeningTarget(valueAdd));
}

TEST_F(Recipes, BigTitlesPlayThroughAPauseWhileCardsWait) {
    ZBUIElement* title = Element("Title");
    ZBUIElement* card = Element("Card");
    // With the scale at 0, only animations that run on unscaled time can advance.
    Time::SetTimeScale(0);
    UIAnimation::TitleBigIn(*title);
    UIAnimation::CardIn(0, *card, 1, false, false);
    EXPECT_FLOAT_EQ(card->GetTransform().LocalScale().x, 1.55f);
    StepSeconds(0.5f);
    EXPECT_EQ(title->Text()->GetColor(), Color::White());
    EXPECT_NEAR(title->GetTransform().LocalPosition().y, title->Display().PosOrigin().y, 1e-3f);
    // After 0.5 s of pause the card still has its starting scale, while the title has already
    // arrived. The card finishes only once the time scale is back at 1.
    EXPECT_FLOAT_EQ(card->GetTransform().LocalScale().x, 1.55f);
    Time::SetTimeScale(1);
    StepSeconds(0.5f);
    EXPECT_NEAR(card->GetTransform().LocalScale().x, 1.f, 1e-4f);
    EXPECT_NEAR(card->GetTransform().LocalPosition().x, card->Display().PosOrigin().x, 1e-3f);

    UIAnimation::TitleBigOut(*title);
    StepSeconds(0.25f);
    EXPECT_FLOAT_EQ(title->Text()->GetColor().a, 0.f);
    EXPECT_TRUE(title->Owner().ActiveSelf());  // a title out is not disabled
}

TEST_F(Recipes, BottomPanelsComeInEnabledAndLeaveDisabled) {
    ZBUIElement* panel = Element("Panel");
    // Disabled first, so that being active below is the work of the animation. The panel jumps to
    // -600 at once and then rises to 0.
    panel->Disable();
    UIAnimation::PanelBottomIn(*panel, -600, 0.2f);
    EXPECT_TRUE(panel->Owner().ActiveSelf());
    EXPECT_FLOAT_EQ(panel->Rect()->AnchoredPosition().y, -600.f);
    StepSeconds(0.25f);
    EXPECT_FLOAT_EQ(panel->Rect()->AnchoredPosition().y, 0.f);
    UIAnimation::PanelBottomOut(*panel, -600, 0.2f);
    StepSeconds(0.25f);
    // The object is switched off after the 0.2 s move, which is why the wait is slightly longer.
    EXPECT_FALSE(panel->Owner().ActiveSelf());
}

TEST_F(Recipes, AMessageRisesIntoPlaceAndFadesInAndOut) {
    ZBUIElement* e = Element("Message");
    e->Disable();
    // The resting height is read before the message moves, because the call shifts it 40 down at
    // once.
    float y = e->Display().PosOrigin().y;
    UIAnimation::MessageUp(*e, 2, -40);
    EXPECT_TRUE(e->Owner().ActiveSelf());
    EXPECT_FLOAT_EQ(e->GetTransform().LocalPosition().y, y - 40);
    StepSeconds(1.25f);
    EXPECT_GT(e->Text()->Alpha(), 0.9f);
    // 1.25 + 1.3 = 2.55 s in all, past the 2 s given to the message, so the fade out is over and
    // the text is back at its resting height.
    StepSeconds(1.3f);
    EXPECT_NEAR(e->Text()->Alpha(), 0.f, 1e-4f);
    EXPECT_NEAR(e->GetTransform().LocalPosition().y, y, 1e-3f);
}

TEST_F(Recipes, UpgradeValueUpdatesAfterItsShakeThenPops) {
    ZBUIElement* e = Element("Stat");
    int updates = 0;
    UIAnimation::UpgradeValue(*e->Text(), [&] { ++updates; });
    StepSeconds(0.15f);
    // At 0.15 s the shake is still running and the callback must wait. By 0.25 s it has run once
    // and the pop has begun from a scale below 1.
    EXPECT_EQ(updates, 0);
    StepSeconds(0.1f);
    EXPECT_EQ(updates, 1);
    EXPECT_TRUE(Audio().IsPlaying("UpgradeValueUp"));
    EXPECT_LT(e->Text()->GetTransform().LocalScale().x, 1.f);
    StepSeconds(0.5f);
    EXPECT_NEAR(e->Text()->GetTransform().LocalScale().x, 1.f, 1e-4f);
    EXPECT_FALSE(h.Logs().Contains(LogLevel::Error, ""));
}

TEST_F(Recipes, BuildChargesTheSpriteAndItsPopFlashesBack) {
    SceneObject* o = SceneObject::Create("Part");
    auto* sprite = o->AddComponent<SpriteRenderer>();
    // The flash amount checked at the end is a property of this material, so the sprite gets it
    // before the animation starts.
    sprite->SetMaterial(Material::Flash());
    bool popped = false;
    UIAnimation::Build(
        *sprite,
        [&] {
            popped = true;
            // The pop is started from the completion callback, so the charge and the flash run one
            // after the other on the same sprite.
            UIAnimation::BuildPop(*sprite);
        },
        0.4f, false);
    // The charge starts fully transparent and reaches full alpha by the end of its 0.4 s.
    EXPECT_FLOAT_EQ(sprite->GetColor().a, 0.f);
    EXPECT_TRUE(Audio().IsPlaying("UpgradeLoad"));
    StepSeconds(0.45f);
    EXPECT_TRUE(popped);
    EXPECT_TRUE(Audio().IsPlaying("Upgrade"));
    EXPECT_FLOAT_EQ(sprite->GetColor().a, 1.f);
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(sprite->GetMaterial().GetFloat("_FlashAmount"), 0.f);
    EXPECT_FALSE(h.Logs().Contains("sound group doesn't exists"));
}

}  // namespace
