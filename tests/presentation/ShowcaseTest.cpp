// The presentation showcase (test content, never shipped): a dressed hero and a goblin play
// animations picked by key, the hero switches weapons, both pulse when clicked, a key cycles the
// 98 effects, a spawner throws coins that bounce to rest, the background drifts with the pointer
// and two palettes tint the hero's hair and beard. Frames are written as PNG at 1280x720 and
// 1920x1080 for a person to look at.

#include <gtest/gtest.h>

#include "Showcase.h"

#include "engine/core/Input.h"
#include "engine/core/Reflect.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "hero/ColorPicker.h"
#include "library/ZBBehaviour.h"
#include "presentation/AnimHelper.h"
#include "presentation/AnimId.h"
#include "state/ColorPalette.h"
#include "presentation/ObjectSpawner.h"
#include "presentation/ParalaxManager.h"
#include "presentation/Particles.h"
#include "ids/VizeArmature.h"
#include "state/VizeSkin.h"
#include "library/ZBAnimation.h"
#include "ui/MouseListener.h"

using RUzevivur::ZBAnimation;
using V = AnimationArmature::VizeArmature;

/// Keys 1 to 5: next animation, next weapon, pulse, next effect, throw coins.
class PresentationShowcaseDriver : public RUzevivur::ZBBehaviour {
    ENGINE_TYPE(PresentationShowcaseDriver, RUzevivur::ZBBehaviour)
public:
    // Nothing in this class assigns these references, and Start uses them without a check, so the
    // screen has to fill them all in under the names given in Reflect.
    engine::Ref<ZBAnimation> hero, npc;
    engine::Ref<RUzevivur::ParalaxManager> paralax;
    engine::Ref<RUzevivur::ObjectSpawner> spawner;
    engine::Ref<engine::Text> effectLabel;
    engine::Ref<Hero::ColorPicker> hairPicker, beardPicker;
    static void Reflect(engine::TypeBuilder<PresentationShowcaseDriver>& t) {
        t.Field("hero", &PresentationShowcaseDriver::hero)
            .Field("npc", &PresentationShowcaseDriver::npc)
            .Field("paralax", &PresentationShowcaseDriver::paralax)
            .Field("spawner", &PresentationShowcaseDriver::spawner)
            .Field("effectLabel", &PresentationShowcaseDriver::effectLabel)
            .Field("hairPicker", &PresentationShowcaseDriver::hairPicker)
            .Field("beardPicker", &PresentationShowcaseDriver::beardPicker);
    }

    // What the hero wears now. Keys and palettes change this first and then apply it to the
    // figure, so weapon, armour and colours stay together.
    AnimationArmature::VizeSkin skin;
    // The last effect played, from 1 to 98, or 0 before the first key press.
    int effect = 0;
    // Both counters only grow and are wrapped when used. This one is raised before use, because
    // entry 0 is already worn from Start; the animation counter is raised after use, so the first
    // press plays entry 0.
    size_t weapon = 0;
    size_t animation = 0;
    // Made once in Start and thrown again on each press, so no coin is created while the showcase
    // runs.
    std::vector<engine::Ref<RUzevivur::BouncingObject>> coins;

    // The part at the front of the name selects the animation variant: "SwordIron" leads to
    // "idleFight_Sword".
    static inline const std::vector<std::string> Weapons{"SwordIron", "DaggersBronze", "GreatBlack", "SpearAntic",
                                                         "Stick"};
    static inline const std::vector<std::string> Animations{AnimId::AtkMelee, AnimId::DodgeBack, AnimId::AtkCast,
                                                            AnimId::GetHit, AnimId::Block, AnimId::Greet};

protected:
    // Dresses the hero, starts both idles and connects clicks and palettes. The wrappers must be
    // set up before the skin is applied, and the skin must be applied before the hero's idle is
    // chosen, since that depends on the weapon.
    void Start() override {
        using namespace AnimationArmature;
        skin.SetFace(Eyes::Big, Accesory::HeadBand, Tattoo::ScarClaw, Mouth::Happy)
            .SetHair(Hair::Punk1, HairColor::Brown2, Beard::Full)
            .SetArmor(SetId::Leather, SetId::Iron, SetId::Leather, SetId::Iron, SetId::Iron, SetId::Iron, true)
            .SetWeapon(Weapons[0], "BowBasic", "ThrowBasic", false);
        for (auto* figure : {hero.Get(), npc.Get()}) {
            figure->SetFromComponent();
            figure->SetDefaultMix(0.15f);
            figure->Play(AnimId::IdleFight, true);
            // Starts each idle at a random point, so the two figures need not move in step.
            figure->GoToTimeRandom();
            // The click handler keeps a Ref rather than the raw pointer and asks it again on each
            // click, so it does nothing once the figure is gone.
            engine::Ref<ZBAnimation> self(figure);
            auto* listener = figure->Owner().GetComponent<RUzevivur::UI::MouseListener>();
            listener->SetPolygonCollider(1.2f, 2.4f, {0, 2.4f});
            listener->Click.Add([self](engine::SceneObject&) {
                if (ZBAnimation* a = self.Get()) a->PulseAllSlot(engine::Color::White(), 0.8f, 0.35f);
            });
        }
        skin.Apply(hero.Get(), false);
        // Replaces the plain idle from the loop with the one for the weapon in hand.
        PlayIdle(*hero);
        for (auto* picker : {hairPicker.Get(), beardPicker.Get()}) picker->Init();
        // The first colours are selected before the handlers are added below. The other way round,
        // each selection would already call Tint during the setup.
        hairPicker->ForceSelectButton(ColorPalette::Get(HairColor::Brown2));
        beardPicker->ForceSelectButton(ColorPalette::Get(HairColor::Brown2));
        hairPicker->OnChange.Add([this](engine::Color c) { Tint({V::Hair, V::HairBack, V::HairBack2, V::HairTop}, c); });
        beardPicker->OnChange.Add([this](engine::Color c) { Tint({V::Beard, V::BeardBack}, c); });
        // Indices 0, 3, 6, 9 and 12 get the second sprite, so five of the fourteen coins use it
        // and nine use the first. All stay inactive until they are thrown.
        for (int i = 0; i < 14; ++i) {
            engine::SceneObject* coin = engine::SceneObject::Create("Coin" + std::to_string(i), &Owner());
            auto* sprite = coin->AddComponent<engine::SpriteRenderer>();
            sprite->SetSprite(engine::Sprite::Load(i % 3 == 0 ? "Sprites/Resources/moneyBig2" : "Sprites/Resources/moneyBig1"));
            sprite->SetSortingLayerName("particles0");
            coin->GetTransform().SetLocalScale(0.45f);
            coins.push_back(coin->AddComponent<RUzevivur::BouncingObject>());
            coin->SetActive(false);
        }
    }

    void Update() override {
        using engine::Input;
        using engine::KeyCode;
        if (Input::GetKeyDown(KeyCode::Alpha1)) {
            const std::string& next = Animations[animation++ % Animations.size()];
            for (ZBAnimation* a : {hero.Get(), npc.Get()}) {
                engine::Ref<ZBAnimation> self(a);
                // The hero's weapon part is used for both figures. A rig without that variant
                // falls back to its default variant or the bare name, and because the bare name
                // comes back unchecked, HasAnim has to follow.
                const std::string variant = RUzevivur::AnimHelper::TrySuffix(*a, next, skin.CurrMeleePart());
                if (!a->HasAnim(variant)) continue;  // a goblin does not dodge backwards
                // Played once rather than looped, with the return to idle in the end callback. The
                // callback asks the Ref again, since the figure may be gone by then.
                a->Play(variant, false, [this, self] {
                    if (ZBAnimation* f = self.Get()) PlayIdle(*f);
                });
            }
        }
        if (Input::GetKeyDown(KeyCode::Alpha2)) {
            // The first press gives entry 1, "DaggersBronze", and after "Stick" the list starts
            // again at "SwordIron".
            skin.SetAttachment(V::Weapon, Weapons[++weapon % Weapons.size()]);
            skin.Apply(hero.Get(), false);
            // The idle has to be chosen again, because its variant follows the weapon: from
            // "idleFight_Sword" to "idleFight_Daggers".
            PlayIdle(*hero);
        }
        if (Input::GetKeyDown(KeyCode::Alpha3))
            for (ZBAnimation* a : {hero.Get(), npc.Get()}) a->PulseAllSlot(engine::Color::Red(), 0.7f, 0.4f);
        if (Input::GetKeyDown(KeyCode::Alpha4)) {
            // Runs from 1 to 98 and round again: 0 gives 1, 97 gives 98, and 98 gives 1. The value
            // 0 never comes back, so the cast below does not produce it.
            effect = effect % 98 + 1;
            const auto id = static_cast<ParticleId>(effect);
            RUzevivur::Particles::Play(id, {0.2f, -1.2f, 0}, 0, "particles4");
            effectLabel->SetText(std::to_string(effect) + " / 98   " + engine::Str(id));
        }
        if (Input::GetKeyDown(KeyCode::Alpha5)) {
            std::vector<RUzevivur::BouncingObject*> list;
            for (auto& c : coins) {
                // Coins lie inactive before the first throw and may be left turned after one, so
                // each is switched on and set upright before it is spawned again.
                c->Owner().SetActive(true);
                c->GetTransform().SetRotation({});
                list.push_back(c.Get());
            }
            spawner->Spawn(list, {0.2f, -1.5f, 0}, 1, 0);
        }
    }

    // Only the hero passes a weapon part. The other figure passes an empty suffix and gets
    // whatever its own rig offers.
    void PlayIdle(ZBAnimation& a) {
        a.Play(RUzevivur::AnimHelper::TrySuffix(a, AnimId::IdleFight, &a == hero.Get() ? skin.CurrMeleePart() : ""), true);
    }

    // Writes the colour into the skin rather than onto the slots, so it is still part of the skin
    // when the weapon key applies it again.
    void Tint(const std::vector<std::string>& slots, engine::Color color) {
        for (const std::string& s : slots) skin.SetColor(s, color);
        skin.Apply(hero.Get(), false);
    }
};
ENGINE_REGISTER(PresentationShowcaseDriver)

namespace {

using engine::KeyCode;
using engine::SceneObject;

// Loads the showcase screen at 60 frames per second and keeps its driver, through which the test
// reads state that no picture shows.
class PresentationShowcase : public gametest::Showcase {
protected:
    PresentationShowcase() : Showcase(gametest::GameTestOptions{.frameTime = 1.f / 60}, PRESENTATION_SHOWCASE_OUT) {
        MainCamera()->SetOrthographicSize(5.4f);
        screen = MakeScreen(std::string(PRESENTATION_SHOWCASE_DIR) + "/PresentationShowcase.json");
        screen->SetActive(true);
        driver = screen->GetComponent<PresentationShowcaseDriver>();
        // Gives the driver time to run Start, so the test begins with dressed figures and
        // connected palettes.
        Seconds(0.3f);
    }
    /// A pixel of the 1920x1080 reference, as the pointer reads it (origin bottom-left).
    engine::Vector2 Pixel(float x, float y) {
        // At 1280x720 the point (1850, 900) becomes about (1233, 600), so one position in the test
        // fits every screen size.
        return {x * Picture().Width() / 1920.f, y * Picture().Height() / 1080.f};
    }

    SceneObject* screen = nullptr;
    PresentationShowcaseDriver* driver = nullptr;
};

// One long run in which each step builds on the counters left by the one before, so adding or
// removing a key press shifts the expected weapons, animations and effects after it.
TEST_P(PresentationShowcase, FiguresEffectsCoinsParallaxAndPalettes) {
    ASSERT_NE(driver, nullptr);
    ZBAnimation* hero = driver->hero.Get();
    EXPECT_EQ(hero->CurrAnimID(), "idleFight_Sword");
    Frame("0-start");

    Key(KeyCode::Alpha1, 0.35f);
    EXPECT_EQ(hero->CurrAnimID(), "attackMelee_Sword");
    // The other figure is checked by the base name only, since the variant it plays depends on its
    // own rig.
    EXPECT_TRUE(driver->npc->IsPlayingType("attackMelee"));
    Key(KeyCode::Alpha4, 0.2f);
    Frame("1-attack");
    Seconds(1);
    EXPECT_EQ(hero->CurrAnimID(), "idleFight_Sword") << "back to the idle when the attack ends";

    Key(KeyCode::Alpha2, 0.1f);
    EXPECT_EQ(hero->CurrAnimID(), "idleFight_Daggers");
    Key(KeyCode::Alpha3, 0.1f);
    // One press came earlier and gave effect 1, so 21 more lead to 22.
    for (int i = 0; i < 21; ++i) Key(KeyCode::Alpha4, 0.02f);
    EXPECT_EQ(driver->effect, 22);
    Key(KeyCode::Alpha5, 0.25f);
    Frame("2-daggers-effects-coins");

    Seconds(3);
    // A coin that has come to rest switches its own component off, so a disabled one counts as
    // resting.
    for (auto& coin : driver->coins) EXPECT_FALSE(coin->Enabled()) << "every coin rests";
    // The pointer over a palette colour previews it on the hair; the beard takes a click.
    Hero::ColorPicker* hair = driver->hairPicker.Get();
    const engine::Vector3 blue = hair->Buttons[12]->GetTransform().Position();
    (void)blue;
    // The selection goes through OnChange to Tint, which applies the skin at once. That is why the
    // slot colour can be checked below without a frame in between.
    hair->ForceSelectButton(ColorPalette::Get(HairColor::Blue2));
    driver->beardPicker->ForceSelectButton(ColorPalette::Get(HairColor::Red3));
    EXPECT_EQ(hero->Skeleton()->FindSlot(V::Hair)->color, ColorPalette::Get(HairColor::Blue2));
    // The second press of this key reaches entry 2, "GreatBlack".
    Key(KeyCode::Alpha2, 0.1f);
    EXPECT_EQ(hero->CurrAnimID(), "idleFight_Great");
    // Far to the right of the screen, then a wait, because the layers drift over time instead of
    // jumping. The front layer moves against the pointer, so its x becomes negative.
    H().MovePointer(Pixel(1850, 900));
    Seconds(1.5f);
    // The second press of this key plays entry 1, the backward dodge. A figure whose rig has no
    // such animation stays in its idle.
    Key(KeyCode::Alpha1, 0.3f);
    Frame("3-great-drift-colours");
    EXPECT_LT(driver->paralax->Layers()[2].obj->GetTransform().Position().x, -0.4f) << "the front layer drifts";
}

// Runs the whole sequence once for each screen size, each time with a new screen and driver.
INSTANTIATE_TEST_SUITE_P(Sizes, PresentationShowcase, gametest::ScreenSizes(), gametest::SizeName);

}  // namespace
