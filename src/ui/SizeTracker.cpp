/*
 * Copies the source rectangle's corner offsets to its own rectangle, each shifted by the matching
 * fields; Awake and Update both run this check.
 */
#include "ui/SizeTracker.h"

#include "engine/core/Reflect.h"

ENGINE_REGISTER(RUzevivur::UI::SizeTracker)

void RUzevivur::UI::SizeTracker::Reflect(engine::TypeBuilder<RUzevivur::UI::SizeTracker>& t) {
    t.Field("source", &SizeTracker::source)
        .Field("offsetLeft", &SizeTracker::offsetLeft)
        .Field("offsetRight", &SizeTracker::offsetRight)
        .Field("offsetTop", &SizeTracker::offsetTop)
        .Field("offsetBottom", &SizeTracker::offsetBottom);
}

namespace RUzevivur::UI {

void SizeTracker::updateView() {
    if (!rect) rect = GetComponent<engine::RectTransform>();
    engine::RectTransform* own = rect.Get();
    engine::RectTransform* src = source.Get();
    if (!own || !src || own->Size() == src->Size()) return;
    // Offsets are added as signed values: a source minimum of (100, 50) with offsetLeft and
    // offsetBottom at -10 gives (90, 40), so growing to the left or downwards takes negative
    // numbers.
    own->SetOffsetMin(src->OffsetMin() + engine::Vector2{offsetLeft, offsetBottom});
    own->SetOffsetMax(src->OffsetMax() + engine::Vector2{offsetRight, offsetTop});
}

}  // namespace RUzevivur::UI
