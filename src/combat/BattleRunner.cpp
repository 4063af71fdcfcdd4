/*
 * Plays one fight from a stage id, record or file up to its result buttons and keeps a text log of
 * it. Begin and BeginEndless choose the stage; start then builds a fight container over the
 * project's, makes a bare screen and loot, and lets Attach subscribe to the events before the
 * manager is set. After that the handlers append lines to the shared string text_, while Update
 * plays the timed script, the ready skills, the dialogs and the chest. Finished and Stalled tell
 * the caller when to stop.
 */
#include "combat/BattleRunner.h"

#include <charconv>
#include <filesystem>
#include <sstream>
#include <utility>

#include "combat/CombatBindings.h"
#include "combat/CombatLoot.h"
#include "combat/CombatManager.h"
#include "combat/ActionDataHero.h"
#include "combat/ButtonAction.h"
#include "combat/ButtonActionInstant.h"
#include "combat/ButtonItem.h"
#include "combat/ButtonNote.h"
#include "combat/CombatUI.h"
#include "combat/FighterAction.h"
#include "combat/FighterEnemy.h"
#include "combat/FighterHero.h"
#include "combat/FighterStatus.h"
#include "combat/FighterUI.h"
#include "combat/HeroUI.h"
#include "ui/TextDisplayer.h"
#include "ui/Chest.h"
#include "state/GameStatsDefault.h"
#include "ui/LootFactory.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Asset.h"
#include "engine/core/Input.h"
#include "engine/core/JsonFile.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/di/DiContainer.h"
#include "engine/ui/Image.h"
#include "state/EquipmentState.h"
#include "presentation/HeroBase.h"
#include "state/HeroState.h"
#include "state/ItemState.h"
#include "state/MercState.h"
#include "state/PetState.h"
#include "state/SkillState.h"
#include "engine/ui/RectTransform.h"
#include "ui/ItemView.h"
#include "ui/SkillDisplayer.h"
#include "library/GameStats.h"
#include "library/ZBInput.h"
#include "state/EndlessGenerator.h"
#include "state/StageData.h"
#include "state/StageDataBehaviour.h"
#include "ids/StageId.h"
#include "state/StagesState.h"
#include "library/UserSettings.h"
#include "state/HeroSkinDefault.h"
#include "presentation/Music.h"
#include "presentation/ObjectSpawner.h"
#include "state/VizeSkin.h"
#include "scenes/Dialog.h"
#include "state/TownState.h"
#include "ui/ButtonNavigate.h"

ENGINE_REGISTER(Combat::BattleRunner)

namespace Combat {

using engine::SceneObject;

// ---- scripts and stage files ----

std::optional<std::vector<BattleInput>> BattleRunner::ParseScript(const std::string& text, std::string& error) {
    // One input per line, as in "1.5 click ButtonRetry", which gives time 1.5, verb click and
    // argument ButtonRetry. The first bad line ends the parse with an error and no inputs, so a
    // script is taken whole or not at all.
    std::vector<BattleInput> out;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        // The rest of a line after '#' is cut before the words are split. A blank line or a mere
        // comment then has no first word and is skipped, but it still counts in number, so errors
        // give the line as an editor shows it.
        if (const size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        BattleInput input;
        std::string time;
        if (!(words >> time)) continue;
        double t = 0;
        // The number must use up the whole word: "1.5" passes, while "1.5s" stops at the s, before
        // the end of the word, and is refused.
        const auto [end, ec] = std::from_chars(time.data(), time.data() + time.size(), t);
        std::string extra;
        // The read into extra has to fail: a fourth word refuses the line, so an argument cannot
        // contain blanks.
        if (ec != std::errc{} || end != time.data() + time.size() || t < 0 || !(words >> input.verb) ||
            !(words >> input.argument) || (words >> extra) ||
            (input.verb != "press" && input.verb != "click" && input.verb != "hold" && input.verb != "release")) {
            error = "script line " + std::to_string(number) + ": '" + line +
                    "' (expected '<seconds> press|click|hold|release <name>')";
            return std::nullopt;
        }
        // Equal times are allowed, falling ones are not. Update walks the script with a single
        // index and stops at the first input still to come, so an earlier time behind a later one
        // would be played late.
        if (!out.empty() && t < out.back().time) {
            error = "script line " + std::to_string(number) + ": its time is before the previous line's";
            return std::nullopt;
        }
        input.time = t;
        out.push_back(std::move(input));
    }
    return out;
}

// Turns the file into scene objects, copies the stage definition out of them and removes them
// again. A null result comes with the reason in error.
std::shared_ptr<Map::StageDataStru> BattleRunner::LoadStageFile(const std::string& path, std::string& error) {
    std::optional<engine::Json> doc = engine::ReadJsonFile(path, engine::JsonKind::Content, &error);
    if (!doc) return nullptr;
    engine::Template source(path, std::move(*doc));
    SceneObject* root = engine::Instantiate(source);
    Map::StageDataBehaviour* definition = root ? root->GetComponentInChildren<Map::StageDataBehaviour>(true) : nullptr;
    if (!definition) {
        error = path + ": no stage definition (an object with a StageDataBehaviour)";
        // The objects are in the world by now, so a file without a definition has to take them out
        // again as well.
        if (root) engine::World::Current().DestroyImmediate(root);
        return nullptr;
    }
    // The definition belongs to the instantiated tree, so the record is copied before that tree is
    // destroyed.
    auto stage = std::make_shared<Map::StageDataStru>(*definition);
    engine::World::Current().DestroyImmediate(root);
    stage->SetSource(path);
    if (std::string fault = stage->Fault(); !fault.empty()) {
        error = path + ": " + fault;
        return nullptr;
    }
    return stage;
}

// ---- the headless screen ----

namespace {

SceneObject* child(SceneObject& parent, const std::string& name) {
    SceneObject* o = SceneObject::Create(name);
    o->AddComponent<engine::RectTransform>();
    o->SetParent(&parent, false);
    return o;
}

/// The combat screen's named parts without their looks: the result texts, the wave row, six
/// panels with a button and a selection frame each, and the five ways out.
CombatUI* makeScreen(engine::DiContainer& c, SceneObject& parent) {
    SceneObject* root = SceneObject::Create("CombatUI");
    root->AddComponent<engine::RectTransform>();
    root->SetParent(&parent, false);
    SceneObject* intro = child(*root, "Intro");
    child(*intro, "BattleTitle")->AddComponent<engine::Text>();
    child(*intro, "BattleJingle")->AddComponent<engine::Text>();
    SceneObject* fight = child(*root, "Fight");
    SceneObject* panels = child(*fight, "FightersUI");
    for (const char* side : {"AllyUI", "EnemyUI"})
        for (int i = 0; i < CombatUI::NbPanels; ++i) {
            SceneObject* p = child(*panels, side + std::to_string(i));
            FighterUI* ui = p->AddComponent<FighterUI>();
            ui->Selection = child(*p, "Selection");
            ui->Button = child(*p, "Button")->AddComponent<RUzevivur::UI::ZBButton>();
        }
    child(*fight, "CatchProgress");
    HeroUI* heroPanel = BattleRunner::MakeHeroPanel(*fight);
    SceneObject* waves = child(*fight, "WaveView");
    child(*waves, "Crown")->AddComponent<RUzevivur::UI::ZBUIElement>();
    child(*waves, "Link")->AddComponent<RUzevivur::UI::ZBUIElement>();
    SceneObject* slot = child(*waves, "Slot");
    WaveSlot* prefab = slot->AddComponent<WaveSlot>();
    prefab->Curr = child(*slot, "Curr")->AddComponent<RUzevivur::UI::ZBUIElement>();
    prefab->Full = child(*slot, "Full");
    // The slot is only the template handed to WaveView as slotPrefab, so it is switched off and
    // does not stand in the row itself.
    slot->SetActive(false);
    waves->AddComponent<WaveView>()->slotPrefab = prefab;
    SceneObject* result = child(*root, "Result");
    child(*result, "DefeatText")->AddComponent<engine::Text>();
    child(*result, "VictoryText")->AddComponent<engine::Text>();
    // A script's click input looks its button up by object name, so these names are also the
    // arguments that a script uses to leave the fight.
    for (const char* name : {"ButtonBack", "ButtonContinue", "ButtonGoMap", "ButtonGoTraining", "ButtonRetry"})
        child(*root, name)->AddComponent<RUzevivur::UI::ButtonNavigate>();
    // The container is static: the screen made last replaces the one an earlier screen had set.
    TextDisplayer::Container = child(*root, "TextsContainer");
    CombatUI* screen = root->AddComponent<CombatUI>();
    c.InjectTree(*root);
    // MakeHeroPanel returns its panel inactive. It is switched on only after the injection above,
    // so that its components do not start without their dependencies.
    heroPanel->Owner().SetActive(true);
    return screen;
}

CombatLoot* makeLoot(engine::DiContainer& c, SceneObject& parent, CombatUI* screen) {
    SceneObject* root = SceneObject::Create("CombatLoot");
    root->SetParent(&parent, false);
    CombatLoot* loot = root->AddComponent<CombatLoot>();
    loot->ui = screen;
    // A spawner whose template cannot be instantiated is left out, so the list may hold fewer than
    // three.
    for (int i = 0; i < 3; ++i)
        if (SceneObject* s = c.Instantiate(resources::LootFactory::SpawnerTemplatePath, root))
            loot->lootEnemySpawners.emplace_back(s->GetComponent<RUzevivur::ObjectSpawner>());
    if (SceneObject* s = c.Instantiate(resources::LootFactory::SpawnerTemplatePath, root))
        loot->lootChestSpawner = s->GetComponent<RUzevivur::ObjectSpawner>();
    if (SceneObject* chest = c.Instantiate("Combat/Chest", root)) loot->chest = chest->GetComponent<resources::Chest>();
    // Injection comes last, when the screen, the spawners and the chest are already in their
    // fields.
    c.InjectComponent(*loot);
    return loot;
}

}  // namespace

// ---- the run ----

HeroUI* BattleRunner::MakeHeroPanel(SceneObject& parent) {
    SceneObject* root = SceneObject::Create("HeroUI");
    root->AddComponent<engine::RectTransform>();
    // Switched off before any child or button is added, so that nothing below it becomes active
    // during the building.
    root->SetActive(false);
    root->SetParent(&parent, false);
    SceneObject* skills = child(*root, "SkillPanel");
    skills->AddComponent<RUzevivur::UI::ZBUIElement>();
    // The names count from 1, Skill1 to Skill8, as do the notes and potions below.
    for (int i = 1; i <= 8; ++i) {
        SceneObject* b = child(*skills, "Skill" + std::to_string(i));
        b->AddComponent<ButtonAction>();
        b->AddComponent<::SkillDisplayer>();
        child(*b, "CdMask")->AddComponent<engine::Image>();
        child(*b, "NeverUsed");
    }
    SceneObject* flute = child(*root, "FlutePanel");
    flute->AddComponent<RUzevivur::UI::ZBUIElement>();
    for (int i = 1; i <= 3; ++i) child(*flute, "Note" + std::to_string(i))->AddComponent<ButtonNote>();
    for (const char* name : {"AtkBow", "Block", "Dodge"}) child(*root, name)->AddComponent<ButtonActionInstant>();
    for (const char* name : {"Potion1", "Potion2", "Potion3", "Flute"}) {
        SceneObject* b = child(*root, name);
        b->AddComponent<ItemView>();
        b->AddComponent<ButtonItem>();
        child(*b, "QueuedMask")->AddComponent<engine::Image>();
    }
    // HeroUI goes on last, when all the parts it stands over exist.
    return root->AddComponent<HeroUI>();
}

// Replaces the game held by the project container with a new one. The stage, item, skill, hero,
// town and equipment states must be bound, as they are used without a check; mercenaries, pets and
// the hero's skin are passed over when absent.
void BattleRunner::NewGameStates(engine::DiContainer& project) {
    RUzevivur::GameStats::SetState(GameStatsDefault::Default());
    project.Resolve<Map::StagesState*>()->SetState(Map::StagesState::DefaultStateClean());
    project.Resolve<ItemState*>()->SetState(ItemState::DefaultState());
    project.Resolve<SkillState*>()->SetState(SkillState::DefaultState());
    project.Resolve<HeroState*>()->Stats() = HeroState::DefaultStats();
    project.Resolve<Town::TownState*>()->SetState(Town::TownState::DefaultState());
    project.Resolve<EquipmentState*>()->SetState(EquipmentState::DefaultState());
    if (auto* mercs = project.Resolve<Merc::MercState*>()) mercs->SetState(mercs->DefaultState);
    if (auto* pets = project.Resolve<Pet::PetState*>()) {
        pets->SetState(Pet::PetState::DefaultState());
        // The equipped pet is cleared in a step of its own after the state is replaced, so that no
        // pet of the former game joins the fight.
        pets->SetEquipped(NpcId::None);
    }
    if (auto hero = project.Resolve<engine::Ref<Hero::HeroBase>>(); hero && hero->Skin())
        hero->Skin()->SetSlotState(Hero::HeroSkinDefault::Default());
}

BattleRunner::BattleRunner() = default;
BattleRunner::~BattleRunner() = default;

// std::to_chars without a precision gives the shortest text that reads back as the same float:
// 0.1f becomes "0.1", not "0.100000001".
std::string BattleRunner::Number(float value) {
    char buf[32];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof(buf), value);
    return ec == std::errc{} ? std::string(buf, end) : std::string("?");
}

namespace {
// The parts of a log line, put at the end of the log.
void put(std::string& out, std::string_view text) { out.append(text); }
// The same format as Number, but appended straight to the log without a string in between.
void put(std::string& out, float value) {
    char buf[32];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof(buf), value);
    if (ec == std::errc{}) out.append(buf, end);
    else out += '?';
}
// The longest int, -2147483648, takes 11 characters, so the buffer of 16 always suffices and ec
// needs no check.
void put(std::string& out, int value) {
    char buf[16];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof(buf), value);
    out.append(buf, end);
}
// A value without a name in its enum table is written as its number, so the line still tells which
// value it was.
template <engine::NamedEnum E>
void put(std::string& out, E value) {
    if (auto name = engine::EnumTableOf<E>().Name(value)) out.append(*name);
    else put(out, static_cast<int>(value));
}
/// A fighter as its ToString names it (its object's name), without a copy.
const std::string& NameOf(const Fighter& f) { return f.Owner().Name(); }
}  // namespace

// Every line opens with the seconds since Attach and the wave, then the parts: "12.5 w2 the chest
// falls". The wave is 0 once the manager is gone. Each call ends its line with a newline, which a
// caller that wants to add more has to pop first.
template <typename... Parts>
void BattleRunner::write(const Parts&... parts) {
    const CombatManager* m = manager_.Get();
    const double t = engine::Time::TimeSinceStart() - start_;
    // Narrowed to float because the shortest text of a double can run to some seventeen digits.
    put(text_, static_cast<float>(t));
    put(text_, " w");
    put(text_, m ? m->WaveNum() : 0);
    put(text_, " ");
    (put(text_, parts), ...);
    text_ += '\n';
}

// Splits the log at its newlines, which are not part of the returned lines. Text behind the last
// newline is left out; write ends each line with one, so a finished line is never lost.
std::vector<std::string> BattleRunner::Lines() const {
    std::vector<std::string> lines;
    size_t from = 0;
    for (size_t end; (end = text_.find('\n', from)) != std::string::npos; from = end + 1)
        lines.emplace_back(text_, from, end - from);
    return lines;
}

// Fills the stage table on the first call and returns the filled one afterwards. Null means that a
// state is not bound or the table could not be loaded.
Map::StageData* BattleRunner::StageTable(engine::DiContainer& project) {
    // Game stats already set are kept; defaults come in only when there are none.
    if (!RUzevivur::GameStats::State()) RUzevivur::GameStats::SetState(GameStatsDefault::Default());
    auto* stagesData = project.Resolve<Map::StageData*>();
    auto* stagesState = project.Resolve<Map::StagesState*>();
    if (!stagesData || !stagesState) return nullptr;
    if (!stagesData->Data())
        if (SceneObject* table = engine::Instantiate("Map/Stages")) {
            stagesData->StoreBehaviourData(table->GetComponentsInChildren<Map::StageDataBehaviour>(true),
                                           "Resources/Map/Stages.json");
            // The stage states are initialised from the table in the same step that fills it, so
            // both happen once and together.
            stagesState->Init(*stagesData);
            engine::World::Current().Destroy(table);
        }
    return stagesData->Data() ? stagesData : nullptr;
}

bool BattleRunner::ChooseStage(engine::DiContainer& project, const std::string& stage, int endlessLevel,
                               const std::string& who) {
    if (!StageTable(project)) return false;
    // A ".json" ending or a slash marks a file: "test.json" and "stages/test" are read from disk,
    // while "test" is looked up in the stage table.
    if (stage.ends_with(".json") || stage.find('/') != std::string::npos) {
        // A stage file is served as an endless stage: without the generator nothing would start.
        if (!project.TryResolve<std::shared_ptr<EndlessGenerator>>()) {
            engine::Log::Error(who + "no endless generator is bound to serve the stage file " + stage);
            return false;
        }
        std::string error;
        std::shared_ptr<Map::StageDataStru> record = LoadStageFile(stage, error);
        if (!record) {
            engine::Log::Error(who + error);
            return false;
        }
        return serveEndless(project, std::move(record), endlessLevel);
    }
    const Map::StageDataStru* record = project.Resolve<Map::StageData*>()->Get(stage);
    // The location is set only after the stage has proved to be a fight without a fault, so a
    // refused id leaves the current location as it was.
    if (!record || !record->Combat()) {
        engine::Log::Error(who + "'" + stage + "' is no fight of the stage table");
        return false;
    }
    if (std::string fault = record->Fault(); !fault.empty()) {
        engine::Log::Error(who + record->Source() + ": " + fault);
        return false;
    }
    project.Resolve<std::shared_ptr<Map::StagesState>>()->SetLocation(stage);
    return true;
}

bool BattleRunner::serveEndless(engine::DiContainer& project, std::shared_ptr<Map::StageDataStru> stage,
                                int endlessLevel) {
    auto generator = project.Resolve<std::shared_ptr<EndlessGenerator>>();
    if (!generator || !stage) return false;
    // The generator takes over the record. The location is then set to Town and not to the
    // record's id, as the stage does not come from the table.
    generator->Serve(std::move(stage), endlessLevel);
    project.Resolve<std::shared_ptr<Map::StagesState>>()->SetLocation(Map::StageId::Town);
    return true;
}

bool BattleRunner::Begin(engine::DiContainer& project, const std::string& stage, std::vector<BattleInput> script,
                         const std::function<void(engine::DiContainer&)>& bindHero, int endlessLevel) {
    // A refused stage returns before the script is stored or anything of the fight is built.
    if (!ChooseStage(project, stage, endlessLevel, "BattleRunner:: ")) return false;
    script_ = std::move(script);
    return start(project, bindHero);
}

bool BattleRunner::BeginEndless(engine::DiContainer& project, std::shared_ptr<Map::StageDataStru> stage,
                                std::vector<BattleInput> script,
                                const std::function<void(engine::DiContainer&)>& bindHero, int endlessLevel) {
    // The table is loaded although the stage is not taken from it: loading it is also what
    // initialises the stage states.
    if (!StageTable(project) || !serveEndless(project, std::move(stage), endlessLevel)) return false;
    script_ = std::move(script);
    return start(project, bindHero);
}

bool BattleRunner::start(engine::DiContainer& project, const std::function<void(engine::DiContainer&)>& bindHero) {
    // What the game's first scenes set up: the keys of the player's layout and the music's player.
    RUzevivur::UserSettings::ApplyKeyboardLayout();
    engine::AudioSystem::Current().GetPlaylistController(Music::PlaylistControler);
    // The hero's action powers follow its stats as they are when the fight opens.
    if (auto heroTable = project.Resolve<std::shared_ptr<ActionDataHero>>()) heroTable->UpdateValue();
    // A child of the project container: the fight's own bindings live here, on top of the
    // project's states. It is kept in a member, so it outlasts this call.
    scene_ = std::make_unique<engine::DiContainer>(&project);
    BindFight(*scene_);
    scene_->Bind<ActionView>().FromNewComponentOnNewObject().AsSingle();
    // A caller's bindHero takes the place of the usual hero bindings and is not added to them. All
    // bindings have to be in before the first Resolve below, which starts to create the objects.
    if (bindHero) bindHero(*scene_);
    else BindHero(*scene_);

    ActionView* view = scene_->Resolve<engine::Ref<ActionView>>().Get();
    CombatUI* screen = makeScreen(*scene_, Owner());
    CombatLoot* loot = makeLoot(*scene_, Owner(), screen);
    CombatManager* manager = scene_->Resolve<engine::Ref<CombatManager>>().Get();
    if (!manager || !screen || !loot) return false;
    // Attach comes before Set, so that events raised while the manager is being set up already
    // reach the log.
    Attach(*manager, *screen, *loot, view);
    manager->Set(&Owner().GetTransform(), screen, loot);
    // A manager left without a stage after Set counts as a failed start.
    return manager->CurrStageData() != nullptr;
}

void BattleRunner::Attach(CombatManager& manager, CombatUI& screen, CombatLoot& loot, ActionView* view) {
    manager_ = &manager;
    screen_ = &screen;
    loot_ = &loot;
    // The zero of the log's times, of the script's times and of the stall limit.
    start_ = engine::Time::TimeSinceStart();
    // Room for 262144 characters, so that the log does not have to be moved until it outgrows
    // them.
    text_.reserve(1 << 18);
    // Without a view the fight still runs and is logged, but hits, status ticks and property
    // changes are missing.
    if (view) {
        view->HitShown.Add(this, [this](Fighter& a, Fighter& t, bool hit, bool dodged) { onHit(a, t, hit, dodged); });
        view->StatusShown.Add(this, [this](StatusId id, Fighter& owner) {
            write(NameOf(owner), " ", id, " tick hp ", owner.HealthPool().Curr());
        });
        view->PropertyShown.Add(this, [this](PropId id, Fighter& t) { write(NameOf(t), " takes ", id); });
    }
    manager.WaveCreated.Add(this, [this](int wave) {
        CombatManager* m = manager_.Get();
        if (!m) return;
        // The stage line has to stand above the first wave, and it may still be due when the
        // manager had no stage at the time of Attach.
        if (!stageWritten_) writeStage();
        std::string names;
        for (const auto& e : m->Enemies())
            if (FighterEnemy* f = e.Get()) {
                // Gathers the wave on one line, as in "wave 2: Rat lv 3 hp 40, Ogre (boss) lv 5 hp
                // 200". Each enemy is followed from here on, before it can act or be hit.
                names += (names.empty() ? "" : ", ") + f->ToString() + (f->IsBoss ? " (boss)" : "") + " lv " +
                         std::to_string(f->Level()) + " hp " + Number(f->HealthPool().Curr());
                follow(*f);
            }
        write("wave " + std::to_string(wave) + ": " + names);
    });
    manager.WaveStarted.Add(this, [this](int wave) { write("wave " + std::to_string(wave) + " starts"); });
    // Ordinary turns are not logged here, as the start of an action has its own line; only a
    // skipped turn would otherwise leave no trace.
    manager.TurnTaken.Add(this, [this](Fighter& f, TurnInfo info) {
        if (info.SkippedTurn) write(NameOf(f), " skips its turn");
    });
    manager.Ended.Add(this, [this](bool victory) {
        // Both Finished and the opening of the chest in Update wait for this flag.
        ended_ = true;
        write(std::string("result: ") + (victory ? "victory" : "defeat"));
    });
    manager.ChestFalling.Add(this, [this] { write("the chest falls"); });
    loot.Dropped.Add(this, [this](FighterEnemy& e, int pieces) {
        write(NameOf(e), " drops ", pieces, " pieces");
    });
    // For a manager that already has its stage; otherwise the first created wave writes the line.
    if (manager.CurrStageData()) writeStage();
}

// Starts following the allies and writes the stage line. Without a stage it returns with
// stageWritten_ still false, so a later call can try again.
void BattleRunner::writeStage() {
    CombatManager* m = manager_.Get();
    if (!m || !m->CurrStageData()) return;
    stageWritten_ = true;
    for (const auto& a : m->Allies())
        if (Fighter* f = a.Get()) follow(*f);
    write("stage " + m->CurrStageData()->Id() + (CombatManager::IsEndless() ? " (endless)" : "") + ", " +
          std::to_string(m->CurrStageData()->NbWaves()) + " waves");
}

// Two lists are kept: health_ holds the health last seen, followed_ the fighters already
// subscribed to. A repeated call, as for allies seen again, only refreshes the health.
void BattleRunner::follow(Fighter& fighter) {
    bool known = false;
    for (const auto& r : followed_) known = known || r.Get() == &fighter;
    bool found = false;
    for (auto& [r, hp] : health_)
        if (r.Get() == &fighter) {
            hp = fighter.HealthPool().Curr();
            found = true;
        }
    if (!found) health_.emplace_back(&fighter, fighter.HealthPool().Curr());
    // A second subscription to the same fighter would write each of its actions and its death
    // twice.
    if (known) return;
    followed_.emplace_back(&fighter);
    fighter.ActionManager().OnStartAction.Add(this, [this](Fighter& f) {
        const FighterAction& a = f.ActionManager();
        write(NameOf(f), " ", a.CurrId, " power ", a.CurrPower, " on ");
        // write has closed the line, so its newline is taken off, the targets are appended and the
        // newline is put back: "... power 12 on Rat, Bat", or "on nobody" without targets.
        text_.pop_back();  // the targets end the line
        const std::vector<Fighter*>& targets = a.CurrTargets();
        for (size_t i = 0; i < targets.size(); ++i) {
            if (i) put(text_, ", ");
            put(text_, NameOf(*targets[i]));
        }
        if (targets.empty()) put(text_, "nobody");
        text_ += '\n';
    });
    fighter.OnDie.Add(this, [this](Fighter& f) { write(NameOf(f), " dies"); });
    // Only the hero raises Pickpocket, so the other fighters skip this subscription.
    if (auto* hero = dynamic_cast<FighterHero*>(&fighter))
        hero->Pickpocket.Add(this, [this, hero](Fighter& robbed) {
            write(hero->ToString() + " picks the pocket of " + robbed.ToString());
        });
}

// Appends the statuses in the order of the enum, such as " [Poison,Burn]". A fighter without one
// adds nothing, not even empty brackets.
void BattleRunner::putStatuses(const Fighter& f) {
    static const std::vector<StatusId> all = engine::EnumValues<StatusId>();
    bool any = false;
    for (StatusId id : all)
        if (f.Status().Has(id)) {
            put(text_, any ? "," : " [");
            put(text_, id);
            any = true;
        }
    if (any) put(text_, "]");
}

// The damage is not passed in but worked out from the health last stored: with 50 stored and 38
// left, the line says "hit 12 hp 38", and 38 is stored for the next time.
void BattleRunner::onHit(Fighter& attacker, Fighter& target, bool hit, bool dodged) {
    // A target that is not in health_ keeps its present health as before, so its hit is shown as
    // 0.
    float before = target.HealthPool().Curr();
    for (auto& [r, hp] : health_)
        if (r.Get() == &target) {
            before = hp;
            hp = target.HealthPool().Curr();
        }
    const float now = target.HealthPool().Curr();
    // dodged is tested first; a landing that neither hit nor was dodged is then a blocked one.
    if (dodged) write(NameOf(attacker), " > ", NameOf(target), ": dodged hp ", now);
    else if (!hit) write(NameOf(attacker), " > ", NameOf(target), ": blocked hp ", now);
    else write(NameOf(attacker), " > ", NameOf(target), ": hit ", before - now, " hp ", now);
    text_.pop_back();  // the statuses end the line
    putStatuses(target);
    text_ += '\n';
}

// The result alone is not enough: the way-out buttons must be shown and no dialog may be running,
// so that a caller can click on at once.
bool BattleRunner::Finished() const {
    const CombatUI* s = screen_.Get();
    return ended_ && s && s->ButtonsShown().has_value() && !::Dialog::Running();
}

// A finished fight never counts as stalled, however long it stays on the result screen.
bool BattleRunner::Stalled() const { return !Finished() && engine::Time::TimeSinceStart() - start_ > StallLimit; }

// Carries out one script input. Names that fit nothing are written to the log and the fight goes
// on.
void BattleRunner::deliver(const BattleInput& input) {
    if (input.verb == "press") {
        const std::vector<engine::KeyCode>* keys = RUzevivur::ZBInput::KeysOf(input.argument);
        const std::vector<RUzevivur::ZBMouseButton>* buttons = RUzevivur::ZBInput::MouseOf(input.argument);
        // A bound key goes before a bound mouse button, and of several keys the first is used. It
        // is noted for release, which the next Update does.
        if (keys && !keys->empty()) {
            engine::Input::State().OnKey(keys->front(), true);
            releaseKey_ = keys->front();
        } else if (buttons && !buttons->empty()) {
            releaseMouse_ = static_cast<int>(buttons->front());
            engine::Input::State().OnMouseButton(releaseMouse_, true);
        } else {
            write("nothing is bound to " + input.argument);
        }
    } else if (input.verb == "click") {
        CombatUI* s = screen_.Get();
        SceneObject* o = s ? s->Owner().FindChild(input.argument, true) : nullptr;
        RUzevivur::UI::ZBButton* b = o ? o->GetComponent<RUzevivur::UI::ZBButton>() : nullptr;
        // The button is called directly, so a click needs neither a pointer position nor the input
        // state.
        if (!b) write("no button " + input.argument);
        else b->OnPointerDown();
    } else if (input.verb == "hold" || input.verb == "release") {
        // Block is the one action that can be held: "hold Block" passes true to the manager and
        // "release Block" false, with any time between them.
        if (input.argument == "Block" && manager_) manager_->OnAttackBlock(input.verb == "hold");
        else write("nothing to " + input.verb + " named " + input.argument);
    }
}

void BattleRunner::autoPlay() {
    const CombatManager* m = manager_.Get();
    CombatUI* s = screen_.Get();
    HeroUI* panel = s ? s->HeroUI() : nullptr;
    // Skills are pressed only while a wave is running, not between waves or after the result.
    if (!m || !panel || !m->WaveRunning() || m->CombatEnded()) return;
    for (const auto& ref : panel->BtnActions)
        if (ButtonAction* b = ref.Get(); b && b->Clickable() && b->Clickable()()) {
            write("input auto " + std::string(engine::Str(b->ActionId())));
            b->OnPointerDown();
        }
}

void BattleRunner::Update() {
    if (!manager_) return;
    const double now = engine::Time::TimeSinceStart() - start_;
    if (releaseKey_ != engine::KeyCode::None) {
        engine::Input::State().OnKey(releaseKey_, false);
        releaseKey_ = engine::KeyCode::None;
    }
    if (releaseMouse_ >= 0) {
        engine::Input::State().OnMouseButton(releaseMouse_, false);
        releaseMouse_ = -1;
    }
    for (const BattleInput& input : std::exchange(due_, {})) deliver(input);
    // A loop, as one long frame can pass the times of several inputs; all of them are taken in
    // script order.
    while (nextInput_ < script_.size() && script_[nextInput_].time <= now) {
        const BattleInput& input = script_[nextInput_++];
        write("input " + input.verb + " " + input.argument);
        // A Player receives the inputs in place of deliver and also has to see to dialogs and the
        // chest, because Update returns before those steps.
        if (Player) Player(input);
        else due_.push_back(input);
    }
    if (AutoPlayer) autoPlay();
    if (Player) return;
    // A player clicks every dialog through: a press one frame, the release the next.
    if (pressed_) {
        engine::Input::State().OnMouseButton(0, false);
        pressed_ = false;
    } else if (::Dialog::Running()) {
        engine::Input::State().OnMouseButton(0, true);
        pressed_ = true;
    }
    // The chest a first victory drops is opened once it has landed.
    if (CombatLoot* l = loot_.Get(); l && ended_ && !l->ChestOpened())
        if (resources::Chest* chest = l->Chest(); chest && chest->Owner().ActiveSelf()) {
            // A negative chestDownAt_ means the chest has not been seen yet. Seen first at 30.0,
            // it is opened in the first frame past 32.0.
            if (chestDownAt_ < 0) chestDownAt_ = now;
            else if (now - chestDownAt_ > 2) l->openChest();
        }
}

// The input state is shared and outlives this component: a key or button still down here would
// stay down for whatever runs next.
void BattleRunner::OnDestroy() {
    if (pressed_) engine::Input::State().OnMouseButton(0, false);
    if (releaseKey_ != engine::KeyCode::None) engine::Input::State().OnKey(releaseKey_, false);
    if (releaseMouse_ >= 0) engine::Input::State().OnMouseButton(releaseMouse_, false);
    engine::Component::OnDestroy();
}

}  // namespace Combat
