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

void Localize::SetTerm(std::string term) {
    term_ = std::move(term);
    if (IsActiveAndEnabled()) OnLocalize();
}

void Localize::OnLocalize() {
    if (!target_) target_ = GetComponent<Text>();
    Text* text = target_.Get();
    if (!text || term_.empty()) return;
    auto found = Localization::Find(term_);
    if (!found && warnedTerm_ != term_) {
        warnedTerm_ = term_;
        Log::Warning("Localize: no text for the term '" + term_ + "' in " + Localization::Language(), this);
    }
    text->SetText(found ? *found : std::string());
}

}  // namespace engine
