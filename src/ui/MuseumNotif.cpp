/*
 * Shows one museum banner at a time and queues requests that arrive meanwhile. Each public Pop
 * first asks canPop, then calls the private pop, which sets up everything the kinds share and
 * starts the animation, and last writes its own title and picture over the defaults. A delayed
 * call leads to popout, whose end calls close; close hides the banner and replays the oldest
 * queued request through the same Pop.
 */
#include "ui/MuseumNotif.h"

#include "engine/core/Reflect.h"
#include "engine/core/SceneObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Localize.h"
#include "ids/ScenesId.h"
#include "library/ActiveScene.h"
#include "library/GameStats.h"
#include "library/TextFormat.h"
#include "presentation/Icons.h"
#include "presentation/Sfx.h"
#include "state/FishingData.h"
#include "state/Trophy.h"
#include "ui/MedalView.h"
#include "ui/UIAnimation.h"

ENGINE_REGISTER(MuseumNotif)

void MuseumNotif::Reflect(engine::TypeBuilder<MuseumNotif>& t) {
    t.Field("spriteGallery", &MuseumNotif::spriteGallery)
        .Field("medalView", &MuseumNotif::medalView)
        .Field("group", &MuseumNotif::group)
        .Field("icon", &MuseumNotif::icon)
        .Field("iconFrame", &MuseumNotif::iconFrame)
        .Field("mainFrame", &MuseumNotif::mainFrame)
        .Field("title", &MuseumNotif::title)
        .Field("titleRoom", &MuseumNotif::titleRoom)
        .Field("particleTrophy", &MuseumNotif::particleTrophy)
        .Field("particleShine", &MuseumNotif::particleShine);
}

namespace {
constexpr const char* NotifTerm = "Interface/MuseumNotif/";
// The room a medal or a trophy is shown in.
constexpr std::string_view TrophyRoomTerm = "Town/Museum/Trophies";
}

void MuseumNotif::Awake() {
    // Awake can be forced as well as called by the engine; a second run would add the trophy
    // handler twice.
    if (Awaken()) return;
    ZBUIElement::Awake();
    instance_ = engine::Ref<MuseumNotif>(this);
    queue_.reserve(QueueRoom);
    Trophy::FirstUnlocked().Add(this, &MuseumNotif::onTrophyUnlocked);
    // Starts disabled; pop enables it for as long as a banner shows.
    Disable();
}

void MuseumNotif::OnDestroy() {
    Trophy::FirstUnlocked().Remove(this, &MuseumNotif::onTrophyUnlocked);
    // Only the registered instance clears the shared state, so destroying another copy leaves the
    // current one in place.
    if (instance_.Value().Get() == this) {
        instance_ = engine::Ref<MuseumNotif>();
        running_ = false;
    }
    ZBUIElement::OnDestroy();
}

// True means the caller may show its banner now. Otherwise the request is stored and the caller
// must return without touching the widgets, which still belong to the banner showing.
bool MuseumNotif::canPop(Pending again) {
    if (!running_) return true;
    queue_.push_back(again);
    return false;
}

void MuseumNotif::Pop(Fishing::CatchId id) {
    if (!canPop({Pending::By::Catch, static_cast<int>(id)})) return;
    // pop comes before the texts and the icon are set, because it writes the kind's general title
    // and clears the sprite.
    pop(Kind::Aquarium);
    // Read when the banner shows, not when it was asked for: a queued catch displays the count of
    // that later moment. With 3 caught and 5 slots the title ends in "3/5".
    const int caught = static_cast<int>(RUzevivur::GameStats::Get(Fishing::FishingHelper::CaughtKey(id)));
    const int slots = Fishing::FishingData::GetCatch(id).AquariumSlot;
    if (engine::Text* t = title.Get())
        t->SetText(title_.Clear() << Loc::TextOf("Town/Museum/Fish/Name/", id) << ' ' << caught << '/' << slots);
    if (engine::Image* i = icon.Get()) i->SetSprite(Icons::Get(id, false));
}

void MuseumNotif::Pop(TrophyId id) {
    if (!canPop({Pending::By::Trophy, static_cast<int>(id)})) return;
    pop(Kind::Trophy);
    if (engine::Text* t = title.Get()) t->SetText(Loc::Text(Trophy::GetNameTerm(id)));
    if (engine::Image* i = icon.Get()) i->SetSprite(Icons::Get(id));
}

void MuseumNotif::Pop(MedalId id, int rank) {
    if (!canPop({Pending::By::Medal, static_cast<int>(id), rank})) return;
    pop(Kind::Medal);
    if (Training::MedalView* m = medalView.Get()) {
        m->SetId(id);
        // Must follow pop, which activates the medal view for this kind; UpdateView then hides it
        // again for a rank of 0.
        m->UpdateView(rank);
    }
    if (engine::Text* t = title.Get())
        t->SetText(Loc::TextOf(NotifTerm, Kind::Medal, id));
}

void MuseumNotif::Pop(Kind type) {
    if (!canPop({Pending::By::Kind, static_cast<int>(type)})) return;
    pop(type);
}

// Does the costly first-use work ahead of time, so that the first medal banner does not have to do
// it while it appears. The texts it leaves behind do no harm, since pop and the Pop overloads
// write them again.
void MuseumNotif::PrepareMedal() {
    if (running_) return;  // a banner showing keeps its texts
    // The banner wakes hidden: its children would otherwise wake when it first shows.
    for (engine::Component* c : Owner().GetComponentsInChildren<engine::Component>(true)) c->ForceAwake();
    // Drawn by the camera its pop gives it: its texts are rasterised at the density they show at.
    if (engine::Canvas* c = Canvas()) c->SetWorldCamera(engine::Camera::Main());
    for (engine::ParticleSystem* p : {particleShine.Get(), particleTrophy.Get()})
        if (p) p->Prepare();
    if (engine::Localize* room = titleRoom.Get()) {
        room->SetTerm(TrophyRoomTerm);
        room->OnLocalize();  // hidden, it would only look its words up when it shows
    }
    if (engine::Text* t = titleRoom ? titleRoom->Owner().GetComponent<engine::Text>() : nullptr) t->Prepare();
    // Each medal title is set and prepared in turn, as Prepare works on the text held at that
    // moment.
    if (engine::Text* t = title.Get())
        for (MedalId id : engine::EnumValues<MedalId>()) {
            t->SetText(Loc::TextOf(NotifTerm, Kind::Medal, id));
            t->Prepare();
        }
}

void MuseumNotif::pop(Kind type) {
    ZBUIElement* frame = mainFrame.Get();
    engine::RectTransform* frameRect = frame ? frame->Rect() : nullptr;
    if (frameRect) {
        const engine::Vector2 at = frameRect->AnchoredPosition();
        // Only the height depends on the scene; the horizontal position is kept. In combat the
        // banner sits 65 units lower than elsewhere.
        frameRect->SetAnchoredPosition({at.x, TryActiveSceneId() == ScenesId::Combat ? -105.f : -40.f});
    }
    if (engine::Canvas* c = Canvas()) c->SetWorldCamera(engine::Camera::Main());
    if (engine::ParticleSystem* p = particleShine.Get()) p->Play();
    Sfx::Play(Sfx::Jingle::MuseumNotif, 1);
    if (isTrophy(type)) {
        Sfx::Play(Sfx::Jingle::MuseumTrophy, 1);
        if (engine::ParticleSystem* p = particleTrophy.Get()) p->Play();
    }
    // Set before anything else can ask for a banner, so requests from here until close are queued.
    running_ = true;
    Enable();

    // The icon and the medal view share the frame, and only one of them shows: the view for a
    // medal, the icon for the other kinds.
    if (engine::Image* i = icon.Get()) i->SetEnabled(type != Kind::Medal);
    if (Training::MedalView* m = medalView.Get()) m->Owner().SetActive(type == Kind::Medal);
    if (engine::Localize* room = titleRoom.Get())
        room->SetTerm(isTrophy(type) ? TrophyRoomTerm : Loc::PathOf("Town/Museum/", type));
    if (engine::Text* t = title.Get()) t->SetText(Loc::TextOf(NotifTerm, type));
    if (engine::Image* i = icon.Get()) {
        // Clearing the sprite keeps the previous banner's picture from staying when a kind sets
        // none of its own.
        i->SetSprite(type == Kind::Gallery ? engine::RenderSystem::Get().LoadSprite(spriteGallery) : nullptr);
    }

    // Without a group assigned, the banner's own canvas group is faded; popout makes the same
    // choice, so both act on the same object.
    engine::CanvasGroup* g = group ? group.Get() : CanvasGroup();
    engine::Transform* iconTransform = iconFrame ? &iconFrame->GetTransform() : nullptr;
    // Tweens left from the previous banner would pull against the new ones. When there is no
    // frame, popout closes at once while its 0.3 second fade still runs, and that fade would hide
    // the next banner.
    if (g) engine::Tweens::KillTarget(g);
    if (frameRect) engine::Tweens::KillTarget(frameRect);
    if (iconTransform) engine::Tweens::KillTarget(*iconTransform);
    engine::Tweens::Kill(TweenDelayedCall);

    if (g) {
        g->SetAlpha(0);
        engine::Tweens::Fade(*g, 1, 0.1f);
    }
    if (frameRect) {
        // popout leaves the frame 1 unit wide, so the full size is put back before the tween opens
        // it from 1 to 240.
        frameRect->SetSizeDelta({240, 65});
        engine::Tweens::Size(*frameRect, {240, 65}, 0.4f).From(engine::Vector2{1, 65}).SetEase(RUzevivur::UI::UIAnimation::EaseDiscreet());
    }
    if (iconTransform) {
        iconTransform->SetLocalScale(1);
        engine::Tweens::Scale(*iconTransform, 1, 0.5f).From(engine::Vector3{0.1f, 0.1f, 0.1f}).SetEase(RUzevivur::UI::UIAnimation::EaseStrong());
        iconTransform->SetLocalEulerAngles({0, 0, 0});
        engine::Tweens::LocalRotate(*iconTransform, {0, 0, 0}, 0.5f)
            .From(engine::Vector3{0, 0, -50})
            .SetEase(RUzevivur::UI::UIAnimation::EaseStrong());
    }
    // The call holds a Ref and tests it, so it does nothing if the banner was destroyed during the
    // wait. The id lets pop cancel it.
    engine::Tweens::DelayedCall(this, Duration, [self = engine::Ref<MuseumNotif>(this)] {
        if (self) self->popout();
    }).SetId(TweenDelayedCall);
}

void MuseumNotif::popout() {
    if (engine::ParticleSystem* p = particleShine.Get()) p->Stop();
    if (engine::CanvasGroup* g = group ? group.Get() : CanvasGroup()) engine::Tweens::Fade(*g, 0, 0.3f);
    ZBUIElement* frame = mainFrame.Get();
    engine::RectTransform* frameRect = frame ? frame->Rect() : nullptr;
    // The frame's shrinking is what triggers close; with no frame to shrink, close has to be
    // called directly, or running_ would stay set and every later request would only be queued.
    if (!frameRect) {
        close();
        return;
    }
    engine::Tweens::Size(*frameRect, {1, 65}, PopOutDuration)
        .SetEase(engine::Ease::InBack)
        .OnComplete([self = engine::Ref<MuseumNotif>(this)] {
            if (self) self->close();
        });
}

void MuseumNotif::close() {
    // Must be cleared before the Pop below, which would otherwise put the request back in the
    // queue instead of showing it.
    running_ = false;
    Disable();
    if (queue_.empty()) return;
    // Copied before the erase, which would invalidate a reference to the front. Requests show in
    // the order they came, one for each close.
    const Pending next = queue_.front();
    queue_.erase(queue_.begin());
    // The id was stored as a plain int, so the tag decides which enum it is cast back to; rank is
    // used only for medals.
    switch (next.by) {
        case Pending::By::Catch: Pop(static_cast<Fishing::CatchId>(next.id)); break;
        case Pending::By::Trophy: Pop(static_cast<TrophyId>(next.id)); break;
        case Pending::By::Medal: Pop(static_cast<MedalId>(next.id), next.rank); break;
        case Pending::By::Kind: Pop(static_cast<Kind>(next.id)); break;
    }
}
