// balance_run: plays every fight of the road headless with the automatic player, for two heroes at
// each stage: the hero a player who uses the town between fights has by then (the road file's
// expected states: level, main stats, equipment, potions, trainings open), and a hero who does
// nothing in town (the level the fights alone give, stat points spent, the starting kit). Prints
// one row per stage and hero: win rate over the seeds, median fight length in game seconds and in
// turns (actions taken by anyone). The figures are a benchmark of the data, not a test.
//
//   balance_run [--road File] [--seeds N] [--first-seed N] [--from Combat0] [--to Combat86] [--log 1]
//
// --log 1 also prints the log of each row's first fight, to see how a fight went.
//
// The road file (tools/balance/road.json) holds what one training session gives, how level-up
// points are spent, and per stage what the player has done in town by then: sessions trained,
// trainings bought, the set worn and the items carried, and the pet the road tames (the stage where
// it is tamed; it fights equipped in every later one). Levels are never written there: they come
// from the experience of the fights before and of the sessions, the pet's from the level of the
// creature it was and the kills of the fights it took part in.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/GlobalInstaller.h"
#include "combat/BattleRunner.h"
#include "combat/ButtonItem.h"
#include "combat/CombatManager.h"
#include "combat/CombatUI.h"
#include "combat/Fighter.h"
#include "combat/FighterEnemy.h"
#include "combat/FighterStatus.h"
#include "combat/HeroUI.h"
#include "engine/app/App.h"
#include "engine/app/HeadlessPlatform.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/di/Contexts.h"
#include "engine/di/DiContainer.h"
#include "engine/storage/Files.h"
#include "ids/NpcId.h"
#include "ids/SetId.h"
#include "ids/StatusId.h"
#include "ids/ItemId.h"
#include "ids/StageId.h"
#include "library/ZBGlobalInstaller.h"
#include "presentation/HeroBase.h"
#include "state/EquipmentState.h"
#include "state/MercState.h"
#include "state/PetState.h"
#include "state/HeroSkinDefault.h"
#include "state/HeroState.h"
#include "state/ItemState.h"
#include "state/StageData.h"
#include "state/StageDataStru.h"
#include "state/StagesState.h"
#include "state/TrainingState.h"
#include "state/VizeSkin.h"
#include "state/XPSettings.h"
#include "state/XpHero.h"
#include "state/XpPet.h"

namespace {

using Json = nlohmann::ordered_json;

/// A hero as it walks into a fight.
struct HeroSetup {
    int level = 1;
    engine::OrderedMap<std::string, float> stats = HeroState::DefaultStats();
    std::string set;  // the armour and weapon set worn, "" for the starting kit
    std::vector<std::pair<std::string, int>> items;
    std::vector<std::string> trainings;
    std::string merc;  // the mercenary hired for the fight, "" for none
    int mercContracts = 0;  // contracts finished with it before: its relation level
    std::string pet;  // the pet equipped for the fight, "" for none
    float petXp = 0;  // its total experience
    int petLevel = 0;  // the level that gives it
};

/// Game seconds after which a fight counts as lost.
constexpr double GiveUpSeconds = 300;

struct Outcome {
    bool won = false;
    double seconds = 0;
    int turns = 0;
};

/// The end time and the number of actions from the runner's log.
Outcome Read(const std::string& log) {
    Outcome o;
    size_t from = 0;
    for (size_t end; (end = log.find('\n', from)) != std::string::npos; from = end + 1) {
        const std::string_view line(log.data() + from, end - from);
        if (line.find(" power ") != std::string_view::npos) ++o.turns;
        if (const size_t at = line.find("result: "); at != std::string_view::npos) {
            o.won = line.substr(at + 8) == "victory";
            o.seconds = std::atof(std::string(line.substr(0, line.find(' '))).c_str());
        }
    }
    return o;
}

template <typename T>
T Median(std::vector<T> v) {
    if (v.empty()) return T{};
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void Dress(engine::DiContainer& project, const HeroSetup& hero) {
    auto* equipment = project.Resolve<EquipmentState*>();
    auto skinHolder = project.Resolve<engine::Ref<Hero::HeroBase>>();
    AnimationArmature::VizeSkin skin;
    skin.SetSlotState(Hero::HeroSkinDefault::Default());
    if (!hero.set.empty()) {
        const SetId set = engine::ToEnum<SetId>(hero.set);
        for (const char* part : {"Body", "Foot1", "Foot2", "Hand1", "Hand2", "Shoulder1", "Shoulder2", "Helmet",
                                 "Sword", "Bow", "Throw"})
            if (EquipmentPieceState* piece = equipment->Get(part + hero.set)) piece->owned = true;
        skin.SetArmor(set, false).SetWeapon("Sword" + hero.set, "Bow" + hero.set, "Throw" + hero.set, false);
    }
    if (skinHolder && skinHolder->Skin()) skinHolder->Skin()->SetSlotState(skin.SlotState());
}

void Prepare(engine::DiContainer& project, const HeroSetup& hero) {
    Combat::BattleRunner::NewGameStates(project);
    auto* state = project.Resolve<HeroState*>();
    for (const auto& [stat, value] : hero.stats) state->Stats().At(stat) = value;
    auto* xp = project.Resolve<resources::XpHero*>();
    xp->SetValue(xp->GetTotalXpFromLevel(hero.level));
    auto* items = project.Resolve<ItemState*>();
    for (const auto& [item, count] : hero.items) items->State().At(item) = count;
    auto unlocked = Training::TrainingState::DefaultUnlocked();
    for (const std::string& t : hero.trainings) unlocked.At(t) = true;
    project.Resolve<Training::TrainingState*>()->SetUnlocked(unlocked);
    if (!hero.merc.empty()) {
        auto* mercs = project.Resolve<Merc::MercState*>();
        const NpcId id = engine::ToEnum<NpcId>(hero.merc);
        mercs->Get(id).SetUnlocked(true);
        mercs->Get(id).SetNbContractDone(hero.mercContracts);
        mercs->Hire(id);
    }
    if (!hero.pet.empty()) {
        auto* pets = project.Resolve<Pet::PetState*>();
        const NpcId id = engine::ToEnum<NpcId>(hero.pet);
        pets->Catch(id, hero.petXp);
        pets->SetEquipped(id);
    }
    Dress(project, hero);
}

/// The automatic player queues every ready skill; a player also drinks a healing potion, when one
/// is carried, once the hero is down to a third of its health, and a strength potion when a boss
/// stands in the wave and the hero is not strong already.
void drinkPotions(Combat::BattleRunner& runner) {
    Combat::CombatManager* m = runner.Manager();
    Combat::CombatUI* screen = runner.Screen();
    Combat::Fighter* hero = m ? m->Hero() : nullptr;
    Combat::HeroUI* panel = screen ? screen->HeroUI() : nullptr;
    if (!hero || !panel || !m->WaveRunning() || m->CombatEnded() || hero->HealthPool().Curr() <= 0) return;
    const bool low = hero->HealthPool().Ratio() <= 1.f / 3;
    bool boss = false;
    for (const auto& ref : m->Enemies())
        if (const Combat::FighterEnemy* e = ref.Get(); e && e->IsBoss && e->HealthPool().Curr() > 0) boss = true;
    const bool wantStrength = boss && !hero->Status().Has(StatusId::Strong);
    if (!low && !wantStrength) return;
    for (const auto& ref : panel->BtnItems)
        if (Combat::ButtonItem* b = ref.Get();
            b && b->Owner().ActiveInHierarchy() && b->Clickable() && b->Clickable()()) {
            const bool heals = b->Item() == ItemId::Potion1 || b->Item() == ItemId::Potion2;
            if ((low && heals) || (!low && wantStrength && b->Item() == ItemId::Potion3)) {
                b->OnPointerDown();
                return;
            }
        }
}

std::optional<Outcome> Fight(engine::App& app, engine::DiContainer& project, const std::string& stage,
                             const HeroSetup& hero, uint32_t seed, bool printLog) {
    Prepare(project, hero);
    engine::Random::InitState(static_cast<int>(seed));
    engine::SceneObject* holder = engine::SceneObject::Create("Balance");
    auto* runner = holder->AddComponent<Combat::BattleRunner>();
    runner->AutoPlayer = true;
    if (!runner->Begin(project, stage, {}, nullptr)) return std::nullopt;
    // A player walks away from a fight that drags on past the limit: a loss.
    for (long frame = 0; !runner->Finished() && frame < static_cast<long>(GiveUpSeconds * 60); ++frame) {
        drinkPotions(*runner);
        if (!app.Step()) break;
    }
    Outcome o = Read(runner->Text());
    if (printLog) std::printf("%s\n", runner->Text().c_str());
    if (!runner->Finished()) {
        o.won = false;
        o.seconds = GiveUpSeconds;
    }
    engine::World::Current().Destroy(holder);
    app.Step();
    return o;
}

/// Experience of one kill, as the enemy's drop gives it.
float KillXp(const resources::XPSettings& settings, int level, int totalWaves) {
    return settings.EnemyKilled().Get(static_cast<float>(level), static_cast<float>(totalWaves));
}

/// Calls `kill` with the level of every enemy of the combat stages `from` to `to` - 1, in order
/// (an enemy's level is its stage's plus the waves before its own).
template <typename Kill>
void EachKill(Map::StageData& table, Map::StagesState& stages, int from, int to, const Kill& kill) {
    for (int n = from; n < to; ++n) {
        Map::StageDataStru* stage = table.Get(Map::StageId::Combat + std::to_string(n));
        if (!stage) break;
        const int base = stages.GetEnemyLevel(stage->Id());
        for (int w = 0; w < stage->NbWaves(); ++w)
            for (size_t e = 0; e < stage->Waves()[static_cast<size_t>(w)].EnemiesString.size(); ++e) kill(base + w);
    }
}

/// The town between fights, as the road file sets it out.
struct Road {
    Json file;
    /// What one training session gives: main-stat points and experience.
    engine::OrderedMap<std::string, float> sessionStats;
    float sessionXp = 0;
    /// How level-up stat points are spent, as shares of each main stat.
    engine::OrderedMap<std::string, float> pointSplit;
};

/// A hero at the start of combat stage `combatNum`: the experience of every kill of the stages
/// before, each won once, plus `sessions` training sessions; the stat points of every level-up
/// spent along the split; the session's stat gains.
HeroSetup OnTheRoad(engine::DiContainer& project, Map::StageData& table, const Road& road, int combatNum,
                    int sessions) {
    const auto settings = project.Resolve<engine::Ref<resources::XPSettings>>();
    auto* stages = project.Resolve<Map::StagesState*>();
    RUzevivur::XpSystem counter;
    if (!settings) return {};
    counter.SetEvolution(300, 100, 1000000, settings->XpNeededCurve());
    const int totalWaves = table.TotalNbWave();
    float points = 0;
    auto gain = [&](float xp) {
        const int before = counter.Level();
        counter.SetValue(counter.Value() + xp);
        if (counter.Level() > before) points += 6.f * static_cast<float>(counter.Level());
    };
    EachKill(table, *stages, 0, combatNum, [&](int level) { gain(KillXp(*settings, level, totalWaves)); });
    for (int s = 0; s < sessions; ++s) gain(road.sessionXp);
    HeroSetup hero;
    hero.level = counter.Level();
    for (const auto& [stat, share] : road.pointSplit) hero.stats.At(stat) += std::floor(points * share);
    for (const auto& [stat, value] : road.sessionStats) hero.stats.At(stat) += value * static_cast<float>(sessions);
    return hero;
}

/// The road's pet before combat stage `combatNum`, when it has been tamed by then: its total
/// experience is that of the creature's level at its taming (its wave's level in that stage),
/// then the experience of every kill of each stage after, won once with the pet equipped (as the
/// pet's own experience counts a kill).
void RoadPet(engine::DiContainer& project, Map::StageData& table, const Json& pet, int combatNum, HeroSetup& hero) {
    const std::string id = pet.value("id", ""), tamed = pet.value("tamed", "");
    const int tamedNum = tamed.rfind(Map::StageId::Combat, 0) == 0 ? std::atoi(tamed.c_str() + 6) : -1;
    Map::StageDataStru* tamedAt = table.Get(tamed);
    if (id.empty() || !tamedAt || tamedNum < 0 || combatNum <= tamedNum) return;
    auto* stages = project.Resolve<Map::StagesState*>();
    auto* pets = project.Resolve<Pet::PetState*>();
    auto* xp = project.Resolve<resources::XpPet*>();
    const NpcId kind = engine::ToEnum<NpcId>(id);
    int level = -1;
    for (int w = 0; w < tamedAt->NbWaves() && level < 0; ++w)
        for (const std::string& e : tamedAt->Waves()[static_cast<size_t>(w)].EnemiesString)
            if (e == id) level = stages->GetEnemyLevel(tamed) + w;
    if (level < 0) {
        std::fprintf(stderr, "balance_run: no %s to tame in %s\n", id.c_str(), tamed.c_str());
        return;
    }
    Combat::BattleRunner::NewGameStates(project);
    pets->Catch(kind, xp->GetTotalXpFromLevel(level));
    pets->SetEquipped(kind);
    const int totalWaves = table.TotalNbWave();
    EachKill(table, *stages, tamedNum + 1, combatNum, [&](int killed) { xp->Increase(killed, totalWaves); });
    hero.pet = id;
    hero.petXp = pets->Get(kind).TotalXp();
    hero.petLevel = xp->Level();
}

/// The expected hero: the road's sessions, trainings, set and items on top of the fights.
HeroSetup Expected(engine::DiContainer& project, Map::StageData& table, const Road& road, int combatNum,
                   const Json& row) {
    HeroSetup hero = OnTheRoad(project, table, road, combatNum, row.value("sessions", 0));
    hero.set = row.value("set", "");
    if (row.contains("items"))
        for (const auto& [item, count] : row["items"].items()) hero.items.emplace_back(item, count.get<int>());
    if (row.contains("trainings"))
        for (const auto& t : row["trainings"]) hero.trainings.push_back(t.get<std::string>());
    if (row.contains("merc")) {
        hero.merc = row["merc"].value("id", "");
        hero.mercContracts = row["merc"].value("contracts", 0);
    }
    if (road.file.contains("pet")) RoadPet(project, table, road.file["pet"], combatNum, hero);
    return hero;
}

}  // namespace

int main(int argc, char** argv) {
    std::string road = VIZE_BALANCE_ROAD;
    int seeds = 20, firstSeed = 1, from = 0, to = 86;
    bool printLog = false;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i], v = argv[i + 1];
        if (a == "--road") road = v;
        else if (a == "--seeds") seeds = std::atoi(v.c_str());
        else if (a == "--first-seed") firstSeed = std::atoi(v.c_str());
        else if (a == "--from") from = std::atoi(v.c_str() + (v.rfind("Combat", 0) == 0 ? 6 : 0));
        else if (a == "--log") printLog = v != "0";
        else if (a == "--to") to = std::atoi(v.c_str() + (v.rfind("Combat", 0) == 0 ? 6 : 0));
        else {
            std::fprintf(stderr, "balance_run: unknown option %s\n", a.c_str());
            return 2;
        }
    }
    std::string error;
    const std::optional<std::string> text = engine::Files::ReadText(road, &error);
    if (!text) {
        std::fprintf(stderr, "balance_run: cannot read %s: %s\n", road.c_str(), error.c_str());
        return 2;
    }
    Road roadData;
    roadData.file = Json::parse(*text, nullptr, false);
    const Json& expected = roadData.file;
    if (expected.is_discarded() || !expected.contains("stages") || !expected.contains("session") ||
        !expected.contains("pointSplit")) {
        std::fprintf(stderr, "balance_run: %s is no road file\n", road.c_str());
        return 2;
    }

    for (const auto& [stat, value] : expected["session"].items())
        if (stat == "xp") roadData.sessionXp = value.get<float>();
        else roadData.sessionStats.Set(stat, value.get<float>());
    for (const auto& [stat, share] : expected["pointSplit"].items()) roadData.pointSplit.Set(stat, share.get<float>());

    engine::AppConfig config;
    config.title = "Vize balance";
    config.fixedFrameTime = 1.f / 60;
    engine::App app(std::make_unique<engine::HeadlessPlatform>(), config);
    if (!app.Open()) return 1;
    auto& project = engine::ProjectContext::Get();
    project.AddInstaller<RUzevivur::ZBGlobalInstaller>();
    project.AddInstaller<GlobalInstaller>();
    project.Install();
    engine::DiContainer& c = project.Container();
    Map::StageData* table = Combat::BattleRunner::StageTable(c);
    if (!table) {
        std::fprintf(stderr, "balance_run: no stage table\n");
        return 1;
    }

    std::printf("%-9s %-8s %5s %6s %8s %7s %6s  %s\n", "stage", "hero", "level", "enemy", "win %", "med s", "turns",
                "pet");
    for (int n = from; n <= to; ++n) {
        const std::string id = Map::StageId::Combat + std::to_string(n);
        if (!table->Get(id)) break;
        const int enemyLevel = c.Resolve<Map::StagesState*>()->GetEnemyLevel(id);
        std::vector<std::pair<std::string, HeroSetup>> heroes;
        if (const Json* row = expected["stages"].contains(id) ? &expected["stages"][id] : nullptr)
            heroes.emplace_back("expected", Expected(c, *table, roadData, n, *row));
        heroes.emplace_back("idle", OnTheRoad(c, *table, roadData, n, 0));
        for (const auto& [who, hero] : heroes) {
            int wins = 0;
            std::vector<double> seconds;
            std::vector<int> turns;
            for (int s = 0; s < seeds; ++s) {
                const std::optional<Outcome> o = Fight(app, c, id, hero, static_cast<uint32_t>(firstSeed + s),
                                                            printLog && s == 0);
                if (!o) return 1;
                wins += o->won ? 1 : 0;
                seconds.push_back(o->seconds);
                turns.push_back(o->turns);
            }
            const std::string pet = hero.pet.empty() ? "-" : hero.pet + " " + std::to_string(hero.petLevel);
            std::printf("%-9s %-8s %5d %6d %7.0f%% %7.1f %6d  %s\n", id.c_str(), who.c_str(), hero.level, enemyLevel,
                        100.0 * wins / std::max(seeds, 1), Median(seconds), Median(turns), pet.c_str());
            std::fflush(stdout);
        }
    }
    return 0;
}
