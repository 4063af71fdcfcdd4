#include "fishing/FishDiscovered.h"

#include <algorithm>
#include <string>

#include "presentation/Icons.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Localize.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "state/FishingData.h"
#include "library/GameStats.h"
#include "ui/UIHelper.h"

ENGINE_REGISTER(FishCollectionDisplayer)
ENGINE_REGISTER(FishingTutoPanel)
ENGINE_REGISTER(Fishing::FishDiscovered)

void FishCollectionDisplayer::Set(Fishing::CatchId id) {
    using Fishing::FishingData;
    const int places = FishingData::GetCatch(id).AquariumSlot;
    const int caught =
        std::min(static_cast<int>(RUzevivur::GameStats::Get(Fishing::FishingHelper::CaughtKey(id))), places);

    engine::SceneObject& o = Owner();
    engine::SceneObject* sprite = o.FindChild("Sprite");
    engine::SceneObject* blur = o.FindChild("SpriteBlur");
    if (!sprite || !blur) {
        engine::Log::Error("FishCollectionDisplayer " + o.Name() + " needs the children Sprite and SpriteBlur");
        return;
    }
    if (auto* img = sprite->GetComponent<engine::Image>()) img->SetSprite(Icons::Get(id, false));
    if (auto* img = blur->GetComponent<engine::Image>()) img->SetSprite(Icons::Get(id, true));
    sprite->SetActive(caught > 0);
    blur->SetActive(caught == 0);

    if (engine::SceneObject* title = o.FindChild("Title")) {
        const std::string name = caught > 0 ? std::string(engine::Str(id)) : std::string("Unknown");
        if (auto* loc = title->GetComponent<engine::Localize>()) loc->SetTerm("Town/Museum/Fish/Name/" + name);
    }
    if (engine::SceneObject* done = o.FindChild("Done")) {
        if (auto* img = done->GetComponent<engine::Image>()) img->SetEnabled(caught >= places);
    }
    if (engine::SceneObject* objective = o.FindChild("Objective")) {
        if (auto* text = objective->GetComponent<engine::Text>())
            text->SetText(std::to_string(caught) + "/" + std::to_string(places));
    }
}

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
        card->Owner().SetActive(i < n);
        if (i >= n) continue;
        card->Set(availableCatch[i]);
        shown.push_back(card);
    }
    if (engine::Image* f = frame.Get()) {
        if (auto* rt = f->Owner().GetComponent<engine::RectTransform>()) {
            engine::Vector2 size = rt->SizeDelta();
            size.x = static_cast<float>(n) * CardInterval + FrameMargin;
            rt->SetSizeDelta(size);
        }
    }
    RUzevivur::UI::UIHelper::DistributeX(shown, CardInterval, RowCenter, false);
}

}  // namespace Fishing
