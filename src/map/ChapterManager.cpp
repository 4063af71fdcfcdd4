/*
 * Sets up the map for the chapter reached and lets the player browse the chapters up to it. Setup
 * places quest markers, clouds and spell effects from the injected states, then either settles the
 * camera on the latest chapter or plays a timed camera journey to it. Both the journey and the
 * arrows work from chapterIndex_, which counts from 0, while chapterLatest_, the quests and the
 * text keys count from 1. Init has to run before Setup, which otherwise falls back to the first
 * chapter with no quest given.
 */
#include "map/ChapterManager.h"

#include <algorithm>

#include "state/GameStatsHelper.h"
#include "engine/core/Reflect.h"
#include "engine/di/Injection.h"
#include "engine/loc/Localization.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "state/ItemState.h"
#include "library/GameStats.h"
#include "library/ZBExtCameraOrtho.h"
#include "map/Cloud.h"
#include "state/StagesState.h"
#include "scenes/CameraControler.h"
#include "library/CameraShake.h"
#include "presentation/Sfx.h"
#include "state/DialogState.h"
#include "ui/UIAnimation.h"
#include "ui/UIGateFlags.h"
#include "ui/ZBButton.h"

ENGINE_REGISTER(Map::ChapterManager)
ENGINE_INJECT(Map::ChapterManager)

namespace {
// The comma expression exists for its side effect: initialising this constant registers the
// provider at program start, before any map is loaded.
const bool kGateFlag =
    (RUzevivur::UI::UIGateFlags::Provide(RUzevivur::UI::UIGateFlag::ChapterManagerObjectiveTraveling,
                                         [] { return Map::ChapterManager::ObjectiveTraveling(); }),
     true);
}

namespace Map {

using engine::Tweens;

void ChapterElements::Reflect(engine::StructFields<ChapterElements>& f) {
    f.Field("objective", &ChapterElements::objective).Field("chapterPos", &ChapterElements::chapterPos);
}

void ChapterManager::Reflect(engine::TypeBuilder<ChapterManager>& t) {
    t.Field("camControler", &ChapterManager::camControler)
        .Field("elements", &ChapterManager::elements)
        .Field("move", &ChapterManager::move)
        .Field("zoom", &ChapterManager::zoom)
        .Field("zoomDiscreet", &ChapterManager::zoomDiscreet)
        .Field("chapterUI", &ChapterManager::chapterUI)
        .Field("cloudContainer", &ChapterManager::cloudContainer)
        .Field("witchSpell", &ChapterManager::witchSpell)
        .Field("witchSpellGrow", &ChapterManager::witchSpellGrow)
        .Field("zazeSpell", &ChapterManager::zazeSpell)
        .Field("buttonNext", &ChapterManager::buttonNext)
        .Field("buttonPrev", &ChapterManager::buttonPrev)
        .Field("chapter", &ChapterManager::chapter)
        .Field("chapterTitle", &ChapterManager::chapterTitle)
        .Field("clouds", &ChapterManager::clouds);
}

// Only the addresses are kept, so the three states must outlive this object.
void ChapterManager::Init(StagesState& stagesState, ItemState& itemState, DialogState& dialogState) {
    stagesState_ = &stagesState;
    itemState_ = &itemState;
    dialogState_ = &dialogState;
}

void ChapterManager::Awake() {
    RUzevivur::ZBBehaviour::Awake();
    // The chapter panel's arrows step through the chapters reached.
    if (RUzevivur::UI::ZBButton* b = buttonNext.Get())
        b->Released.Add(this, [this](RUzevivur::UI::ZBButton*) { SelectNext(); });
    if (RUzevivur::UI::ZBButton* b = buttonPrev.Get())
        b->Released.Add(this, [this](RUzevivur::UI::ZBButton*) { SelectPrevious(); });
}

void ChapterManager::OnDestroy() {
    RUzevivur::ZBBehaviour::OnDestroy();
    Tweens::Kill(TweenTravel);
    // A journey cut short by leaving the map does not reach travelComplete, so the flag is lowered
    // here too.
    objectiveTraveling_ = false;
}

// Clamps the index into the authored list, so with six elements an index of 7 gives the last one;
// null only when the list is empty.
const ChapterElements* ChapterManager::element() const {
    if (elements.empty()) return nullptr;
    return &elements[static_cast<size_t>(std::clamp(chapterIndex_, 0, static_cast<int>(elements.size()) - 1))];
}

void ChapterManager::Setup() {
    const bool quest1 = dialogState_ && dialogState_->HasGivenQuest(1);
    if (engine::SceneObject* ui = chapterUI.Get()) ui->SetActive(quest1);
    for (size_t i = 0; i < elements.size(); ++i) {
        const int n = static_cast<int>(i) + 1;
        engine::SceneObject* marker = elements[i].Objective();
        if (!marker) continue;
        bool shown = dialogState_ && dialogState_->HasGivenQuest(n);
        // A marker goes away once its quest item is owned: chapter 3 looks up QuestItem3 and stays
        // marked while the count is 0. Chapter 6 skips this test, and a name missing from ItemId
        // leaves the marker to the quest alone.
        if (shown && n != 6 && itemState_) {
            const auto item = engine::TryToEnum<ItemId>("QuestItem" + std::to_string(n));
            shown = !item || itemState_->Get(*item) == 0;
        }
        marker->SetActive(shown);
    }

    // No chapter reached yet (nothing unlocked) counts as the first; an index past the authored
    // chapters frames the last one.
    chapterLatest_ = stagesState_ ? std::max(1, stagesState_->LatestChapter()) : 1;
    if (!elements.empty()) chapterLatest_ = std::min(chapterLatest_, static_cast<int>(elements.size()));
    chapterIndex_ = chapterLatest_ - 1;
    const ChapterElements* e = element();

    if (engine::SceneObject* c = cloudContainer.Get()) c->SetActive(true);
    // Cloud k hides the chapter of index k, so slot 0 is left alone. At index 2, clouds 1 and 2
    // are off and those from 3 on stay.
    for (size_t k = 1; k < clouds.size(); ++k)
        if (ChapterCloud* cloud = clouds[k].Get()) cloud->Owner().SetActive(chapterIndex_ < static_cast<int>(k));

    if (engine::ParticleSystem* w = witchSpell.Get()) {
        w->Owner().SetActive(!GameStatsHelper::HasKilled(NpcId::VizeMarisse));
        // Starts at the previous chapter's scale, so that spellPop has a visible step up to this
        // chapter's.
        const float s = spellScale(chapterIndex_ - 1);
        w->GetTransform().SetLocalScale({s, s, s});
        w->Play();
    }
    if (engine::ParticleSystem* z = zazeSpell.Get())
        z->Owner().SetActive(chapterLatest_ == 6 && !GameStatsHelper::HasKilled(NpcId::Zaze));

    const std::string key = TraveledChapterKey + std::to_string(chapterIndex_ + 1);
    const RUzevivur::GameStats::Store* stats = RUzevivur::GameStats::State();
    // The order of the tests counts: TryFlag comes last and is not called on the key until the
    // chapter's quest has been given and the key exists.
    const bool travel = e && dialogState_ && dialogState_->HasGivenQuest(chapterIndex_ + 1) && stats &&
                        stats->ContainsKey(key) && RUzevivur::GameStats::TryFlag(key);
    if (travel) {
        playTravel(*e);
        updateTitle();
        return;
    }
    // Without a journey the camera jumps straight to the chapter and only the zoom is animated.
    if (engine::Camera* cam = engine::Camera::Main()) {
        if (e) ZBExtCameraOrtho::SetPos2D(*cam, e->ChapterPos());
        cam->SetOrthographicSize(SettleSize);
        ZBExtCameraOrtho::Zoom(cam, SettledSize, SettleDuration).SetEase(zoomDiscreet).SetLink(this);
    }
    updateTitle();
}

// The steps are timed from this call and overlap: the spell swells at 1 s, the camera heads for
// the objective from 2 to 6 s, the wide zoom runs from 3 to 9 s, the cloud clears at 6 s, and the
// move to the chapter runs from 6.2 to 9.2 s. Changing one delay or duration means checking the
// others.
void ChapterManager::playTravel(const ChapterElements& e) {
    objectiveTraveling_ = true;
    // The player's camera control would compete with the scripted moves; travelComplete gives it
    // back.
    if (RUzevivur::CameraControler* c = camControler.Get()) c->SetEnabled(false);
    // Setup has just switched this cloud off, as the chapter is reached; it must be back on to be
    // seen disappearing at 6 s.
    if (chapterIndex_ != 0 && chapterIndex_ < static_cast<int>(clouds.size()))
        if (ChapterCloud* cloud = clouds[static_cast<size_t>(chapterIndex_)].Get()) cloud->Owner().SetActive(true);
    // Shrunk to almost nothing so that spellPop can grow it to full size.
    if (engine::ParticleSystem* z = zazeSpell.Get()) z->GetTransform().SetLocalScale({0.01f, 0.01f, 0.01f});
    engine::Camera* cam = engine::Camera::Main();
    if (cam) {
        cam->SetOrthographicSize(3.2f);
        engine::ParticleSystem* from = chapterLatest_ == 6 ? zazeSpell.Get() : witchSpell.Get();
        if (from) {
            const engine::Vector3 p = from->GetTransform().Position();
            ZBExtCameraOrtho::SetPos2D(*cam, {p.x, p.y});
        }
        ZBExtCameraOrtho::Zoom(cam, 3.5f, 4).SetEase(zoom).SetLink(this);
    }
    // Both positions are worked out now and captured by value, so the delayed steps do not hold on
    // to the element. A chapter without an objective uses its own position, and the camera then
    // stays there for the second move.
    const engine::Vector2 objective = [&] {
        if (engine::SceneObject* o = e.Objective()) {
            const engine::Vector3 p = o->GetTransform().Position();
            return engine::Vector2{p.x, p.y};
        }
        return e.ChapterPos();
    }();
    const engine::Vector2 target = e.ChapterPos();
    engine::Ref<ChapterManager> self(this);
    // Each delayed step goes through the reference and checks it again, since the manager may be
    // gone by the time it fires.
    Tweens::DelayedCall(this, 1, [self] {
        if (ChapterManager* m = self.Get()) m->spellPop();
    });
    Tweens::DelayedCall(this, 2, [self, objective] {
        if (ChapterManager* m = self.Get())
            ZBExtCameraOrtho::Move(engine::Camera::Main(), objective, 4).SetEase(m->move).SetLink(m);
    });
    Tweens::DelayedCall(this, 3, [self] {
        if (ChapterManager* m = self.Get())
            ZBExtCameraOrtho::Zoom(engine::Camera::Main(), SettledSize, 6).SetEase(m->zoom).SetLink(m);
    });
    Tweens::DelayedCall(
        this, 6,
        [self] {
            ChapterManager* m = self.Get();
            if (!m || m->chapterIndex_ == 0 || m->chapterIndex_ >= static_cast<int>(m->clouds.size())) return;
            if (ChapterCloud* cloud = m->clouds[static_cast<size_t>(m->chapterIndex_)].Get()) cloud->Disappear();
        },
        true);
    Tweens::DelayedCall(this, 6.2f, [self, target] {
        ChapterManager* m = self.Get();
        if (!m) return;
        ZBExtCameraOrtho::Move(engine::Camera::Main(), target, 3)
            .SetEase(m->move)
            .SetLink(m)
            .OnComplete([self] {
                // Apart from OnDestroy, this completion is what lowers the travelling flag, so the
                // last move must stay the last step.
                if (ChapterManager* done = self.Get()) done->travelComplete();
            });
    });
}

// Drops the witch's spell to half this chapter's scale and lets it spring back in 0.15 s. Sound
// and shake grow with the chapter: at index 3 the sound gets 0.4 and the shake 2, 1, 17 and 1.
void ChapterManager::spellPop() {
    const float s = spellScale(chapterIndex_);
    if (engine::ParticleSystem* w = witchSpell.Get()) w->GetTransform().SetLocalScale({s * 0.5f, s * 0.5f, s * 0.5f});
    if (engine::ParticleSystem* g = witchSpellGrow.Get()) {
        g->GetTransform().SetLocalScale({s, s, s});
        g->Play();
    }
    // Setup hides a spell whose caster has been killed, so only active ones are animated.
    if (engine::ParticleSystem* w = witchSpell.Get(); w && w->Owner().ActiveSelf())
        Tweens::Scale(w->GetTransform(), s, 0.15f).SetEase(RUzevivur::UI::UIAnimation::EaseDiscreet());
    if (engine::ParticleSystem* z = zazeSpell.Get(); z && z->Owner().ActiveSelf())
        Tweens::Scale(z->GetTransform(), 1.f, 0.3f).SetEase(RUzevivur::UI::UIAnimation::EaseDiscreet());
    const float i = static_cast<float>(chapterIndex_);
    Sfx::Play(Sfx::Combat::WitchSpell, i / 10 + 0.1f);
    RUzevivur::CameraShake::Rotation(i * 0.5f + 0.5f, i / 6 + 0.5f, chapterIndex_ * 3 + 8, 1);
}

void ChapterManager::travelComplete() {
    if (RUzevivur::CameraControler* c = camControler.Get()) c->SetEnabled(true);
    objectiveTraveling_ = false;
}

// Index 2 gives the numeral term ending in 3 and the title term Interface/Chapter3.
void ChapterManager::updateTitle() {
    const int n = chapterIndex_ + 1;
    if (engine::Text* c = chapter.Get())
        c->SetText(engine::Localization::Get("Interface/PopUp/Chapter") + " " +
                   engine::Localization::Get("Interface/RomanNumeral/" + std::to_string(n)));
    if (engine::Localize* l = chapterTitle.Get()) l->SetTerm("Interface/Chapter" + std::to_string(n));
}

void ChapterManager::updateSelection() {
    updateTitle();
    // Quick presses would otherwise leave several moves pulling the camera to different chapters;
    // the shared id lets the newest replace the one before.
    Tweens::Kill(TweenTravel);
    if (const ChapterElements* e = element())
        ZBExtCameraOrtho::Move(engine::Camera::Main(), e->ChapterPos(), 0.7f)
            .SetEase(engine::Ease::OutCirc)
            .SetId(TweenTravel)
            .SetLink(this);
}

void ChapterManager::SelectNext() {
    // With chapter 3 as the latest, the index stops at 2. Both arrows are ignored during a
    // journey, whose later steps read chapterIndex_.
    if (objectiveTraveling_ || chapterIndex_ + 1 >= chapterLatest_) return;
    ++chapterIndex_;
    updateSelection();
}

void ChapterManager::SelectPrevious() {
    if (objectiveTraveling_ || chapterIndex_ <= 0) return;
    --chapterIndex_;
    updateSelection();
}

}  // namespace Map
