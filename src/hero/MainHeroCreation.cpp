#include "hero/MainHeroCreation.h"

#include "app/ScenesManager.h"
#include "persistence/SaveManager.h"
#include "presentation/Ambient.h"
#include "presentation/Music.h"
#include "ui/ZBButton.h"

ENGINE_REGISTER(MainHeroCreation)

void MainHeroCreation::Awake() {
    if (Awaken()) return;
    MainBase::Awake();
    if (auto* b = proceed.Get()) b->Clicked.Add(this, &MainHeroCreation::onProceed);
}

void MainHeroCreation::Start() {
    MainBase::Start();
    // While the boot chain runs the scene is left at once: the sound starts when it comes back.
    if (bootedFrom() != ScenesId::None) return;
    Music::Play(Music::Adventure, false);
    Ambient::Play(AmbientId::Sea);
    Ambient::Play(AmbientId::Ship);
}

void MainHeroCreation::OnDestroy() {
    if (auto* b = proceed.Get()) b->Clicked.Remove(this, &MainHeroCreation::onProceed);
    MainBase::OnDestroy();
}

void MainHeroCreation::onProceed(RUzevivur::UI::ZBButton*) {
    if (saveManager) saveManager->Save();
    if (ScenesManager* nav = sceneManager()) nav->NavigateTo(ScenesId::Town);
}
