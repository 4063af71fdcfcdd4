#pragma once
// Localize: gives the text on its object the current language's text of a term, again whenever
// the term or the language changes. A missing term shows no text (and warns once per term).
// Switched off, it leaves the text alone, so code can write a plain text into it.

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {

class Text;

class Localize : public Component {
    ENGINE_TYPE(Localize, Component)
public:
    const std::string& Term() const { return term_; }
    /// Sets the term and translates now (when enabled).
    void SetTerm(std::string_view term);
    /// Translates again now.
    void OnLocalize();

    Text* Target() const { return target_.Get(); }
    void SetTarget(Text* text) { target_ = text; }

    static void Reflect(engine::TypeBuilder<Localize>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string term_;
    Ref<Text> target_;
    EventToken languageToken_;
    std::string warnedTerm_;
};

}  // namespace engine
