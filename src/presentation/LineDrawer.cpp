/*
 * Keeps a single line renderer on a child object and, each LateUpdate, copies the points, width
 * and colour into it. The setters only store values, so a change shows from the next LateUpdate
 * on.
 */
#include "presentation/LineDrawer.h"

#include "engine/core/Reflect.h"
#include "engine/core/SceneObject.h"
#include "library/GlobalManager.h"

ENGINE_REGISTER(RUzevivur::LineDrawer)

namespace RUzevivur {

void LineDrawer::Reflect(engine::TypeBuilder<LineDrawer>& t) {
    t.Field("color", &LineDrawer::color)
        .Field("pointA", &LineDrawer::pointA)
        .Field("pointB", &LineDrawer::pointB)
        .Field("width", &LineDrawer::width);
}

void LineDrawer::Awake() {
    ZBBehaviour::Awake();
    // Overwrites a ColorOrigin set before Awake.
    colorOrigin_ = color;
    line();
}

engine::LineRenderer* LineDrawer::line() {
    // The renderer is held weakly: if it is destroyed, the next call builds a new child.
    if (engine::LineRenderer* l = line_.Get()) return l;
    // The segment lives on its own child so that the camera object keeps no renderer.
    engine::SceneObject* child = engine::SceneObject::Create("Line", &Owner());
    auto* l = child->AddComponent<engine::LineRenderer>();
    l->SetUseWorldSpace(true);
    l->SetSortingLayerName(SortingLayer);
    l->SetSortingOrder(SortingOrder);
    l->SetPositionCount(2);
    // Hidden until LateUpdate has decided that the line is drawn and given it real points.
    l->SetEnabled(false);
    line_ = l;
    return l;
}

bool LineDrawer::Drawn() const { return activated_ && !(hideWhenGamePaused_ && GlobalManager::GamePaused()); }

void LineDrawer::LateUpdate() {
    engine::LineRenderer* l = line();
    const bool drawn = Drawn();
    l->SetEnabled(drawn);
    if (!drawn) return;
    l->SetPosition(0, pointA);
    l->SetPosition(1, pointB);
    l->SetWidth(width, width);
    l->SetColors(color, color);
}

}  // namespace RUzevivur
