#include "ui/StatsGainPopUp.h"

#include "data/Icons.h"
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
        if (engine::Image* img = i->Image()) img->SetSprite(Icons::Get(stats));
    if (ZBUIElement* v = valueText_.Get())
        if (engine::Text* t = v->Text()) t->SetText("+" + engine::format::Shortest(value));
}

void StatsGainPopUp::Pop(float value, MainStats stats) {
    Enable();
    sequence_.Kill();
    ZBUIElement* icon = icon_.Get();
    ZBUIElement* valueText = valueText_.Get();
    engine::Image* iconImage = icon ? icon->Image() : nullptr;
    engine::Text* text = valueText ? valueText->Text() : nullptr;
    if (iconImage) iconImage->SetColor(engine::Color::White());
    if (text) text->SetColor(engine::Color::White());
    if (valueText) valueText->Display().Reset();
    if (icon) {
        engine::Vector3 p = icon->GetTransform().LocalPosition();
        icon->GetTransform().SetLocalPosition({p.x, 0, p.z});
    }
    Set(value, stats);
    if (engine::ParticleSystem* p =
            Particles::Play(ParticleId::EyeCatcher, GetTransform().Position(), 0, "", false))
        p->GetTransform().SetLocalScale({0.9f, 0.9f, 0.9f});

    const float s = GetTransform().LocalScale().y;
    engine::Sequence seq = Tweens::NewSequence();
    seq.SetLink(this);
    if (iconImage)
        seq.Insert(0, Tweens::ColorTo(*iconImage, engine::Color::White(), 0.35f)
                          .From(ZBColors::Alpha0)
                          .SetEase(Ease::OutCirc));
    if (icon) {
        engine::Transform& t = icon->GetTransform();
        const float y = t.LocalPosition().y;
        seq.Insert(0, Tweens::LocalMoveY(t, y, 0.35f).From(y - 20 * s).SetEase(Ease::OutBack));
    }
    if (text)
        seq.Insert(0.12f, Tweens::ColorTo(*text, engine::Color::White(), 0.35f)
                              .From(ZBColors::Alpha0)
                              .SetEase(Ease::OutCirc));
    if (valueText) {
        engine::Transform& t = valueText->GetTransform();
        const float y = t.LocalPosition().y;
        seq.Insert(0, Tweens::LocalMoveY(t, y, 0.35f).From(y - 20 * s).SetEase(Ease::OutBack));
    }
    if (!permanent) {
        seq.AppendInterval(1);
        bool first = true;
        for (engine::Graphic* g :
             {static_cast<engine::Graphic*>(iconImage), static_cast<engine::Graphic*>(text)}) {
            if (!g) continue;
            engine::Tween out = Tweens::ColorTo(*g, ZBColors::Alpha0, 0.2f).SetEase(Ease::InQuad);
            if (first)
                seq.Append(out);
            else
                seq.Join(out);
            first = false;
        }
        seq.AppendCallback([this] { Disable(); });
    }
    sequence_ = seq;
}

void StatsGainPopUp::OnDestroy() {
    sequence_.Kill();
    ZBUIElement::OnDestroy();
}

}  // namespace RUzevivur::UI
