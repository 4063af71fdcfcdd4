/*
 * Plays a gain as one sequence of separate tweens, timed by delays and held in tweens_. Pop first
 * stops the previous sequence and restores colours and positions, then writes the content through
 * Set and builds the new sequence. Unless permanent is set, the popup is disabled at Start and
 * again at the end of each Pop. Set can also be used alone to change the content without
 * animation.
 */
#include "ui/StatsGainPopUp.h"

#include <algorithm>

#include "presentation/Icons.h"
#include "engine/core/NumberFormat.h"
#include "engine/core/Reflect.h"
#include "engine/tween/Tweens.h"
#include "library/ZBColors.h"
#include "library/ZBExtWorldObject.h"
#include "presentation/Particles.h"

ENGINE_REGISTER(RUzevivur::UI::StatsGainPopUp)

void RUzevivur::UI::StatsGainPopUp::Reflect(engine::TypeBuilder<RUzevivur::UI::StatsGainPopUp>& t) {
    t.Field("permanent", &StatsGainPopUp::permanent);
}

namespace RUzevivur::UI {

using engine::Ease;
using engine::Tweens;

void StatsGainPopUp::Awake() {
    if (Awaken()) return;
    ZBUIElement::Awake();
    valueText_ = ZBExtWorldObject::GetComponentNamed<ZBUIElement>(Owner(), "Value", true);
    icon_ = ZBExtWorldObject::GetComponentNamed<ZBUIElement>(Owner(), "Icon", true);
    if (ZBUIElement* v = valueText_.Get()) v->ForceAwake();
    if (ZBUIElement* i = icon_.Get()) i->ForceAwake();
}

void StatsGainPopUp::Start() {
    ZBUIElement::Start();
    if (!permanent) Disable();
}

void StatsGainPopUp::Set(float value, MainStats stats) {
    ForceAwake();
    if (ZBUIElement* i = icon_.Get())
        if (engine::Image* img = i->Image()) {
            // The same stat's icon, still on the image, is not looked up again.
            if (!iconSprite_ || iconStats_ != stats || img->GetSprite() != iconSprite_) {
                engine::Sprite* sprite = Icons::Get(stats);
                img->SetSprite(sprite);
                // Remembered with its stat for the test above. A null sprite does not count as
                // remembered, so it is looked up again on the next call.
                iconSprite_ = sprite;
                iconStats_ = stats;
            }
        }
    if (ZBUIElement* v = valueText_.Get())
        if (engine::Text* t = v->Text()) t->SetText("+" + engine::format::Shortest(value));
}

void StatsGainPopUp::killTweens() {
    for (engine::Tween& t : tweens_) t.Kill();
    tweens_.fill({});
}

void StatsGainPopUp::Pop(float value, MainStats stats) {
    Enable();
    // This also stops the pending call that hides the popup; left alive, it would cut the new
    // sequence short.
    killTweens();
    ZBUIElement* icon = icon_.Get();
    ZBUIElement* valueText = valueText_.Get();
    engine::Image* iconImage = icon ? icon->Image() : nullptr;
    engine::Text* text = valueText ? valueText->Text() : nullptr;
    if (iconImage) iconImage->SetColor(engine::Color::White());
    if (text) text->SetColor(engine::Color::White());
    if (valueText) valueText->Display().Reset();
    if (icon) {
        engine::Vector3 p = icon->GetTransform().LocalPosition();
        // A rise cut short leaves the icon away from its place. Its y is put back to 0 because it
        // is read below as the target of the new rise.
        icon->GetTransform().SetLocalPosition({p.x, 0, p.z});
    }
    Set(value, stats);
    if (engine::ParticleSystem* p =
            Particles::Play(ParticleId::EyeCatcher, GetTransform().Position(), 0, "", false))
        p->GetTransform().SetLocalScale({0.9f, 0.9f, 0.9f});

    // The timeline: the icon rises and fades in at once, the value fades in 0.12 s later; a second
    // after the entrance ends both fade out in 0.2 s, and then the popup hides.
    const float s = GetTransform().LocalScale().y;
    size_t n = 0;
    // Fills tweens_ from the front without a bounds check. A full run stores seven: four for the
    // entrance, two fades and the closing call, so the array needs at least that many slots.
    auto keep = [&](engine::Tween t) { tweens_[n++] = t.SetLink(this); };
    float entrance = 0;
    if (iconImage) {
        keep(Tweens::ColorTo(*iconImage, engine::Color::White(), 0.35f).From(ZBColors::Alpha0).SetEase(Ease::OutCirc));
        entrance = 0.35f;
    }
    if (icon) {
        engine::Transform& t = icon->GetTransform();
        const float y = t.LocalPosition().y;
        keep(Tweens::LocalMoveY(t, y, 0.35f).From(y - 20 * s).SetEase(Ease::OutBack));
        entrance = 0.35f;
    }
    if (text) {
        keep(Tweens::ColorTo(*text, engine::Color::White(), 0.35f)
                 .From(ZBColors::Alpha0)
                 .SetEase(Ease::OutCirc)
                 .SetDelay(0.12f));
        // The delay of 0.12 s plus the fade of 0.35 s.
        entrance = 0.47f;
    }
    if (valueText) {
        engine::Transform& t = valueText->GetTransform();
        const float y = t.LocalPosition().y;
        keep(Tweens::LocalMoveY(t, y, 0.35f).From(y - 20 * s).SetEase(Ease::OutBack));
        // Keeps the 0.47 s of the text's fade when there is one, as that ends after this move.
        entrance = std::max(entrance, 0.35f);
    }
    if (!permanent) {
        // With both graphics the entrance ends at 0.47 s, the fades start at 1.47 s and the popup
        // hides at 1.67 s. With neither there is no fade, and it hides at out.
        const float out = entrance + 1;
        float end = out;
        for (engine::Graphic* g :
             {static_cast<engine::Graphic*>(iconImage), static_cast<engine::Graphic*>(text)}) {
            if (!g) continue;
            keep(Tweens::ColorTo(*g, ZBColors::Alpha0, 0.2f).SetEase(Ease::InQuad).SetDelay(out));
            end = out + 0.2f;
        }
        keep(Tweens::DelayedCall(this, end, [this] { Disable(); }));
    }
}

void StatsGainPopUp::OnDestroy() {
    // The closing call captures this, so it must not outlive the popup.
    killTweens();
    ZBUIElement::OnDestroy();
}

}  // namespace RUzevivur::UI
