#include "ui/SizeTracker.h"

ENGINE_REGISTER(RUzevivur::UI::SizeTracker)

namespace RUzevivur::UI {

void SizeTracker::updateView() {
    if (!rect) rect = GetComponent<engine::RectTransform>();
    engine::RectTransform* own = rect.Get();
    engine::RectTransform* src = source.Get();
    if (!own || !src || own->Size() == src->Size()) return;
    own->SetOffsetMin(src->OffsetMin() + engine::Vector2{offsetLeft, offsetBottom});
    own->SetOffsetMax(src->OffsetMax() + engine::Vector2{offsetRight, offsetTop});
}

}  // namespace RUzevivur::UI
