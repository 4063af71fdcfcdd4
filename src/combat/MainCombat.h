#pragma once
// The combat scene's own pieces. CombatInstaller binds what lives only in a fight (the fight's
// rows, then the action visuals and the pet catching). MainCombat, the scene controller, hands the
// screen and the loot to the fight when the scene starts, dresses the stage's background (mirrored
// under its "Flip" child for a flipped stage), lets the fighters drift with its ground, and opens
// with the camera zooming in while the layers scroll home. UIActionInstant relays the press and
// release of the real-time buttons to it.

#include <memory>
#include <string>
#include <vector>

#include "scenes/MainBase.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/di/Contexts.h"

namespace engine {
class Template;
}
namespace RUzevivur {
class ParalaxManager;
}

namespace Combat {

class ActionDataHero;
class ActionView;
class CombatLoot;
class CombatManager;
class CombatSettings;
class CombatUI;
class PetCatchManager;

class CombatInstaller : public engine::Installer {
    ENGINE_TYPE(CombatInstaller, engine::Installer)
public:
    void InstallBindings(engine::DiContainer& container) override;
};

class MainCombat : public MainBase {
    ENGINE_TYPE(MainCombat, MainBase)
public:
    static void Reflect(engine::TypeBuilder<MainCombat>& t);

    /// Injection: keeps the settings, the fight and the visuals; wakes the screen, gives it to the
    /// pet catching, and binds the hero's action values to its statistics for this fight.
    void Init(engine::Ref<CombatSettings> settings, engine::Ref<CombatManager> combatManager,
              engine::Ref<PetCatchManager> petCatchManager, std::shared_ptr<ActionDataHero> actionDataHero,
              engine::Ref<ActionView> actionFx);

    void OnAttackBow();
    void OnAtackBlock(bool atk);
    void OnAttackDoge();

    /// Developer builds: the next combat scene to start fights this stage, an id of the stage
    /// table or a stage file (fought as an endless stage); used once, then the map decides again.
    static void SetDevStage(std::string stage);

    /// Seconds of the opening camera move: the allies' spawn delay, 0.6, a spawn and the start delay.
    float OpeningDuration() const;
    RUzevivur::ParalaxManager* Background() const;
    engine::Transform* Fighters() const;

    // ---- scene data ----
    std::vector<engine::Template*> backgrounds;  // one per environment, named after it
    engine::Ref<CombatUI> ui;
    engine::Ref<CombatLoot> loot;

protected:
    void Start() override;

private:
    void setBackground();
    void applyDevStage();

    engine::Ref<CombatSettings> settings_;
    engine::Ref<CombatManager> combatManager_;
    engine::Ref<ActionView> actionFx_;
    engine::Ref<engine::SceneObject> fighters_;
};

/// On a real-time button ("AtkBow", "Block" or "Dodge", by its object's name): its press (and for
/// the block, its release) reach the scene controller.
class UIActionInstant : public engine::Component {
    ENGINE_TYPE(UIActionInstant, engine::Component)
public:
    static void Reflect(engine::TypeBuilder<UIActionInstant>& t);
    void OnAttackBow();
    void OnAttackBlock();
    void OnExitBlock();
    void OnAttackDoge();

    engine::Ref<MainCombat> _combatMgr;

protected:
    void Start() override;
};

}  // namespace Combat
