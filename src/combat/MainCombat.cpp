/*
 * Wires the fight scene together and plays its opening. CombatInstaller fills the container, from
 * which MainCombat::Init receives its parts; Start then creates the "Fighters" object, hands it to
 * the CombatManager with the screen and the loot, and builds the background from the stage data.
 * The ActionView keeps that background, and Background() reads it back from there. UIActionInstant
 * turns presses of the bow, block and dodge buttons into calls on MainCombat, which forwards them
 * to the manager.
 */
#include "combat/MainCombat.h"

#include <utility>

#include "combat/ActionDataHero.h"
#include "combat/ActionView.h"
#include "combat/BattleRunner.h"
#include "combat/CombatBindings.h"
#include "combat/CombatLoot.h"
#include "combat/CombatManager.h"
#include "state/CombatSettings.h"
#include "combat/CombatUI.h"
#include "combat/FighterHero.h"
#include "combat/HeroController.h"
#include "ids/StatusId.h"
#include "library/Pool.h"
#include "library/StatusIcon.h"
#include "library/StatusManager.h"
#include "ui/TextPop.h"
#include "combat/PetCatchManager.h"
#include "engine/core/Random.h"
#include "engine/core/Reflect.h"
#include "engine/core/RunState.h"
#include "engine/core/Resources.h"
#include "engine/di/DiContainer.h"
#include "engine/di/Injection.h"
#include "engine/render/Camera.h"
#include "library/ZBExtCameraOrtho.h"
#include "state/StageDataStru.h"
#include "presentation/Ambient.h"
#include "library/CameraShake.h"
#include "presentation/ParalaxManager.h"
#include "ui/UIAnimation.h"
#include "ui/ZBButton.h"

ENGINE_REGISTER(Combat::CombatInstaller)
ENGINE_REGISTER(Combat::MainCombat)
ENGINE_INJECT(Combat::MainCombat)
ENGINE_REGISTER(Combat::UIActionInstant)

namespace Combat {

namespace {
// The stage the next combat scene fights (developer builds), used once.
engine::RunVar<std::string> devStage;
}  // namespace

void CombatInstaller::InstallBindings(engine::DiContainer& c) {
    c.Bind<PetCatchManager>().FromNewComponentOnNewObject().AsSingle();
    // The fight's own rows (manager, target controller, allies, executors, enemy factory, texts,
    // status icons, target marker), then the hero's and the visuals.
    BindFight(c);
    BindHero(c);
    // A transient row gives each requester a status manager of its own, while the AsSingle rows
    // share one object across the container.
    c.Bind<RUzevivur::StatusManager<StatusId>>().AsTransient();
    c.Bind<ActionView>().FromNewComponentOnNewObject().AsSingle();
    c.Bind<RUzevivur::Pool<RUzevivur::TextPop>>().AsSingle();
    c.Bind<RUzevivur::StatusIconManager>().FromTemplate("Combat/UI/StatusIconManager").AsTransient();
}

void MainCombat::Reflect(engine::TypeBuilder<MainCombat>& t) {
    t.Field("backgrounds", &MainCombat::backgrounds).Field("ui", &MainCombat::ui).Field("loot", &MainCombat::loot);
}

void MainCombat::Init(engine::Ref<CombatSettings> settings, engine::Ref<CombatManager> combatManager,
                      engine::Ref<PetCatchManager> petCatchManager, std::shared_ptr<ActionDataHero> actionDataHero,
                      engine::Ref<ActionView> actionFx) {
    settings_ = settings;
    combatManager_ = combatManager;
    actionFx_ = actionFx;
    if (CombatUI* screen = ui.Get()) screen->Owner().SetActive(true);
    if (PetCatchManager* catcher = petCatchManager.Get()) catcher->SetUI(ui.Get());
    if (actionDataHero) actionDataHero->UpdateValue();
}

float MainCombat::OpeningDuration() const {
    const CombatSettings* s = settings_.Get();
    // Adds up the phases of the opening: a spawn delay of 1, a spawn of 0.5 and a start delay of
    // 0.4 give 1 + 0.6 + 0.5 + 0.4 = 2.5. Without settings only the fixed 0.6 remains.
    return s ? s->SpawnDelay() + 0.6f + s->SpawnDuration() + s->CombatStartDelay() : 0.6f;
}

// Null until setBackground has given the view a background.
RUzevivur::ParalaxManager* MainCombat::Background() const { return actionFx_ ? actionFx_->Background() : nullptr; }

engine::Transform* MainCombat::Fighters() const { return fighters_ ? &fighters_->GetTransform() : nullptr; }

void MainCombat::Start() {
    MainBase::Start();
    if (bootedFrom() != ScenesId::None) return;  // the boot chain is leaving: back here later

    // Has to come before the manager is set up and asked for its stage, so that a stage chosen for
    // development is the one they see.
    applyDevStage();
    engine::SceneObject* container = engine::SceneObject::Create("Fighters", &Owner());
    // A plain behaviour is enough: setBackground needs a component on this object to add it to a
    // background layer.
    container->AddComponent<RUzevivur::ZBBehaviour>();
    fighters_ = container;
    CombatManager* manager = combatManager_.Get();
    if (manager) manager->Set(&container->GetTransform(), ui.Get(), loot.Get());
    const Map::StageDataStru* stage = manager ? manager->CurrStageData() : nullptr;
    if (stage) Ambient::Play(stage->Environment());
    setBackground();

    // Camera move and background scroll share this duration, so both come to rest together.
    const float d = OpeningDuration();
    // The opening's draws are cosmetic: the fight's own draws stay those of the battle runner.
    ZBExtCameraOrtho::Focus(engine::Camera::Main(), {0, 0}, 5.4f, d,
                                       engine::Random::CosmeticRange(4.f, 5.f), engine::Ease::InOutSine);
    if (RUzevivur::ParalaxManager* bg = Background()) {
        // One of the four directions is drawn, so the layers slide in from a different side from
        // fight to fight.
        static constexpr engine::Vector2 directions[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        bg->ScrollAllToOrigin(directions[engine::Random::CosmeticRange(0, 4)], d, RUzevivur::UI::UIAnimation::EaseSmooth());
    }
}

void MainCombat::setBackground() {
    CombatManager* manager = combatManager_.Get();
    const Map::StageDataStru* stage = manager ? manager->CurrStageData() : nullptr;
    if (!stage) return;
    const std::string env(engine::Str(stage->Environment()));
    for (engine::Template* tpl : backgrounds) {
        if (!tpl) continue;
        const std::string& path = tpl->ResourcePath();
        // Compares only the last part of the resource path with the environment's name:
        // "a/b/Forest" matches Forest. A path without a slash is compared whole, because npos + 1
        // wraps to 0.
        if (path.substr(path.find_last_of('/') + 1) != env) continue;
        engine::SceneObject* o = engine::Instantiate(*tpl, engine::Vector3{0, 0, 0});
        if (!o) continue;
        auto* bg = o->GetComponent<RUzevivur::ParalaxManager>();
        if (!bg) continue;
        if (ActionView* fx = actionFx_.Get()) fx->SetBackground(bg);
        if (engine::Transform* flip = bg->Flip()) {
            engine::Vector3 scale = flip->LocalScale();
            // The horizontal scale is set to 1 or -1, not multiplied, so a width scale stored in
            // the template is replaced; the other axes keep theirs.
            scale.x = stage->FlipEnvironment() ? -1.f : 1.f;
            flip->SetLocalScale(scale);
        }
        // The fighters join with the ground's own move ratio, so they travel with the ground while
        // the background scrolls. This needs fighters_ to exist, which is why Start creates it
        // before calling setBackground.
        if (RUzevivur::ParalaxManager::LayerData* ground = bg->GetLayer("Ground"))
            if (fighters_) bg->AddLayers(ground->moveRatio, fighters_->GetComponent<RUzevivur::ZBBehaviour>());
    }
}

void MainCombat::SetDevStage(std::string stage) { devStage = std::move(stage); }

void MainCombat::applyDevStage() {
    if (devStage->empty()) return;
    // Takes the name and empties the variable in one step, so the next combat scene does not get
    // this stage again.
    const std::string stage = std::exchange(devStage.Value(), {});
    BattleRunner::ChooseStage(engine::ProjectContext::Get().Container(), stage, 1, "MainCombat:: --stage ");
}

void MainCombat::OnAttackBow() {
    if (CombatManager* m = combatManager_.Get()) m->OnAttackBow();
}
void MainCombat::OnAtackBlock(bool atk) {
    if (CombatManager* m = combatManager_.Get()) m->OnAttackBlock(atk);
}
void MainCombat::OnAttackDoge() {
    if (CombatManager* m = combatManager_.Get()) m->OnAttackDoge();
}

void UIActionInstant::Reflect(engine::TypeBuilder<UIActionInstant>& t) { t.Field("_combatMgr", &UIActionInstant::_combatMgr); }
// The scene object's name decides which handlers the button gets; under another name, or without a
// ZBButton beside it, the component binds nothing.
void UIActionInstant::Start() {
    auto* button = Owner().GetComponent<RUzevivur::UI::ZBButton>();
    if (!button) return;
    const std::string& name = Owner().Name();
    if (name == "AtkBow") {
        button->Clicked.Add(this, [this](RUzevivur::UI::ZBButton*) { OnAttackBow(); });
    } else if (name == "Block") {
        // Block needs two events: Clicked raises the held flag and Released lowers it again. Bow
        // and dodge act once per click.
        button->Clicked.Add(this, [this](RUzevivur::UI::ZBButton*) { OnAttackBlock(); });
        button->Released.Add(this, [this](RUzevivur::UI::ZBButton*) { OnExitBlock(); });
    } else if (name == "Dodge") {
        button->Clicked.Add(this, [this](RUzevivur::UI::ZBButton*) { OnAttackDoge(); });
    }
}

// Like the three handlers below, it drops the press when _combatMgr points to nothing.
void UIActionInstant::OnAttackBow() {
    if (MainCombat* m = _combatMgr.Get()) m->OnAttackBow();
}
void UIActionInstant::OnAttackBlock() {
    if (MainCombat* m = _combatMgr.Get()) m->OnAtackBlock(true);
}
void UIActionInstant::OnExitBlock() {
    if (MainCombat* m = _combatMgr.Get()) m->OnAtackBlock(false);
}
void UIActionInstant::OnAttackDoge() {
    if (MainCombat* m = _combatMgr.Get()) m->OnAttackDoge();
}

}  // namespace Combat
