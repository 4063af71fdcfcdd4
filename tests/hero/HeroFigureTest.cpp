// Hero figures: the cut and mix tables given once per wrapper, the fight idle by worn weapon, the
// equipment showcase and its return to the fight idle, and the menu figure's layer and order.

#include "HeroFixture.h"
#include "engine/skeleton/AnimationState.h"
#include "presentation/HeroBase.h"
#include "presentation/HeroDisplay.h"
#include "library/ZBAnimation.h"

using Hero::HeroBase;
using Hero::HeroDisplay;
using RUzevivur::ZBAnimation;

namespace {

// Makes a bare hero base or a complete menu figure on top of the hero model, and reads mixes and
// speeds from the animation wrapper.
struct HeroFigure : herotest::HeroModel {
    // The wrapper is created on its own. Bind takes it over, naming it after the base and making
    // it a child, as the first test checks.
    HeroBase* MakeBase(const char* name = "HeroBase") {
        auto* base = engine::SceneObject::Create(name)->AddComponent<HeroBase>();
        auto* anim = engine::SceneObject::Create("Wrapper")->AddComponent<ZBAnimation>();
        base->Bind(&xp, hub.get(), &hero, &skillStats, &equipStats, &equip, settings, &skin, anim);
        return base;
    }
    // The step after Init gives the figure a frame to build its skeleton, which the tests read
    // straight away.
    HeroDisplay* MakeDisplay() {
        HeroBase* base = MakeBase();
        auto* display = engine::SceneObject::Create("HeroFigure")->AddComponent<HeroDisplay>();
        display->Init(engine::Ref<HeroBase>(base));
        harness.Step();
        return display;
    }
    // Both lookups are dereferenced, so the names must exist in the skeleton. The table test
    // asserts HasAnim before it calls this.
    float Mix(ZBAnimation& a, const std::string& from, const std::string& to) {
        return a.AnimationState()->Data().GetMix(*a.GetAnimation(from), *a.GetAnimation(to));
    }
    float CurrentTimeScale(ZBAnimation& a) { return a.AnimationState()->GetCurrent(0)->TimeScale(); }
};

TEST_F(HeroFigure, SetUpTwiceGetsTheTablesOnce) {
    HeroBase* base = MakeBase();
    ZBAnimation* a = base->Anim();
    EXPECT_EQ(a->Owner().Name(), "ZBAnimation from HeroBase");
    EXPECT_EQ(a->GetTransform().Parent(), &base->GetTransform());
    a->SetFromResources("Hero", "fighters", HeroDisplay::SkeletonPath);
    ASSERT_TRUE(a->AnimationState());
    // The cut and the mix are overwritten with marker values after the first set-up. The table's
    // own mix for walk to playFlute is 0.05, so a 0.4 that survives the second set-up shows that
    // the tables were not applied again.
    a->AddCutRestriction("getHit", 0.3f);
    a->AnimationState()->Data().SetMix(*a->GetAnimation("walk"), *a->GetAnimation("playFlute"), 0.4f);
    a->SetFromComponent();
    EXPECT_FLOAT_EQ(a->CutRestrictions().at("getHit"), 0.3f) << "a second set-up does not reapply the cuts";
    EXPECT_FLOAT_EQ(Mix(*a, "walk", "playFlute"), 0.4f) << "nor the mixes";
}

TEST_F(HeroFigure, CutAndMixTables) {
    ZBAnimation* a = MakeBase()->Anim();
    a->SetFromResources("Hero", "fighters", HeroDisplay::SkeletonPath);
    const auto& cuts = a->CutRestrictions();
    struct Cut { const char* anim; float ratio; };
    for (Cut c : {Cut{"block_Sword", 0.7f}, Cut{"block_Default", 0.7f}, Cut{"dodgeBack", 0.65f},
                  Cut{"dodgeUp", 0.65f}, Cut{"blockDeflect", 1}, Cut{"trainCastDown", 0.5f}, Cut{"getHitWeak", 1}}) {
        // Must stop the test on a missing name, because at() would throw on the next line.
        ASSERT_TRUE(cuts.count(c.anim)) << c.anim;
        EXPECT_FLOAT_EQ(cuts.at(c.anim), c.ratio) << c.anim;
    }
    // Mixes have a direction: getHit to dodgeBack is 0.05 and the way back 0.1. A mix of 0
    // switches without blending.
    struct Row { const char* from; const char* to; float mix; };
    // Pairs that several rows set: the last row holds.
    for (Row r : {Row{"idle", "idleFight_Blunt", 0.5f}, Row{"idleFight_Blunt", "idle", 0.5f},
                  Row{"getHit", "dodgeBack", 0.05f}, Row{"dodgeBack", "getHit", 0.1f},
                  Row{"idleFight_Sword", "dodgeFront", 0}, Row{"dodgeFront", "idleFight_Sword", 0.1f},
                  Row{"dodgeUp", "dodgeDown", 0.08f}, Row{"attackThrowShowcase", "idleFight_Default", 0.05f},
                  Row{"block_Sword", "attackMeleeAlt_Spear", 0.1f}, Row{"walk", "playFlute", 0.05f},
                  Row{"getHit", "block360", 0}, Row{"walk", "getBlock", 0.02f}}) {
        ASSERT_TRUE(a->HasAnim(r.from) && a->HasAnim(r.to)) << r.from << " " << r.to;
        EXPECT_FLOAT_EQ(Mix(*a, r.from, r.to), r.mix) << r.from << " -> " << r.to;
    }
}

TEST_F(HeroFigure, DisplayIdlesInFightStanceOnTheUiLayer) {
    HeroDisplay* d = MakeDisplay();
    ZBAnimation* a = d->Anim();
    ASSERT_TRUE(a && a->SkelAnim());
    EXPECT_EQ(d->Base()->debugID, "heroDisplay");
    EXPECT_EQ(a->SortOrder(), 5);
    EXPECT_EQ(a->SkelAnim()->SortingLayerName(), "UI top");
    EXPECT_EQ(a->CurrAnimID(), "idleFight_Blunt") << "the default stick is a blunt weapon";
    EXPECT_FLOAT_EQ(CurrentTimeScale(*a), 0.8f);
    skin.SetAttachment("Weapon", "GreatIron");
    d->IdleFight();
    // The idle follows the worn weapon's part. The default stance stands in when the skeleton has
    // no idle for that part.
    EXPECT_EQ(a->CurrAnimID(), a->HasAnim("idleFight_Great") ? "idleFight_Great" : "idleFight_Default");
}

TEST_F(HeroFigure, ShowcaseReturnsToTheFightIdle) {
    HeroDisplay* d = MakeDisplay();
    ZBAnimation* a = d->Anim();
    for (const char* part : {"Bow", "Throw"}) {
        // Showing a bow or a throw hides the main weapon. The return to the fight idle has to
        // bring it back, and hides the throw again even when the bow was shown.
        d->PlayAnimEquip(part);
        EXPECT_EQ(a->CurrAnimID(), std::string(part) == "Bow" ? "attackBow" : "attackThrowShowcase");
        EXPECT_TRUE(skin.IsHidden("Weapon")) << part;
        // The limit ends the wait if the figure never returns to its idle.
        EXPECT_TRUE(harness.RunUntil([&] { return a->CurrAnimID().starts_with("idleFight"); }, 2000)) << part;
        EXPECT_FALSE(skin.IsHidden("Weapon")) << "main weapons shown again after " << part;
        EXPECT_TRUE(skin.IsHidden("Throw")) << part;
    }
    // The block idle takes its ending from the worn stick, a blunt weapon, and plays at double
    // speed.
    d->PlayAnimEquip("Shield");
    EXPECT_EQ(a->CurrAnimID(), "blockIdle_Blunt");
    EXPECT_FLOAT_EQ(CurrentTimeScale(*a), 2);
    EXPECT_TRUE(harness.RunUntil([&] { return a->CurrAnimID().starts_with("idleFight"); }, 2000));
    // Body has no showcase of its own and goes straight to the fight idle. The speed must be 0.8
    // again, not the 2 left from the shield.
    d->PlayAnimEquip("Body");
    EXPECT_EQ(a->CurrAnimID(), "idleFight_Blunt");
    EXPECT_FLOAT_EQ(CurrentTimeScale(*a), 0.8f);
}

}  // namespace
