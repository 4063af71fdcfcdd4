/*
 * Plays a chapter card from a single call. Pop raises the running flag that the input gate reads,
 * fills in the texts for the chapter number, darkens the mask and builds one sequence that brings
 * the texts in, holds them and fades them out with the mask. The end of that sequence drops the
 * flag and deactivates the object. OnDestroy drops the flag when the sequence is cut short.
 */
#include "ui/PopupChapter.h"

#include <string>

#include "engine/core/Reflect.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "library/TextFormat.h"
#include "library/ZBColors.h"
#include "library/UserSettings.h"
#include "presentation/Sfx.h"
#include "ui/UIGateFlags.h"

ENGINE_REGISTER(RUzevivur::UI::PopupChapter)

void RUzevivur::UI::PopupChapter::Reflect(engine::TypeBuilder<RUzevivur::UI::PopupChapter>& t) {
    t.Field("chapter", &PopupChapter::chapter)
        .Field("title", &PopupChapter::title)
        .Field("startColor", &PopupChapter::startColor)
        .Field("line1", &PopupChapter::line1)
        .Field("line2", &PopupChapter::line2)
        .Field("mask", &PopupChapter::mask)
        .Field("particleChapter", &PopupChapter::particleChapter)
        .Field("outlineChapter", &PopupChapter::outlineChapter)
        .Field("outlineTitle", &PopupChapter::outlineTitle);
}

namespace {
// The flag closes the UI input gate.
const bool kGateFlag =
    (RUzevivur::UI::UIGateFlags::Provide(RUzevivur::UI::UIGateFlag::PopupChapterRunning,
                                         [] { return RUzevivur::UI::PopupChapter::Running(); }),
     true);
}  // namespace

namespace RUzevivur::UI {

using engine::Color;
using engine::Ease;
using engine::Tweens;

void PopupChapter::Pop(int num) {
    running_ = true;
    // An earlier run's completion would otherwise deactivate the card in the middle of this one.
    sequence_.Kill();
    // The particle burst is a delayed call outside the sequence, so it needs its own kill; the
    // instance id in its name keeps other cards' calls apart.
    Tweens::Kill("PopupChapterParticle" + std::to_string(InstanceId()));
    Sfx::Play("JingleChapter", UserSettings::MusicVolume());
    if (engine::Image* m = mask.Get()) {
        Tweens::KillTarget(m);
        m->SetColor(ZBColors::BlackAlpha0);
        Tweens::ColorTo(*m, Color(0, 0, 0, 0.75f), 0.5f);
    }
    if (engine::Canvas* c = GetComponent<engine::Canvas>()) c->SetWorldCamera(engine::Camera::Main());
    Owner().SetActive(true);
    // For chapter 3 the heading joins the texts of "Interface/PopUp/Chapter" and
    // "Interface/RomanNumeral/3", and the title is "Interface/Chapter3".
    const std::string n = std::to_string(num);
    if (engine::Text* t = chapter.Get())
        t->SetText(Loc::Get("Interface/PopUp/Chapter") + " " + Loc::Get("Interface/RomanNumeral/" + n));
    if (engine::Text* t = title.Get()) t->SetText(Loc::Get("Interface/Chapter" + n));
    Tweens::DelayedCall(this, 0.5f, [this] {
        if (engine::ParticleSystem* p = particleChapter.Get()) p->Play();
    }).SetId("PopupChapterParticle" + std::to_string(InstanceId()));

    // The order matters: the first three entries fade in at 0 s, while the title, kept last, gets
    // its own start at 0.5 s.
    engine::Graphic* fading[] = {chapter.Get(), line1.Get(), line2.Get(), title.Get()};
    for (engine::Graphic* g : fading)
        if (g) {
            Tweens::KillTarget(g);
            g->SetColor(startColor);
        }

    engine::Sequence s = Tweens::NewSequence();
    s.SetLink(this);
    s.InsertCallback(0, [this] {
        if (DynamicOutlineUI* o = outlineChapter.Get()) o->Fade(1, 1.2f);
    });
    for (engine::Graphic* g : {fading[0], fading[1], fading[2]})
        if (g) s.Insert(0, Tweens::ColorTo(*g, Color::White(), 1.2f).SetEase(Ease::InOutSine));
    if (engine::Text* t = title.Get())
        s.Insert(0.5f, Tweens::ColorTo(*t, Color::White(), 1.2f).SetEase(Ease::InOutSine));
    // The title's fade ends last, at 0.5 + 1.2 = 1.7 s, so this pause runs to 3.2 s, where the
    // outline starts to fade.
    s.AppendInterval(1.5f);
    s.AppendCallback([this] {
        if (DynamicOutlineUI* o = outlineChapter.Get()) o->Fade(0, 0.85f);
    });
    // The same 3.2 s written out by hand, since Insert takes an absolute time. A change to the
    // fade-in times or the pause above has to be made here too.
    const float out = 1.7f + 1.5f;
    for (engine::Graphic* g : fading)
        if (g) s.Insert(out, Tweens::ColorTo(*g, ZBColors::Alpha0, 0.85f).SetEase(Ease::InSine));
    // The mask needs 1 s against the texts' 0.85 s, so it sets the end of the sequence at 4.2 s,
    // and the interface is held until then.
    if (engine::Image* m = mask.Get())
        s.Insert(out, Tweens::ColorTo(*m, ZBColors::BlackAlpha0, 1.f).SetEase(Ease::InQuad));
    s.OnComplete([this] {
        running_ = false;
        Owner().SetActive(false);
    });
    sequence_ = s;
}

// Only a card whose sequence is still active drops the flag; one that has finished leaves it
// alone, as another card may have raised it since.
void PopupChapter::OnDestroy() {
    // A card that goes away mid-sequence must not hold the interface for ever.
    if (sequence_.IsActive()) running_ = false;
    sequence_.Kill();
    ZBBehaviour::OnDestroy();
}

}  // namespace RUzevivur::UI
