// The allies' portraits in a fight: the equipped pet's and the hired mercenary's stand while their
// ally fights and not otherwise, in a corner of the screen where they cover nothing a player reads
// or clicks (the hero panel and its buttons, the wave counter, the fighters and their panels, the
// hero's portrait), at both window sizes; each goes when its ally falls, and the pet's shows the
// experience its kills bring.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "CombatScene.h"
#include "DrawnRect.h"
#include "combat/AllyPortraits.h"
#include "combat/CombatManager.h"
#include "combat/CombatUI.h"
#include "combat/FighterEnemy.h"
#include "combat/FighterMerc.h"
#include "combat/FighterPet.h"
#include "combat/FighterUI.h"
#include "combat/HeroUI.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "ids/DmgText.h"
#include "scenes/HeroAvatar.h"
#include "state/MercState.h"
#include "state/PetState.h"
#include "state/XpPet.h"
#include "ui/MercAvatar.h"
#include "ui/PetAvatar.h"
#include "ui/XpPetView.h"
#include "ui/ZBButton.h"

namespace {

using Combat::Fighter;
using RUzevivur::UI::AllyAvatar;

struct WindowSize {
    int width, height;
};

std::string Str(const engine::Rect& r) {
    std::ostringstream s;
    s << "x " << r.x << ".." << r.XMax() << ", y " << r.y << ".." << r.YMax();
    return s.str();
}

std::optional<engine::Rect> Intersect(const engine::Rect& a, const engine::Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.XMax(), b.XMax()), y1 = std::min(a.YMax(), b.YMax());
    if (x1 <= x0 || y1 <= y0) return std::nullopt;
    return engine::Rect{x0, y0, x1 - x0, y1 - y0};
}

void Add(std::optional<engine::Rect>& sum, const engine::Rect& r) {
    if (!sum) {
        sum = r;
        return;
    }
    const float x0 = std::min(sum->x, r.x), y0 = std::min(sum->y, r.y);
    sum = engine::Rect{x0, y0, std::max(sum->XMax(), r.XMax()) - x0, std::max(sum->YMax(), r.YMax()) - y0};
}

/// What a screen element shows, in window pixels: its shown pictures and figures, each cut by the
/// masks above it (those of `root` and of its parents); none when nothing of it shows.
std::optional<engine::Rect> Shown(engine::SceneObject& root, engine::Canvas& canvas) {
    std::optional<engine::Rect> clip;
    for (engine::SceneObject* o = &root; o; o = o->Parent())
        if (auto* mask = o->GetComponent<engine::RectMask>(); mask && mask->Enabled())
            if (auto* rt = o->GetComponent<engine::RectTransform>()) {
                const engine::Rect r = canvas.ScreenRectOf(*rt);
                clip = clip ? Intersect(*clip, r).value_or(engine::Rect{}) : r;
            }
    std::optional<engine::Rect> sum;
    std::function<void(engine::SceneObject&, std::optional<engine::Rect>)> visit =
        [&](engine::SceneObject& o, std::optional<engine::Rect> within) {
            if (!o.ActiveInHierarchy()) return;
            if (&o != &root)
                if (auto* mask = o.GetComponent<engine::RectMask>(); mask && mask->Enabled())
                    if (auto* rt = o.GetComponent<engine::RectTransform>()) {
                        const engine::Rect r = canvas.ScreenRectOf(*rt);
                        within = within ? Intersect(*within, r).value_or(engine::Rect{}) : r;
                    }
            std::optional<engine::Rect> drawn;
            if (auto* image = o.GetComponent<engine::Image>();
                image && image->IsActiveAndEnabled() && image->GetSprite() && image->GetColor().a > 0.01f)
                drawn = canvas.ScreenRectOf(image->GetRectTransform());
            if (auto* figure = o.GetComponent<engine::ScreenSkeleton>(); figure && figure->IsActiveAndEnabled()) {
                const engine::Rect r = gametest::DrawnRect(o, *engine::Camera::Main(),
                                                           [](engine::SceneObject&) { return true; });
                if (r.width > 0) drawn = r;
            }
            if (drawn) {
                if (within) drawn = Intersect(*drawn, *within);
                if (drawn) Add(sum, *drawn);
            }
            for (size_t i = 0; i < o.ChildCount(); ++i) visit(*o.Child(i), within);
        };
    visit(root, clip);
    return sum;
}

class AllyPortraitsInAFight : public combattest::CombatScene, public ::testing::WithParamInterface<WindowSize> {
protected:
    AllyPortraitsInAFight() {
        H().Platform().SetScreenSize(GetParam().width, GetParam().height);
        AllowLogs();
    }

    /// A fight of three enemies with these allies, its wave's turns begun (and held).
    void Begin(bool pet, bool merc) {
        auto* pets = State<Pet::PetState>();
        auto* mercs = State<Merc::MercState>();
        pets->SetEquipped(NpcId::None);
        mercs->DebugReset(true);
        if (pet) {
            pets->Catch(NpcId::Turtle, 400);
            pets->SetEquipped(NpcId::Turtle);
        }
        if (merc) {
            mercs->Get(NpcId::VizeMerc1).SetUnlocked(true);
            mercs->Hire(NpcId::VizeMerc1, 5);
        }
        ASSERT_TRUE(Fight({"GoblinSword", "BatBlack", "GoblinSword"})) << "the wave starts";
        Seconds(1);  // the fighters have walked in
        corner = W().FindObjectOfType<Combat::AllyPortraits>();
        ASSERT_NE(corner, nullptr);
        ASSERT_NE(corner->PetPortrait(), nullptr);
        ASSERT_NE(corner->MercPortrait(), nullptr);
    }
    static bool Stands(const AllyAvatar* a) { return a && a->Owner().ActiveInHierarchy() && a->Enabled(); }
    engine::Canvas& Canvas() { return *corner->Owner().GetComponentInParent<engine::Canvas>(); }
    Combat::CombatManager& Manager() { return *Scene().Resolve<engine::Ref<Combat::CombatManager>>().Get(); }

    /// Everything of the fight's screen that a portrait must leave uncovered, named, in pixels.
    std::vector<std::pair<std::string, engine::Rect>> Readables() {
        std::vector<std::pair<std::string, engine::Rect>> out;
        engine::Canvas& canvas = Canvas();
        Combat::CombatUI* screen = Main()->ui.Get();
        Combat::HeroUI* panel = screen ? screen->HeroUI() : nullptr;
        if (!panel) return out;
        out.emplace_back("the hero panel", canvas.ScreenRectOf(*panel->Owner().GetComponent<engine::RectTransform>()));
        // Every button of the panel, also those the hero has not been offered yet: their places
        // are kept for them.
        for (auto* button : panel->Owner().GetComponentsInChildren<RUzevivur::UI::ZBButton>(true))
            out.emplace_back("the panel's button " + button->Owner().Name(),
                             canvas.ScreenRectOf(*button->Owner().GetComponent<engine::RectTransform>()));
        if (engine::SceneObject* waves = screen->Owner().FindChild("WaveView", true))
            if (auto r = Shown(*waves, canvas)) out.emplace_back("the wave counter", *r);
        if (Hero::HeroAvatar* hero = screen->heroAvatar.Get())
            if (auto r = Shown(hero->Owner(), canvas)) out.emplace_back("the hero's portrait", *r);
        auto fighter = [&](const Fighter* f) {
            if (!f) return;
            const engine::Rect drawn = gametest::DrawnRect(f->Owner(), *engine::Camera::Main());
            if (drawn.width > 0) out.emplace_back("the figure of " + f->ToString(), drawn);
            if (Combat::FighterUI* ui = f->UI(); ui && ui->Owner().ActiveInHierarchy())
                out.emplace_back("the panel of " + f->ToString(),
                                 canvas.ScreenRectOf(*ui->Owner().GetComponent<engine::RectTransform>()));
        };
        for (const auto& f : Manager().Allies()) fighter(f.Get());
        for (const auto& f : Manager().Enemies()) fighter(f.Get());
        return out;
    }

    Combat::AllyPortraits* corner = nullptr;
};

struct Allies {
    bool pet, merc;
};

// Each set of allies in its own fight: a portrait per ally who fights and none for one who does
// not; those shown stand side by side (the mercenary's makes room for the pet's) and cover nothing.
TEST_P(AllyPortraitsInAFight, StandForTheAlliesWhoFightAndCoverNothing) {
    for (const Allies allies : {Allies{true, true}, Allies{true, false}, Allies{false, true}, Allies{false, false}}) {
        SCOPED_TRACE(std::string(allies.pet ? "a pet" : "no pet") + (allies.merc ? ", a mercenary" : ", no mercenary"));
        Begin(allies.pet, allies.merc);
        AllyAvatar* pet = corner->PetPortrait();
        AllyAvatar* merc = corner->MercPortrait();
        EXPECT_EQ(Stands(pet), allies.pet);
        EXPECT_EQ(Stands(merc), allies.merc);
        if (allies.merc) {
            EXPECT_EQ(merc->Rect()->AnchoredPosition().x, allies.pet ? AllyAvatar::PosX2 : AllyAvatar::PosX1);
        }
        const auto readables = Readables();
        ASSERT_GT(readables.size(), 12u) << "the panel, its buttons, the wave counter and the fighters are found";
        for (AllyAvatar* portrait : {pet, merc}) {
            if (!Stands(portrait)) continue;
            const std::optional<engine::Rect> shown = Shown(portrait->Owner(), Canvas());
            ASSERT_TRUE(shown) << portrait->Owner().Name() << " shows nothing";
            // The whole portrait is on the screen.
            EXPECT_GE(shown->x, 0);
            EXPECT_GE(shown->y, 0);
            EXPECT_LE(shown->XMax(), static_cast<float>(GetParam().width));
            EXPECT_LE(shown->YMax(), static_cast<float>(GetParam().height));
            for (const auto& [what, where] : readables)
                EXPECT_FALSE(shown->Overlaps(where))
                    << portrait->Owner().Name() << " (" << Str(*shown) << ") covers " << what << " (" << Str(where) << ")";
        }
    }
}

// The portraits follow the live allies: the pet's shows the experience of each kill, and each goes
// when its ally falls (the other stays).
TEST_P(AllyPortraitsInAFight, FollowTheLiveAllies) {
    Begin(true, true);
    auto* pet = dynamic_cast<Pet::PetAvatar*>(corner->PetPortrait());
    AllyAvatar* merc = corner->MercPortrait();
    ASSERT_NE(pet, nullptr);
    ASSERT_NE(pet->XpView(), nullptr);
    ASSERT_NE(pet->XpView()->XpBar(), nullptr);
    auto* xp = C().Resolve<resources::XpPet*>();
    const float before = xp->Value();
    const float barBefore = pet->XpView()->XpBar()->Curr();

    Combat::FighterEnemy* enemy = Manager().Enemies()[0].Get();
    ASSERT_NE(enemy, nullptr);
    enemy->GetDamage(enemy->HealthPool().Max() * 10, Combat::DmgText::Normal);
    Seconds(1);
    EXPECT_GT(xp->Value(), before) << "the pet gains the kill's experience";
    EXPECT_NE(pet->XpView()->XpBar()->Curr(), barBefore) << "and its portrait shows it";

    auto* petFighter = Scene().Resolve<engine::Ref<Combat::FighterPet>>().Get();
    auto* mercFighter = Scene().Resolve<engine::Ref<Combat::FighterMerc>>().Get();
    ASSERT_NE(petFighter, nullptr);
    ASSERT_NE(mercFighter, nullptr);
    petFighter->GetDamage(petFighter->HealthPool().Max() * 10, Combat::DmgText::Normal);
    Seconds(1);
    EXPECT_FALSE(Stands(pet)) << "the fallen pet's portrait goes";
    EXPECT_EQ(pet->Rect()->AnchoredPosition().y, -AllyAvatar::PosY);
    EXPECT_FALSE(Shown(pet->Owner(), Canvas())) << "below its corner's edge nothing of it shows";
    EXPECT_TRUE(Stands(merc)) << "the mercenary fights on";

    mercFighter->GetDamage(mercFighter->HealthPool().Max() * 10, Combat::DmgText::Normal);
    Seconds(1);
    EXPECT_FALSE(Stands(merc));
    // The fallen allies' objects go at the end of the scene; the corner outlives its fighters.
    W().Destroy(&petFighter->Owner());
    Step();
    Step();
    EXPECT_FALSE(Stands(pet));
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, AllyPortraitsInAFight,
                         ::testing::Values(WindowSize{1280, 720}, WindowSize{1920, 1080}),
                         [](const ::testing::TestParamInfo<WindowSize>& size) {
                             return std::to_string(size.param.width) + "x" + std::to_string(size.param.height);
                         });

}  // namespace
