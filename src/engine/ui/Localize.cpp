/*
 * Translates a term into the Text it targets, once on being enabled and again on each language
 * event, through a listener held only while enabled. SetTerm and both triggers end in OnLocalize,
 * which looks the term up and writes the result.
 */
#include "engine/ui/Localize.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/SceneObject.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Text.h"

namespace engine {

ENGINE_REGISTER(Localize)

void Localize::Reflect(engine::TypeBuilder<Localize>& t) {
    t.Field("term", &Localize::term_).Field("target", &Localize::target_);
}

void Localize::OnEnable() {
    Component::OnEnable();
    languageToken_ = Localization::LanguageChanged().Add(this, [this](const std::string&) { OnLocalize(); });
    OnLocalize();
}

void Localize::OnDisable() {
    Localization::LanguageChanged().Remove(languageToken_);
    languageToken_ = {};
    Component::OnDisable();
}

void Localize::SetTerm(std::string_view term) {
    term_.assign(term);  // in the room the term has
    if (IsActiveAndEnabled()) OnLocalize();
}

void Localize::OnLocalize() {
    // A target set beforehand wins; otherwise the Text on the same object is looked up and kept.
    // With no Text or an empty term the call changes no text.
    if (!target_) target_ = GetComponent<Text>();
    Text* text = target_.Get();
    if (!text || term_.empty()) return;
    const std::string* found = Localization::Text(term_);
    if (!found && warnedTerm_ != term_) {
        warnedTerm_ = term_;
        Log::Warning("Localize: no text for the term '" + term_ + "' in " + Localization::Language(), this);
    }
    text->SetText(found ? std::string_view(*found) : std::string_view());
}

}  // namespace engine
