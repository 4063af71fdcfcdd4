#pragma once
// TitlePopup: a small title with a frame over a hovered object (a map stage, an inventory entry,
// a book), from a term or a plain text. Each user has its own ("UI/Popup/TitlePopup", a new copy
// for each). Disappear fades it out; users call it when the pointer leaves.

#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Localize.h"
#include "ui/ZBUIElement.h"

namespace RUzevivur::UI {

class TitlePopup : public ZBUIElement {
    ENGINE_TYPE(TitlePopup, ZBUIElement)
public:
    static constexpr const char* TemplatePath = "UI/Popup/TitlePopup";
    static constexpr float FadeDuration = 0.15f;

    engine::Ref<engine::Text> title;
    engine::Ref<engine::Image> frame;
    engine::Ref<engine::Localize> loc;

    static void Reflect(engine::TypeBuilder<TitlePopup>& t);

    /// Fades the title in, rising a little into place.
    void Appear();
    /// Shows a plain text (in capitals) or a term's text at a local position (0: keeps it).
    void Appear(const std::string& termOrText, engine::Vector3 pos, bool isPlainText);
    /// Switches localisation off; a text shows in capitals, none leaves the title as it was.
    void SetText(const std::optional<std::string>& text);
    void SetTerm(const std::string& term);
    /// Fades the title and its frame out.
    void Disappear();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void KillTweens();
};

}  // namespace RUzevivur::UI
