/*
 * Builds a two-row room of pedestals from the NPC order and puts a figure on those whose kill
 * count is above zero. Layout is pure placement; build clears the container, instantiates the
 * views and fits the scroll to the wider row. Because build starts from an empty container and
 * reads the kill counts anew, it can be run again at runtime, which Update does on a developer
 * key.
 */
#include "museum/MainGallery.h"

#include <algorithm>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "library/GameStats.h"
#include "library/ZBAnimation.h"
#include "library/ZBDebug.h"
#include "museum/EnemyView.h"
#include "museum/RoomScroll.h"
#include "state/NpcHelper.h"
#include "state/NpcOrder.h"

ENGINE_REGISTER(Museum::MainGallery)

void Museum::MainGallery::Reflect(engine::TypeBuilder<Museum::MainGallery>& t) {
    t.Field("intervalX", &MainGallery::intervalX)
        .Field("intervalY", &MainGallery::intervalY)
        .Field("beamInterval", &MainGallery::beamInterval)
        .Field("enemyView", &MainGallery::enemyView)
        .Field("pedestalView", &MainGallery::pedestalView)
        .Field("container", &MainGallery::container)
        .Field("scroll", &MainGallery::scroll);
}

namespace Museum {

std::vector<MainGallery::Pedestal> MainGallery::Layout(float intervalX, float intervalY, float beamInterval) {
    const std::vector<NpcId>& list = NpcOrder::List();
    // Half of the whole list, mercs included, while i counts only the placed kinds. A list of 12
    // with 2 mercs gives 6 in the first row and 4 in the second.
    const int half = static_cast<int>(list.size()) / 2;
    std::vector<Pedestal> out;
    float x = 0;
    int inRow = 0;  // pedestals of the current row so far
    int i = 0;
    for (NpcId id : list) {
        if (NpcHelper::IsMerc(id)) continue;
        out.push_back({id, {x, i < half ? 0.0f : intervalY}});
        ++inRow;
        // The wider gap follows each fifth pedestal of a row. With intervals of 100 and 150, x
        // runs 0, 100, 200, 300, 400, 550.
        x += inRow % 5 == 0 ? beamInterval : intervalX;
        // True just after the first row's last pedestal, so the next one, with i equal to half,
        // starts at x 0 in the second row with its own count of five.
        if (i + 1 == half) {
            x = 0;
            inRow = 0;
        }
        ++i;
    }
    return out;
}

void MainGallery::Start() {
    MainRoom::Start();
    if (bootedFrom() != ScenesId::None) return;
    build();
}

void MainGallery::build() {
    engine::SceneObject* parent = container.Get();
    if (!parent) return;
    // Going from last to first keeps the remaining indices valid even if a child leaves its parent
    // at once.
    for (int c = static_cast<int>(parent->ChildCount()) - 1; c >= 0; --c)
        engine::World::Current().Destroy(parent->Child(static_cast<size_t>(c)));
    figures_.clear();
    float width = 0;
    for (const Pedestal& p : Layout(intervalX, intervalY, beamInterval)) {
        // Measured before the kill check, so pedestals without a figure count towards the scroll
        // width too.
        width = std::max(width, p.position.x);
        const bool killed = RUzevivur::GameStats::Get(std::string(engine::Str(p.id)) + "Killed") > 0;
        engine::SceneObject* unknown = nullptr;
        if (engine::SceneObject* plinth = engine::Instantiate(pedestalView, parent)) {
            plinth->SetName("Pedestal" + std::string(engine::Str(p.id)));
            if (auto* r = plinth->GetComponent<engine::RectTransform>()) r->SetAnchoredPosition(p.position);
            // Kept beyond this block because the dark shape may have to be shown again once the
            // figure's skeleton has been checked.
            unknown = plinth->FindChild("Unknown", true);
            if (unknown) unknown->SetActive(!killed);
        }
        if (!killed) continue;
        engine::SceneObject* figure = engine::Instantiate(enemyView, parent);
        if (!figure) return;
        if (auto* r = figure->GetComponent<engine::RectTransform>()) r->SetAnchoredPosition(p.position);
        auto* view = figure->GetComponent<EnemyView>();
        if (!view) {
            engine::Log::Error("The gallery's figure template has no EnemyView", &Owner());
            return;
        }
        figure->SetName(std::string(engine::Str(p.id)));
        view->Set(p.id);
        // A kind whose skeleton is missing (logged by the loader) keeps the dark shape in its place.
        if (unknown && (!view->Anim() || !view->Anim()->Skeleton())) unknown->SetActive(true);
        figures_.emplace_back(view);
    }
    if (RoomScroll* s = scroll.Get()) s->FitContent(width, 1920, 160);
}

void MainGallery::Update() {
    MainRoom::Update();
    // Developer: rebuild the room (after changing the kill counts).
    if (RUzevivur::ZBDebug::IsPressing() && engine::Input::GetKeyDown(engine::KeyCode::G)) build();
}

}  // namespace Museum
