#pragma once
// ScreenBlack: the full-screen black overlay ("RUzevivur/ScreenBlack") that hides scene changes.
// The scene navigator enables it, fades its image's alpha and disables it again. While it covers a
// wait the player did not ask for (the start's chain of scenes) it shows the splash's loading
// image in the same corner.

#include "engine/core/Ref.h"
#include "ui/ZBUIElement.h"

namespace engine {
class Image;
}

namespace RUzevivur {

class ScreenBlack : public UI::ZBUIElement {
    ENGINE_TYPE(ScreenBlack, UI::ZBUIElement)
public:
    static constexpr const char* TemplatePath = "RUzevivur/ScreenBlack";

    /// The loading image over the black, hidden unless asked for.
    engine::Ref<engine::Image> loading;

    static void Reflect(engine::TypeBuilder<ScreenBlack>& t);

    void ShowLoading(bool shown);
    bool LoadingShown() const;

protected:
    /// Starts hidden, unless a fade already runs on it (a navigation asked for in the frame the
    /// overlay was made).
    void Start() override;
};

}  // namespace RUzevivur
