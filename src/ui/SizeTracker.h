#pragma once
// SizeTracker: keeps its rectangle the size of another one, grown by four offsets.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace RUzevivur::UI {

class SizeTracker : public engine::Component {
    ENGINE_TYPE(SizeTracker, engine::Component)
public:
    engine::Ref<engine::RectTransform> source;
    float offsetLeft = 0;
    float offsetRight = 0;
    float offsetTop = 0;
    float offsetBottom = 0;

    static void Reflect(engine::TypeBuilder<SizeTracker>& t);

protected:
    void Awake() override { updateView(); }
    void Update() override { updateView(); }

private:
    /// Writes the offsets only when the two sizes differ.
    void updateView();

    engine::Ref<engine::RectTransform> rect;
};

}  // namespace RUzevivur::UI
