#pragma once
// The fishing scene's strip of discovery cards (FishDiscovered, each a FishCollectionDisplayer).
// FishingTutoPanel marks the panel of instructions that a lake background carries.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "ids/CatchId.h"
#include "library/ZBBehaviour.h"
#include "ui/FishCollectionDisplayer.h"
#include "ui/ZBUIElement.h"

class FishingTutoPanel : public engine::Component {
    ENGINE_TYPE(FishingTutoPanel, engine::Component)
};

namespace Fishing {

class FishDiscovered : public RUzevivur::UI::ZBUIElement {
    ENGINE_TYPE(FishDiscovered, RUzevivur::UI::ZBUIElement)
public:
    static constexpr float CardInterval = 85;
    static constexpr float FrameMargin = 50;
    static constexpr engine::Vector2 RowCenter{0, -75};

    std::vector<engine::Ref<FishCollectionDisplayer>> fishView;
    engine::Ref<engine::Image> frame;

    static void Reflect(engine::TypeBuilder<FishDiscovered>& t);

    /// One card per catch, in the given order; the frame is sized for all of them.
    void Setup(const std::vector<CatchId>& availableCatch);
};

}  // namespace Fishing
