#pragma once
// LogoAnim: the logo overlay ("UI/LogoAnim") that the developer shortcuts toggle over any scene:
// the background blurs, the logo fades in and the camera slowly pulls back.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace RUzevivur {
class ZBBlur;
}

class LogoAnim : public engine::Component {
    ENGINE_TYPE(LogoAnim, engine::Component)
public:
    static constexpr const char* TemplatePath = "UI/LogoAnim";

    engine::Ref<engine::Image> logo;
    engine::Ref<RUzevivur::ZBBlur> blur;
    static void Reflect(engine::TypeBuilder<LogoAnim>& t);

    /// Shows the overlay, or hides it when it is shown (the camera's zoom is not undone).
    void Pop();

protected:
    void Awake() override;
};
