#pragma once
// MainTitle: the title screen's controller. It shows the build's version, the language choice, a
// slow camera drift under the lullaby and one preview per save slot, read straight from the slot
// files. Picking a slot makes it current, leads to the town (a saved game) or to hero creation (an
// empty slot) and loads it into every state. On a cold start its creation begins the boot of the
// persistent scenes.

#include <vector>

#include "scenes/MainBase.h"
#include "engine/core/Ref.h"
#include "engine/core/Service.h"
#include "engine/ui/Text.h"
#include "presentation/ParalaxManager.h"

class Tutorial;
namespace resources {
class XpHero;
}
namespace RUzevivur {
class SaveSlot;
namespace UI {
class ZBButton;
class ZBButtonGroup;
}  // namespace UI
}  // namespace RUzevivur

namespace System {

class MainTitle : public MainBase {
    ENGINE_TYPE(MainTitle, MainBase)
public:
    static constexpr float CameraSizeFrom = 4.75f;
    static constexpr float CameraSizeTo = 5.4f;
    static constexpr float CameraDriftDuration = 20;

    engine::Ref<engine::SceneObject> ui;
    engine::Ref<engine::Text> buildinfo;
    engine::Ref<engine::Text> debugShortcut;
    engine::Ref<RUzevivur::UI::ZBButtonGroup> btnGroupLanguage;
    engine::Ref<RUzevivur::ParalaxManager> background;
    /// The background's slide back to its place when the title opens.
    static constexpr float BackgroundScrollDuration = 20;

    static void Reflect(engine::TypeBuilder<MainTitle>& t);

    /// Injection: the hero's experience (to turn a slot's experience into a level) and the tutorial.
    void Init(resources::XpHero& xpHero, Tutorial& tutorial);

    const std::vector<engine::Ref<RUzevivur::SaveSlot>>& SaveSlots() const { return saveSlots; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void loadFile(RUzevivur::UI::ZBButton* b);
    void preview(RUzevivur::SaveSlot& slot);

    std::vector<engine::Ref<RUzevivur::SaveSlot>> saveSlots;
    engine::ServiceRef<resources::XpHero> xpHero;
    engine::ServiceRef<Tutorial> tutorial;
};

}  // namespace System
