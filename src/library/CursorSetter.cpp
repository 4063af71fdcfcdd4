#include "library/CursorSetter.h"

#include "engine/core/Input.h"
#include "engine/core/Reflect.h"
#include "engine/render/Sprite.h"

ENGINE_REGISTER(RUzevivur::CursorSetter)

namespace RUzevivur {

void CursorSetter::Reflect(engine::TypeBuilder<CursorSetter>& t) {
    t.Field("cursorTexture_SetTextureInCursorModeWithReadWriteEnabled",
            &CursorSetter::cursorTexture_SetTextureInCursorModeWithReadWriteEnabled);
}

void CursorSetter::Update() {
    // Setting the same picture every frame costs nothing; the platform applies it when it changes.
    if (auto* picture = cursorTexture_SetTextureInCursorModeWithReadWriteEnabled)
        engine::Input::SetCursor(picture->ResourcePath(), {0, 0});
}

}  // namespace RUzevivur
