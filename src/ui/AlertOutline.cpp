/*
 * Starts an endless fade on the object's image and plays a particle system, both in Awake;
 * whichever is absent is skipped.
 */
#include "ui/AlertOutline.h"

#include "engine/core/SceneObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "library/ZBColors.h"

ENGINE_REGISTER(RUzevivur::UI::AlertOutline)

namespace RUzevivur::UI {

void AlertOutline::Awake() {
    if (engine::Image* image = GetComponent<engine::Image>()) {
        image->SetColor(engine::Color(1, 1, 1, 0.4f));
        // Yoyo plays each fade back, so a full breath takes 1 s.
        engine::Tweens::ColorTo(*image, ZBColors::Alpha0, 0.5f)
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    if (auto* p = Owner().GetComponentInChildren<engine::ParticleSystem>(true)) p->Play();
}

}  // namespace RUzevivur::UI
