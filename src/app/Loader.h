#pragma once
// Loader: the splash scene's controller. It shows the studio logo with its sound, fades in the
// loading picture and loads the title screen by name, straight through the engine (nothing is
// booted yet); Escape skips the wait.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

class Loader : public engine::Component {
    ENGINE_TYPE(Loader, engine::Component)
public:
    static constexpr const char* DelayedCallLoader = "DelayedCallLoaderSplashscreen";

    engine::Ref<engine::Image> logoZB;
    engine::Ref<engine::Image> loading;
    /// The sound group of the logo.
    std::string logoZBSfx = "Logo";

    static void Reflect(engine::TypeBuilder<Loader>& t);

    /// Fades the loading picture in, then loads the title; the Escape check ends.
    void load();

protected:
    void Awake() override;
    void Update() override;
};
