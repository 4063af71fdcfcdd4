/*
 * Builds the skill buttons in code and spends skill points on them. Awake calls build, which
 * copies a template for each skill and hooks up its events; from then on updateView pushes points,
 * unlock state, level and rank from the injected state objects to the widgets. Clicks that buy a
 * level, resets and level-ups are followed by updateView. While a super or mega unlock is running,
 * a guard shared by the buttons reports that they cannot be used.
 */
#include "heromenu/TabSkills.h"

#include "state/XpHero.h"
#include "engine/core/Asset.h"
#include "engine/core/Reflect.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Injection.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "state/HeroState.h"
#include "state/SkillData.h"
#include "state/SkillHelper.h"
#include "state/SkillState.h"
#include "state/StatsRankHelper.h"
#include "heromenu/ButtonSkill.h"
#include "heromenu/HeroMenu.h"
#include "heromenu/HeroMenuAlert.h"
#include "heromenu/SkillInfo.h"
#include "heromenu/SkillSuperMegaView.h"
#include "library/TextFormat.h"
#include "presentation/Particles.h"
#include "presentation/Sfx.h"
#include "state/TrainingState.h"
#include "ui/TitlePopup.h"
#include "ui/UIAnimation.h"
#include "ui/ZBUIElement.h"

ENGINE_REGISTER(TabSkills)
ENGINE_INJECT(TabSkills)

using RUzevivur::UI::ZBButton;

void TabSkills::Reflect(engine::TypeBuilder<TabSkills>& t) {
    t.Field("skillContainer", &TabSkills::skillContainer)
        .Field("skillPointFrame", &TabSkills::skillPointFrame)
        .Field("requirement", &TabSkills::requirement)
        .Field("skillpoint", &TabSkills::skillpoint)
        .Field("info", &TabSkills::info)
        .Field("templateActive", &TabSkills::templateActive)
        .Field("templatePassive", &TabSkills::templatePassive)
        .Field("titlePopup", &TabSkills::titlePopup)
        .Field("btnReset", &TabSkills::btnReset);
}

// Has to run before Awake: build subscribes to LevelUp only if xp is already set, and its body
// does not run a second time.
void TabSkills::Init(SkillState& skillState_, resources::XpHero& xp_, HeroState& heroState_,
                     Training::TrainingState& trainingState_) {
    skillState = &skillState_;
    xp = &xp_;
    heroState = &heroState_;
    trainingState = &trainingState_;
}

void TabSkills::Awake() {
    if (Awaken()) return;
    ZBBehaviour::Awake();
    build();
}

void TabSkills::build() {
    if (subscribed_) return;
    subscribed_ = true;
    engine::SceneObject* container = skillContainer.Get();
    if (!container) container = &Owner();
    engine::Ref<TabSkills> self(this);
    // The buttons keep this function, so it holds a Ref: once the tab is gone it answers false
    // instead of reaching into it.
    auto guard = [self] { return self && self->canInteract(); };
    auto make = [&](SkillId id, float x, float y) {
        // Active and passive skills have separate templates; if one is unset, its skills get no
        // button and the rest are still built.
        engine::Template* source = SkillHelper::IsActive(id) ? templateActive : templatePassive;
        if (!source) return;
        engine::SceneObject* copy = engine::Instantiate(*source, container);
        if (!copy) return;
        auto* b = copy->GetComponent<ButtonSkill>();
        if (!b) return;
        b->Set(id);  // wakes the button first: its set-up would move it back
        b->Display().Set(&container->GetTransform(), {x, y, 0}, {}, RUzevivur::ZBDisplay::KeepAngle, true);
        b->Clicked.Add(this, &TabSkills::onClickSkill);
        b->Entered.Add(this, &TabSkills::onEnterSkill);
        b->Exited.Add(this, &TabSkills::onExitBtn);
        b->SetInteractable(guard);
        btnSkills.emplace_back(b);
    };
    // Ids run down each column: column a, row i holds skill 5 * a + i. Column 2, row 3 is skill
    // 13, at x = 2 * ColumnX + FirstColumnX and y = FirstRowY - 3 * RowY. The numeric order of
    // SkillId therefore fixes the layout.
    for (int a = 0; a < 5; ++a)
        for (int i = 0; i < 5; ++i)
            make(static_cast<SkillId>(5 * a + i), ColumnX * static_cast<float>(a) + FirstColumnX,
                 FirstRowY - RowY * static_cast<float>(i));
    make(SkillId::Omnivize, 0, OmnivizeY);
    if (ZBButton* r = btnReset.Get()) {
        r->Clicked.Add(this, &TabSkills::onClickReset);
        r->Entered.Add(this, &TabSkills::onEnterReset);
        r->Exited.Add(this, &TabSkills::onExitReset);
        r->SetInteractable(guard);
    }
    if (xp) xp->LevelUp.Add(this, &TabSkills::updateView);
}

// Undoes the subscriptions made in build. The interaction guard can stay on the buttons, as it
// tests its own Ref.
void TabSkills::OnDestroy() {
    if (subscribed_) {
        if (xp) xp->LevelUp.Remove(this, &TabSkills::updateView);
        for (const auto& ref : btnSkills)
            if (ButtonSkill* b = ref.Get()) {
                b->Clicked.Remove(this, &TabSkills::onClickSkill);
                b->Entered.Remove(this, &TabSkills::onEnterSkill);
                b->Exited.Remove(this, &TabSkills::onExitBtn);
            }
        if (ZBButton* r = btnReset.Get()) {
            r->Clicked.Remove(this, &TabSkills::onClickReset);
            r->Entered.Remove(this, &TabSkills::onEnterReset);
            r->Exited.Remove(this, &TabSkills::onExitReset);
        }
    }
    ZBBehaviour::OnDestroy();
}

void TabSkills::OnEnable() {
    ZBBehaviour::OnEnable();
    updateView();
    if (SkillInfo* i = info.Get()) i->Clear();
}

bool TabSkills::canInteract() const { return !SkillSuperMegaView::IsUnlocking(); }

ButtonSkill* TabSkills::Button(int skillId) const {
    for (const auto& ref : btnSkills)
        if (ButtonSkill* b = ref.Get(); b && static_cast<int>(b->Id()) == skillId) return b;
    return nullptr;
}

void TabSkills::updateView() {
    // The alert is refreshed ahead of the state check, so it is updated even when a state object
    // is missing.
    if (HeroMenu* menu = HeroMenu::Instance())
        if (HeroMenuAlert* a = menu->Alerts()) a->UpdateTabSkill();
    if (!skillState || !heroState || !trainingState) return;
    if (engine::Text* t = skillpoint.Get())
        t->SetText(std::to_string(skillState->SkillPoints()) + " " + Loc::Get("Common/PointsShort"));
    for (const auto& ref : btnSkills) {
        ButtonSkill* b = ref.Get();
        if (!b) continue;
        const SkillId id = b->Id();
        const MainStats stat = SkillData::GetCategory(id);
        // A skill without a main stat has no value to rank and gets 0.
        const int rank =
            stat == MainStats::None ? 0 : StatsRankHelper::Rank(stat, heroState->Stats().At(engine::Str(stat)));
        b->UpdateState(SkillHelper::IsUnlocked(*heroState, id, *trainingState), skillState->Get(id).Level(), rank);
    }
}

// Tries to buy one level. The checks come first and leave before anything is spent, so a refused
// click costs no point.
void TabSkills::onClickSkill(ZBButton* button) {
    auto* b = dynamic_cast<ButtonSkill*>(button);
    if (!b || !skillState) return;
    if (skillState->SkillPoints() <= 0) {
        if (RUzevivur::UI::ZBUIElement* f = skillPointFrame.Get())
            RUzevivur::UI::UIAnimation::ResourceDenied(*f, nullptr, skillpoint.Get());
        return;
    }
    const SkillId id = b->Id();
    // Omnivize is exempt from the rank requirement; for other skills the message is put together
    // from the needed rank and the name of the skill's stat.
    if (b->LevelLimit() < b->Level() && id != SkillId::Omnivize) {
        if (RUzevivur::UI::ZBUIElement* r = requirement.Get())
            RUzevivur::UI::UIAnimation::RequirementMsg(
                *r, Loc::Get({"Common/Require", "Common/Rank", "HeroStats/Rank" + std::to_string(b->LevelRequired()),
                              "HeroStats/Name/" + engine::Str(SkillData::GetCategory(id))}));
        return;
    }
    skillState->SetSkillPoints(skillState->SkillPoints() - 1);
    // state is a reference, so the level tests below see the raised value. They compare for
    // equality: an unlock view opens on the click that reaches SuperLevel or MegaLevel, not on
    // later ones.
    SkillStateStru& state = skillState->Get(id);
    state.SetLevel(state.Level() + 1);
    updateView();
    b->Upgrade();
    SkillInfo* panel = info.Get();
    // The callback is handed to the unlock view and may run after the panel is gone, so it holds a
    // Ref.
    engine::Ref<SkillInfo> infoRef(panel);
    auto show = [infoRef, id] {
        if (SkillInfo* i = infoRef.Get()) i->UpdateInfo(id);
    };
    if (panel && SkillHelper::IsActive(id)) {
        if (state.Level() == SkillData::SuperLevel && panel->SuperView()) panel->SuperView()->Unlock(show);
        else if (state.Level() == SkillData::MegaLevel && panel->MegaView()) panel->MegaView()->Unlock(show);
    }
    // During an unlock the panel is left to the show callback, so the new text does not appear
    // early.
    if (!SkillSuperMegaView::IsUnlocking() && panel) panel->UpdateInfo(id);
}

void TabSkills::onEnterSkill(ZBButton* button) {
    // Hovering another skill must not replace the panel's content during an unlock.
    if (SkillSuperMegaView::IsUnlocking()) return;
    auto* b = dynamic_cast<ButtonSkill*>(button);
    if (!b) return;
    if (SkillInfo* i = info.Get()) i->UpdateInfo(b->Id());
    updateView();
}

void TabSkills::onExitBtn(ZBButton*) {
    if (SkillInfo* i = info.Get()) i->Clear();
}

void TabSkills::onClickReset(ZBButton* b) {
    Sfx::Play("ButtonSpecial");
    if (b)
        if (engine::ParticleSystem* p =
                RUzevivur::Particles::Play(ParticleId::EyeCatcher, b->GetTransform().Position(), 0, "UI overlay", true))
            p->GetTransform().SetLocalScale({0.4f, 0.4f, 0.4f});
    // The reset comes before updateView, which reads points and levels anew.
    if (skillState) skillState->ResetSkillPoints();
    updateView();
}

void TabSkills::onEnterReset(ZBButton* b) {
    RUzevivur::UI::TitlePopup* popup = titlePopup.Get();
    if (!popup || !b) return;
    // Appear gets coordinates in the popup parent's space, so the button's world position is
    // converted first and the offset of 30 is added in that space.
    engine::Transform* parent = popup->GetTransform().Parent();
    engine::Vector3 pos = b->GetTransform().Position();
    if (parent) pos = parent->InverseTransformPoint(pos);
    popup->Appear("Common/Reset", {pos.x, pos.y + 30, 0}, false);
}

void TabSkills::onExitReset(ZBButton*) {
    if (RUzevivur::UI::TitlePopup* popup = titlePopup.Get()) popup->Disappear();
}
