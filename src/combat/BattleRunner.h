#pragma once
// BattleRunner: a whole fight without a player. It binds the fight's types in a child of the run's
// container, makes a headless combat screen (every named panel and button), the loot's spawners
// and the chest, sets the stage as the map location and starts the manager; then, frame after
// frame, it clicks every dialog through as a player would, opens the chest once it has fallen,
// plays a script of inputs at game times, and writes one line per event of the fight: the time,
// the wave, the actor and its action, each target's outcome with the damage and health left,
// statuses, deaths, drops and the result. The lines come from the fight's events and the view's
// calls only.
//
// A script is one input a line, "<game seconds> <verb> <argument>", '#' starting a comment:
//   2.5 press Skill1        a binding's key (or mouse button) goes down, and up on the next frame
//   4 click ButtonBack      a named button of the screen is pressed
//   6 hold Block            the on-screen block button is held ... "6.2 release Block" lets go
// An input is logged in the first frame at or past its time and reaches the fight at the start of
// the next frame, as a player's input does (a window's events are read before the frame).

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "combat/ActionView.h"
#include "combat/FighterState.h"
#include "engine/core/Component.h"
#include "engine/core/KeyCode.h"
#include "engine/core/Ref.h"

namespace engine {
class DiContainer;
class SceneObject;
}  // namespace engine
namespace Map {
class StageData;
class StageDataStru;
}  // namespace Map

namespace Combat {

class CombatLoot;
class CombatManager;
class CombatUI;
class Fighter;
class HeroUI;

/// One scripted input.
struct BattleInput {
    double time = 0;
    std::string verb;
    std::string argument;
};

class BattleRunner : public engine::Component {
    ENGINE_TYPE(BattleRunner, engine::Component)
public:
    /// Seconds of game time after which a fight that has not ended is a stall.
    static constexpr double StallLimit = 1200;

    /// The automatic player: every frame of a wave's turns, each skill the hero panel can queue
    /// is clicked (logged as an input).
    bool AutoPlayer = false;
    /// Who plays the script: when set, each input is handed to it (at the frame the runner logs
    /// it) instead of being delivered by the runner, and the runner leaves the stage's dialogs and
    /// the chest to it as well (a test playing the scene through the pointer and the keys).
    std::function<void(const BattleInput&)> Player;

    /// Puts the states of a new game in `project`, as a loaded save would give them (stages,
    /// items, skills, the hero's stats and looks, the town, the equipment, the statistics, no
    /// mercenary hired and no pet owned).
    static void NewGameStates(engine::DiContainer& project);

    BattleRunner();
    ~BattleRunner() override;

    /// Parses a script; a line it cannot read is an error naming the line (and nothing is run).
    static std::optional<std::vector<BattleInput>> ParseScript(const std::string& text, std::string& error);
    /// The run's stage table, built from the map's stage definitions when it is not yet; none
    /// when it cannot be.
    static Map::StageData* StageTable(engine::DiContainer& project);
    /// A stage file: a stage record in the layout of the stage table's entries.
    static std::shared_ptr<Map::StageDataStru> LoadStageFile(const std::string& path, std::string& error);
    /// Makes `stage` the next fight: an id of the stage table (the map's location), or a stage file
    /// (served as an endless stage at `endlessLevel`). False when it cannot be; a stage that is no
    /// fight, a file that cannot be read or a file with no endless generator bound to serve it is
    /// logged after `who`.
    static bool ChooseStage(engine::DiContainer& project, const std::string& stage, int endlessLevel,
                            const std::string& who);

    /// Binds the fight in a child of `project` (the hero's rows by `bindHero`, the hero's own
    /// fighter and controller when none is given), makes the screen,
    /// the loot and the manager and starts the fight on the stage: an id of the stage table, or a
    /// stage file (then fought as an endless stage at `endlessLevel`). False (logged) when the stage
    /// cannot be found or read.
    bool Begin(engine::DiContainer& project, const std::string& stage, std::vector<BattleInput> script,
               const std::function<void(engine::DiContainer&)>& bindHero, int endlessLevel = 1);
    /// The same on a stage record fought as an endless stage.
    bool BeginEndless(engine::DiContainer& project, std::shared_ptr<Map::StageDataStru> stage,
                      std::vector<BattleInput> script, const std::function<void(engine::DiContainer&)>& bindHero,
                      int endlessLevel = 1);

    /// Follows a fight made elsewhere (the combat scene's own), writing the same lines; call it
    /// before the manager's Set. `view` is the fight's action view (may be none: no hit lines).
    void Attach(CombatManager& manager, CombatUI& screen, CombatLoot& loot, ActionView* view);
    /// The script of a followed fight, played from the time of Attach.
    void SetScript(std::vector<BattleInput> script) { script_ = std::move(script); }

    /// The fight is over and its result's buttons show.
    bool Finished() const;
    /// The fight ran past StallLimit without ending.
    bool Stalled() const;
    std::vector<std::string> Lines() const;
    /// Every line, each ended by a newline.
    const std::string& Text() const { return text_; }

    CombatManager* Manager() const { return manager_.Get(); }
    CombatUI* Screen() const { return screen_.Get(); }
    CombatLoot* Loot() const { return loot_.Get(); }
    engine::DiContainer* Container() const { return scene_.get(); }

    /// The hero panel as the combat screen lays it out, without looks (eight skill buttons with
    /// their icons, the flute's notes, the three real-time buttons, the potion and flute buttons).
    /// It is made inactive: the caller injects it, then activates it, as the container does.
    static HeroUI* MakeHeroPanel(engine::SceneObject& parent);

    /// Shortest text that reads back as the same float.
    static std::string Number(float value);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    /// Serves `stage` to the endless generator and puts the map's location in the town.
    static bool serveEndless(engine::DiContainer& project, std::shared_ptr<Map::StageDataStru> stage, int endlessLevel);
    bool start(engine::DiContainer& project, const std::function<void(engine::DiContainer&)>& bindHero);
    /// A line of the log: the time, the wave and the parts (texts and numbers) put together in
    /// place, so that following a fight makes no text of its own.
    template <typename... Parts>
    void write(const Parts&... parts);
    void writeStage();
    void follow(Fighter& fighter);
    void onHit(Fighter& attacker, Fighter& target, bool hit, bool dodged);
    void deliver(const BattleInput& input);
    void autoPlay();
    /// " [Burn,Poison]" for the statuses on the fighter, nothing without one.
    void putStatuses(const Fighter& f);

    std::unique_ptr<engine::DiContainer> scene_;
    engine::Ref<CombatManager> manager_;
    engine::Ref<CombatUI> screen_;
    engine::Ref<CombatLoot> loot_;
    std::vector<BattleInput> script_;
    size_t nextInput_ = 0;
    std::vector<BattleInput> due_;  // logged last frame, delivered this one
    std::string text_;  // the log; room for a long fight is made when it is followed
    std::vector<std::pair<engine::Ref<Fighter>, float>> health_;
    std::vector<engine::Ref<Fighter>> followed_;
    double start_ = 0;
    bool pressed_ = false;
    engine::KeyCode releaseKey_ = engine::KeyCode::None;
    int releaseMouse_ = -1;
    bool ended_ = false;
    bool stageWritten_ = false;
    double chestDownAt_ = -1;
};

}  // namespace Combat
