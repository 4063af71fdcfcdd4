/*
 * Fills the strip's cards from a list of catches, hides the spare cards, widens the frame and
 * spreads the shown cards in a row.
 */
#include "fishing/FishDiscovered.h"

#include <algorithm>
#include <string>

#include "engine/core/Reflect.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIHelper.h"

ENGINE_REGISTER(FishingTutoPanel)
ENGINE_REGISTER(Fishing::FishDiscovered)

namespace Fishing {

void FishDiscovered::Reflect(engine::TypeBuilder<FishDiscovered>& t) {
    t.Field("fishView", &FishDiscovered::fishView).Field("frame", &FishDiscovered::frame);
}

void FishDiscovered::Setup(const std::vector<CatchId>& availableCatch) {
    const size_t n = availableCatch.size();
    std::vector<RUzevivur::IDisplay*> shown;
    for (size_t i = 0; i < fishView.size(); ++i) {
        FishCollectionDisplayer* card = fishView[i].Get();
        if (!card) continue;
        // Cards past the end of the list are switched off, so Setup can be called again with a
        // shorter list.
        card->Owner().SetActive(i < n);
        if (i >= n) continue;
        card->Set(availableCatch[i]);
        shown.push_back(card);
    }
    if (engine::Image* f = frame.Get()) {
        if (auto* rt = f->Owner().GetComponent<engine::RectTransform>()) {
            engine::Vector2 size = rt->SizeDelta();
            // Three catches give 3 * 85 + 50 = 305. The width follows the list, not the number of
            // cards shown.
            size.x = static_cast<float>(n) * CardInterval + FrameMargin;
            rt->SetSizeDelta(size);
        }
    }
    RUzevivur::UI::UIHelper::DistributeX(shown, CardInterval, RowCenter, false);
}

}  // namespace Fishing
