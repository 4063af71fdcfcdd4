#pragma once
// FontChecker: swaps a text's font for the Russian one when the game runs in Russian, and back
// to its normal font otherwise, each time the text is enabled.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace RUzevivur::UI {

class FontChecker : public engine::Component {
    ENGINE_TYPE(FontChecker, engine::Component)
public:
    std::string font;
    engine::Ref<engine::Text> text;

    static void Reflect(engine::TypeBuilder<FontChecker>& t);

protected:
    void OnEnable() override;
};

}  // namespace RUzevivur::UI
