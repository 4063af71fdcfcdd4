#pragma once
// CursorSetter: keeps the mouse cursor set to the game's cursor picture (hotspot at its top-left).

#include "library/ZBBehaviour.h"

namespace engine {
class Sprite;
}

namespace RUzevivur {

class CursorSetter : public ZBBehaviour {
    ENGINE_TYPE(CursorSetter, ZBBehaviour)
public:
    /// The cursor picture, set by the designers on "RUzevivur/CursorSetter".
    engine::Sprite* cursorTexture_SetTextureInCursorModeWithReadWriteEnabled = nullptr;

    static constexpr const char* TemplatePath = "RUzevivur/CursorSetter";
    static void Reflect(engine::TypeBuilder<CursorSetter>& t);

protected:
    void Update() override;
};

}  // namespace RUzevivur
