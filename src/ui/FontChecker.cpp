/*
 * Picks a text's font from the language setting whenever the component is enabled.
 */
#include "ui/FontChecker.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "library/UserSettings.h"
#include "ui/UISettings.h"

ENGINE_REGISTER(RUzevivur::UI::FontChecker)

void RUzevivur::UI::FontChecker::Reflect(engine::TypeBuilder<RUzevivur::UI::FontChecker>& t) {
    t.Field("font", &FontChecker::font).Field("text", &FontChecker::text);
}

namespace RUzevivur::UI {

void FontChecker::OnEnable() {
    if (font.empty()) engine::Log::Info("FontChecker::font should never be null!!");
    // Without an assigned text, the one on the same object is used and remembered.
    if (!text) text = GetComponent<engine::Text>();
    engine::Text* t = text.Get();
    if (!t) return;
    // Russian takes precedence over the configured font; in other languages an empty font leaves
    // the text as it is.
    if (UserSettings::Language() == "Russian")
        t->SetFont(UISettings::RussianFont());
    else if (!font.empty())
        t->SetFont(font);
}

}  // namespace RUzevivur::UI
