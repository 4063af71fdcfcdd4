/*
 * Fills one card from the saved count of a catch and the number of aquarium places it has. The two
 * images are required and are looked up before anything is changed, so a card lacking one is
 * logged and left as it was. The remaining children are each updated only if present.
 */
#include "ui/FishCollectionDisplayer.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localize.h"
#include "engine/ui/Text.h"
#include "library/GameStats.h"
#include "presentation/Icons.h"
#include "state/FishingData.h"

ENGINE_REGISTER(FishCollectionDisplayer)

void FishCollectionDisplayer::Set(Fishing::CatchId id) {
    using Fishing::FishingData;
    const int places = FishingData::GetCatch(id).AquariumSlot;
    // Catches beyond the places do not count: 7 caught for 5 places show as "5/5" and enable the
    // Done image.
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
    // Exactly one of the two images is active, since the count is either 0 or above it.
    sprite->SetActive(caught > 0);
    blur->SetActive(caught == 0);

    if (engine::SceneObject* title = o.FindChild("Title")) {
        // An uncaught fish keeps its name hidden behind the shared term ending in "Unknown".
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

