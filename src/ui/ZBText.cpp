/*
 * Caches the text and outline found on its own object and records the text's colour at waking;
 * without a text, ResetColor does nothing.
 */
#include "ui/ZBText.h"

ENGINE_REGISTER(RUzevivur::UI::ZBText)

namespace RUzevivur::UI {

void ZBText::Awake() {
    ZBBehaviour::Awake();
    text_ = GetComponent<engine::Text>();
    dynamicOutline_ = GetComponent<DynamicOutlineUI>();
    if (text_) colorBase_ = text_->GetColor();
}

void ZBText::ResetColor() {
    if (engine::Text* t = text_.Get()) t->SetColor(colorBase_);
}

}  // namespace RUzevivur::UI
