/*
 * Tests Effects on its own, without a button or pointer input. The fixture binds one set to an
 * object's transform, its display and its image; each test picks presets, calls an Apply method,
 * steps time and reads the scale, position or material. The display holds the origin that moves
 * are measured from and returns lead back to.
 */
#include "UiKitFixture.h"
#include "engine/tween/Tweens.h"
#include "ui/EffectData.h"
#include "ui/Effects.h"

using namespace engine;
using namespace RUzevivur;
using namespace RUzevivur::UI;
using Pop = EffectData::TweenType;
using Flash = EffectData::FlashType;

namespace {

/// One effect set bound to a plain object with an image (the way a button binds its own).
class EffectSets : public uikit::UiKitTest {
protected:
    // The object is active and its image has a flash material before the set is bound to them. The
    // display is shared with the set, so a test can read the same origin that the tweens use.
    EffectSets() {
        object = Widget("Target");
        object->SetActive(true);
        image = object->GetComponent<Image>();
        GiveFlashMaterial(*image);
        display = std::make_shared<ZBDisplay>(object->GetTransform());
        display->Set(nullptr, {}, {}, ZBDisplay::KeepAngle, true);
        effects.Set(object->GetTransform(), display, EffectsMaterial{image, {}}, true);
    }
    Transform& T() { return object->GetTransform(); }

    SceneObject* object;
    Image* image;
    std::shared_ptr<ZBDisplay> display;
    Effects effects;
};

TEST_F(EffectSets, EveryTypeHasAnEntryAndNoneIsNoPreset) {
    EXPECT_EQ(EffectData::FlashList().Count(), 5u);
    EXPECT_EQ(EffectData::TweenList().Count(), 23u);
    EXPECT_EQ(EffectData::Flash(Flash::None), nullptr);
    EXPECT_EQ(EffectData::Tween(Pop::None), nullptr);
    // None is in the list as well, with an entry that holds no data. It counts towards the 23, and
    // looking it up gives null.
    for (auto& [type, data] : EffectData::TweenList())
        EXPECT_EQ(data.has_value(), type != Pop::None) << Str(type);
}

TEST_F(EffectSets, AReturnPresetAtTheOriginMovesButDoesNotScale) {
    effects.tweenExit = Pop::OffsetOut;
    effects.ApplyExit();
    EXPECT_TRUE(Tweens::IsTweening(effects.TweenTransformId()));  // the move starts even in place
    effects.tweenExit = Pop::PunchBack;                           // scale -1 is ignored on return
    T().SetLocalScale(1.3f);
    effects.ApplyExit();
    StepSeconds(0.15f);
    EXPECT_FLOAT_EQ(T().LocalScale().x, 1.f);
}

TEST_F(EffectSets, OffsetPresetsOnlyMoveFromTheOrigin) {
    T().SetLocalScale(1.4f);  // an earlier pop left it enlarged: the offset snaps the scale back
    effects.tweenEnter = Pop::OffsetUp;
    effects.ApplyEnter();
    EXPECT_FLOAT_EQ(T().LocalScale().x, 1.f);
    StepSeconds(0.45f);
    // The target is measured from the display's origin, not from wherever the object was when the
    // tween began.
    EXPECT_NEAR(T().LocalPosition().y, display->PosOrigin().y + 14, 1e-3f);
    effects.tweenExit = Pop::OffsetOut;
    effects.ApplyExit();
    StepSeconds(0.45f);
    EXPECT_NEAR(T().LocalPosition().y, display->PosOrigin().y, 1e-3f);
}

TEST_F(EffectSets, WithoutAReleasePresetThePressPopRunsToItsEnd) {
    effects.tweenDown = Pop::NormalPopL;
    effects.ApplyDown();
    // Two frames in, the pop is still on its way, so ApplyUp() has something it could wrongly
    // interrupt.
    Step(2);
    effects.ApplyUp();  // tweenUp is None: nothing stops the pop
    StepSeconds(0.3f);
    EXPECT_NEAR(T().LocalScale().x, 1.45f, 1e-3f);
}

TEST_F(EffectSets, AFlashStartsAtItsIntensityAndDecaysToNothing) {
    effects.flashDown = Flash::Fast;
    effects.ApplyDown();
    EXPECT_FLOAT_EQ(image->GetMaterial()->GetFloat("_FlashAmount"), 0.1f);
    StepSeconds(0.4f);
    EXPECT_FLOAT_EQ(image->GetMaterial()->GetFloat("_FlashAmount"), 0.f);
}

TEST_F(EffectSets, AMaterialWithoutTheFlashPropertyWarnsAtEveryFlashAndStillTweens) {
    // The material is swapped after the set was bound. The warning shows that the material is
    // looked up through the image at each flash and not kept from the binding.
    image->SetMaterial(Material("Plain"));
    effects.flashDown = Flash::Strong;
    effects.tweenDown = Pop::QuickPopM;
    effects.ApplyDown();
    effects.ApplyDown();
    EXPECT_EQ(h.Logs().Count(LogLevel::Warning), 2);
    EXPECT_TRUE(
        Logged(LogLevel::Warning, "Effects::Material of Target hasn't a _FlashAmount property"));
    EXPECT_TRUE(Tweens::IsTweening(effects.TweenTransformId()));
    EXPECT_FALSE(image->GetMaterial()->HasProperty("_FlashAmount"));
}

TEST_F(EffectSets, NothingHappensOnceItsObjectIsGone) {
    effects.tweenDown = Pop::QuickPopS;
    effects.flashDown = Flash::Strong;
    // The set is a member of the fixture and outlives its target here. Both Apply calls must
    // notice that and start no tween.
    h.GetWorld().Destroy(object);
    effects.ApplyDown();
    effects.ApplyExit();
    EXPECT_FALSE(Tweens::IsTweening(effects.TweenTransformId()));
    EXPECT_FALSE(Tweens::IsTweening(effects.TweenFlashId()));
}

}  // namespace
