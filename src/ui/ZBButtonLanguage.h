#pragma once
// ZBButtonLanguage: chooses a language. It renames its object to the language when created, so a
// language group can select the stored language by name; a press stores the language (after the
// group has seen the press). The button of the current language takes no pointer.

#include <string>

#include "ui/ZBButton.h"

namespace RUzevivur::UI {

class ZBButtonLanguage : public ZBButton {
    ENGINE_TYPE(ZBButtonLanguage, ZBButton)
public:
    /// A language name the localisation package knows ("English").
    std::string language;
    static void Reflect(engine::TypeBuilder<ZBButtonLanguage>& t);

protected:
    void Awake() override;
    void OnDestroy() override;
    void Click() override;
};

}  // namespace RUzevivur::UI
