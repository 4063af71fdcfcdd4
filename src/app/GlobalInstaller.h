#pragma once
// GlobalInstaller: the game's root installer in the project-wide container, run once after the
// library's installer and before the first scene. It sets the frame rate and binds the game's
// long-lived objects: data tables, saved states, the economy, the navigator, the save manager,
// settings objects and the shared screens and popups. Singles are made at their first request
// (the scene controllers' injection asks for most of them); only the start-up bindings are made
// at installation, and have their Initialize called once.

#include "engine/di/Contexts.h"

class GlobalInstaller : public engine::Installer {
    ENGINE_TYPE(GlobalInstaller, engine::Installer)
public:
    static constexpr int FrameRate = 120;

    void InstallBindings(engine::DiContainer& container) override;
};
