#include "persistence/SaveManager.h"

#include <algorithm>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "library/BuildSettings.h"
#include "library/ActiveScene.h"
#include "state/GameStatsDefault.h"
#include "state/Money.h"
#include "state/XpHero.h"
#include "engine/core/Log.h"
#include "engine/core/NumberFormat.h"
#include "state/EquipmentState.h"
#include "state/HeroState.h"
#include "state/ItemState.h"
#include "state/SkillData.h"
#include "state/SkillState.h"
#include "library/GameStats.h"
#include "state/EndlessState.h"
#include "state/StagesState.h"
#include "state/MuseumStashState.h"
#include "persistence/SaveId.h"
#include "persistence/SaveSystem.h"
#include "state/HeroSkinDefault.h"
#include "state/VizeSkin.h"
#include "state/DialogState.h"
#include "state/Tutorial.h"
#include "state/HomeState.h"
#include "state/MercState.h"
#include "state/PetState.h"
#include "state/TownState.h"
#include "state/MissionState.h"
#include "state/TrainingState.h"

namespace System {

using engine::OrderedMap;
using RUzevivur::SaveSystem;

namespace {

/// Every loaded value, gathered before any state changes.
struct Record {
    int endlessStageIndex = 0;
    int endlessStageIndexNew = 0;
    OrderedMap<std::string, EquipmentPieceState> equipmentState;
    OrderedMap<std::string, float> gameStats;
    std::string heroName;
    float heroStatsPoints = 0;
    OrderedMap<std::string, float> heroStats;
    RUzevivur::Animation::SlotStateTable heroSkin;
    OrderedMap<std::string, bool> homeState;
    OrderedMap<std::string, int> itemState;
    std::vector<ItemId> itemNew;
    OrderedMap<std::string, Merc::MercStateStru> mercState;
    NpcId mercContractEnding = NpcId::None;
    OrderedMap<std::string, Training::MissionStateStru> missionState;
    float moneyValue = 0;
    float stashValue = 0, stashDayStocked = 0, stashSharePercent = 0;
    OrderedMap<std::string, std::string> npcDialogQueued;
    std::vector<std::string> npcDialogSaid;
    OrderedMap<std::string, Pet::PetStateStru> petState;
    NpcId petEquipped = NpcId::None;
    int skillPoints = 0;
    OrderedMap<std::string, SkillStateStru> skillState;
    std::string mapLocation;
    OrderedMap<std::string, Map::StageStateStru> stagesState;
    OrderedMap<std::string, bool> townState;
    int trainingCampLevel = 0;
    OrderedMap<std::string, bool> trainingUnlocked;
    float xpValue = 0;
};

/// Reads one entry onto its default, or gives the default itself when not reading.
class Reader {
public:
    explicit Reader(bool read) : read_(read) {}
    template <typename T>
    T Value(const char* id, T stateDefault) const {
        return read_ ? SaveSystem::Load<T>(id, std::move(stateDefault)) : stateDefault;
    }
    template <typename T>
    std::vector<T> List(const char* id, std::vector<T> stateDefault) const {
        return read_ ? SaveSystem::LoadList<T>(id, std::move(stateDefault)) : stateDefault;
    }
    template <typename V>
    OrderedMap<std::string, V> Dictionary(const char* id, OrderedMap<std::string, V> stateDefault,
                                          bool hard) const {
        return read_ ? SaveSystem::LoadDictionary<V>(id, stateDefault, hard) : stateDefault;
    }

private:
    bool read_;
};

/// Entries 2 to 28 in table order, each from a default built for this load. The mercenaries'
/// default table is copied, so no record of it is shared with a state.
Record Gather(const Reader& r, const Merc::MercState& merc) {
    Record rec;
    rec.endlessStageIndex = r.Value(SaveId::endlessStageIndex, EndlessState::DefaultStageIndex());
    rec.endlessStageIndexNew = r.Value(SaveId::endlessStageIndexNew, EndlessState::DefaultStageIndexSeen());
    rec.equipmentState = r.Dictionary(SaveId::equipmentState, EquipmentState::DefaultState(), true);
    rec.gameStats = r.Dictionary(SaveId::gameStats, GameStatsDefault::Default(), true);
    rec.heroName = r.Value(SaveId::heroName, HeroState::DefaultName());
    rec.heroStatsPoints = r.Value(SaveId::heroStatsPoints, HeroState::DefaultStatsPoints());
    rec.heroStats = r.Dictionary(SaveId::heroStats, HeroState::DefaultStats(), true);
    rec.heroSkin = r.Dictionary(SaveId::heroSkin, Hero::HeroSkinDefault::Default(), true);
    rec.homeState = r.Dictionary(SaveId::homeState, Home::HomeState::DefaultState(), true);
    rec.itemState = r.Dictionary(SaveId::itemState, ItemState::DefaultState(), true);
    rec.itemNew = r.List(SaveId::itemNew, ItemState::DefaultNew());
    rec.mercState = r.Dictionary(SaveId::mercState, merc.DefaultState, true);
    rec.mercContractEnding = r.Value(SaveId::mercContractEnding, NpcId::None);
    rec.missionState = r.Dictionary(SaveId::missionState, Training::MissionState::Default(), true);
    rec.moneyValue = r.Value(SaveId::moneyValue, 0.f);
    Museum::MuseumStashState stash = r.Value(SaveId::museumStash, Museum::MuseumStashState());
    rec.stashValue = stash.value;
    rec.stashDayStocked = stash.dayStocked;
    rec.stashSharePercent = stash.sharePercent;
    rec.npcDialogQueued = r.Dictionary(SaveId::npcDialogQueued, DialogState::DefaultQueued(), false);
    rec.npcDialogSaid = r.List(SaveId::npcDialogSaid, DialogState::DefaultSaid());
    rec.petState = r.Dictionary(SaveId::petState, Pet::PetState::DefaultState(), true);
    rec.petEquipped = r.Value(SaveId::petEquipped, Pet::PetState::DefaultEquipped());
    rec.skillPoints = r.Value(SaveId::skillPoints, SkillState::DefaultPoints());
    rec.skillState = r.Dictionary(SaveId::skillState, SkillState::DefaultState(), true);
    rec.mapLocation = r.Value(SaveId::mapLocation, Map::StagesState::DefaultLocation());
    // The saved states are laid over the default table: every default key in its place, then the
    // saved ids beyond it (endless stages).
    rec.stagesState = Map::StagesState::DefaultStateClean();
    for (auto& [id, record] : r.Dictionary(SaveId::stagesState, rec.stagesState, false)) rec.stagesState.Set(id, record);
    rec.townState = r.Dictionary(SaveId::townState, Town::TownState::DefaultState(), true);
    rec.trainingCampLevel = r.Value(SaveId::trainingCampLevel, Training::TrainingState::DefaultCampLevel());
    rec.trainingUnlocked =
        r.Dictionary(SaveId::trainingUnlocked, Training::TrainingState::DefaultUnlocked(), true);
    rec.xpValue = r.Value(SaveId::xpValue, 0.f);
    return rec;
}

// Checks of saved values that would break the game later. Each bad value takes its default.

class Checker {
public:
    explicit Checker(int slot) : slot_(slot) {}

    void Warn(const char* id, const std::string& what) const {
        engine::Log::Warning("Save slot " + std::to_string(slot_) + ", entry '" + id + "': " + what +
                             "; the default is used");
    }
    static bool Count(float v) { return std::isfinite(v) && v >= 0; }

    void NonNegative(const char* id, int& v, int def) const {
        if (v >= 0) return;
        Warn(id, "the count " + std::to_string(v) + " is negative");
        v = def;
    }
    void NonNegative(const char* id, float& v, float def) const {
        if (Count(v)) return;
        Warn(id, "the amount " + engine::format::Shortest(v) + " is not a positive number");
        v = def;
    }
    void InRange(const char* id, int& v, int min, int max, int def) const {
        if (v >= min && v <= max) return;
        Warn(id, std::to_string(v) + " is outside " + std::to_string(min) + ".." + std::to_string(max));
        v = def;
    }
    /// Replaces every value failing `ok` by the value of the same key in the default table, which
    /// is only built when a value fails.
    template <typename V, typename MakeDefaults, typename Ok>
    void Values(const char* id, OrderedMap<std::string, V>& values, MakeDefaults makeDefaults, Ok ok) const {
        std::optional<OrderedMap<std::string, V>> defaults;
        for (auto& [key, value] : values) {
            if (ok(key, value)) continue;
            if (!defaults) defaults.emplace(makeDefaults());
            const V* def = defaults->Find(key);
            Warn(id, "the value of '" + key + "' is out of its range");
            value = def ? *def : V{};
        }
    }

private:
    int slot_;
};

void Check(Record& rec, const Merc::MercState& merc, int slot) {
    Checker c(slot);
    c.NonNegative(SaveId::endlessStageIndex, rec.endlessStageIndex, EndlessState::DefaultStageIndex());
    c.NonNegative(SaveId::endlessStageIndexNew, rec.endlessStageIndexNew,
                  EndlessState::DefaultStageIndexSeen());
    c.Values(
        SaveId::equipmentState, rec.equipmentState, [] { return EquipmentState::DefaultState(); },
        [](auto&, const EquipmentPieceState& p) { return p.level >= 0 && p.rarity >= 0; });
    c.Values(
        SaveId::gameStats, rec.gameStats, [] { return GameStatsDefault::Default(); },
        [](auto&, float v) { return std::isfinite(v); });
    c.NonNegative(SaveId::heroStatsPoints, rec.heroStatsPoints, HeroState::DefaultStatsPoints());
    c.Values(
        SaveId::heroStats, rec.heroStats, [] { return HeroState::DefaultStats(); },
        [](auto&, float v) { return Checker::Count(v); });
    c.Values(
        SaveId::itemState, rec.itemState, [] { return ItemState::DefaultState(); },
        [](auto&, int v) { return v >= 0; });
    std::vector<ItemId> known;
    for (ItemId id : rec.itemNew) {
        if (engine::IsDefined(id))
            known.push_back(id);
        else
            c.Warn(SaveId::itemNew,
                   "the item number " + std::to_string(static_cast<int>(id)) + " names no item");
    }
    rec.itemNew = std::move(known);
    c.Values(
        SaveId::mercState, rec.mercState, [&merc] { return merc.DefaultState; },
        [](auto&, const Merc::MercStateStru& m) {
            return Checker::Count(m.restCnt) && m.contractCnt >= 0 && m.nbContractDone >= 0;
        });
    if (rec.mercContractEnding != NpcId::None &&
        std::find(Merc::MercState::List.begin(), Merc::MercState::List.end(), rec.mercContractEnding) ==
            Merc::MercState::List.end()) {
        c.Warn(SaveId::mercContractEnding,
               "the number " + std::to_string(static_cast<int>(rec.mercContractEnding)) + " names no mercenary");
        rec.mercContractEnding = NpcId::None;
    }
    c.Values(
        SaveId::missionState, rec.missionState, [] { return Training::MissionState::Default(); },
        [](auto&, const Training::MissionStateStru& m) { return m.num >= 0 && m.curr >= 0; });
    c.NonNegative(SaveId::moneyValue, rec.moneyValue, 0.f);
    c.NonNegative(SaveId::museumStash, rec.stashValue, 0.f);
    c.NonNegative(SaveId::museumStash, rec.stashDayStocked, 0.f);
    if (!(rec.stashSharePercent >= 0 && rec.stashSharePercent <= 100)) {
        c.Warn(SaveId::museumStash,
               "the share " + engine::format::Shortest(rec.stashSharePercent) + " is outside 0..100");
        rec.stashSharePercent = 0;
    }
    c.Values(
        SaveId::petState, rec.petState, [] { return Pet::PetState::DefaultState(); },
        [](auto&, const Pet::PetStateStru& p) { return Checker::Count(p.totalXp); });
    if (!engine::IsDefined(rec.petEquipped)) {
        c.Warn(SaveId::petEquipped,
               "the number " + std::to_string(static_cast<int>(rec.petEquipped)) + " names no character");
        rec.petEquipped = Pet::PetState::DefaultEquipped();
    }
    c.NonNegative(SaveId::skillPoints, rec.skillPoints, SkillState::DefaultPoints());
    c.Values(
        SaveId::skillState, rec.skillState, [] { return SkillState::DefaultState(); },
        [](const std::string& key, const SkillStateStru& s) {
            auto id = engine::TryToEnum<SkillId>(key);
            return id && s.level >= 0 && s.level <= SkillData::Get(*id).LevelMax;
        });
    c.Values(
        SaveId::stagesState, rec.stagesState, [] { return Map::StagesState::DefaultStateClean(); },
        [](auto&, const Map::StageStateStru& s) { return engine::IsDefined(s.State); });
    if (!rec.stagesState.ContainsKey(rec.mapLocation)) {
        c.Warn(SaveId::mapLocation, "'" + rec.mapLocation + "' names no stage");
        rec.mapLocation = Map::StagesState::DefaultLocation();
    }
    c.InRange(SaveId::trainingCampLevel, rec.trainingCampLevel, 0, Training::TrainingState::CampLevelMax(),
              Training::TrainingState::DefaultCampLevel());
    c.NonNegative(SaveId::xpValue, rec.xpValue, 0.f);
}

}  // namespace

SaveManager::SaveManager(resources::XpHero& xpHero_, resources::Money& money_, ItemState& itemState_,
                         Town::TownState& townState_, Merc::MercState& mercState_, DialogState& dialogState_,
                         engine::Ref<ISavePopup> saveAlert_, HeroState& heroState_, SkillState& skillState_,
                         EquipmentState& equipmentState_, AnimationArmature::VizeSkin& heroSkin_,
                         EndlessState& endlessState_, Pet::PetState& petState_,
                         Map::StagesState& stagesState_, Home::HomeState& homeState_,
                         Museum::MuseumStashState& museumStash_, Training::MissionState& missionState_,
                         Training::TrainingState& trainingState_)
    : endlessState(endlessState_),
      equipmentState(equipmentState_),
      homeState(homeState_),
      heroState(heroState_),
      itemState(itemState_),
      missionState(missionState_),
      money(money_),
      museumStash(museumStash_),
      mercState(mercState_),
      dialogState(dialogState_),
      petState(petState_),
      skillState(skillState_),
      heroSkin(heroSkin_),
      stagesState(stagesState_),
      townState(townState_),
      trainingState(trainingState_),
      xpHero(xpHero_),
      saveAlert(saveAlert_) {
    SaveSystem::Setup(NbSlot, true);
}

bool SaveManager::Save() {
    if (Tutorial::Running() || TryActiveSceneId() == ScenesId::MainTitle) return false;
    if (!loaded) {
        // The states hold no slot's values yet: writing them would replace the slot's save with
        // empty tables, and the next load would bring back defaults in place of the progress.
        engine::Log::Error("Save before any load of a slot in this run: slot " +
                           std::to_string(SaveSystem::CurrentSlot()) + " keeps its save");
        return false;
    }

    static const RUzevivur::GameStats::Store noStats;
    const RUzevivur::GameStats::Store* stats = RUzevivur::GameStats::State();

    SaveSystem::Write(SaveId::version, BuildSettings::Version());
    SaveSystem::Write(SaveId::endlessStageIndex, endlessState.StageIndex());
    SaveSystem::Write(SaveId::endlessStageIndexNew, endlessState.StageIndexNew());
    SaveSystem::WriteDictionary(SaveId::equipmentState, equipmentState.State());
    SaveSystem::WriteDictionary(SaveId::gameStats, stats ? *stats : noStats);
    SaveSystem::Write(SaveId::heroName, HeroState::Name());
    SaveSystem::Write(SaveId::heroStatsPoints, heroState.StatsPoints());
    SaveSystem::WriteDictionary(SaveId::heroStats, heroState.Stats());
    SaveSystem::WriteDictionary(SaveId::heroSkin, heroSkin.SlotState());
    SaveSystem::WriteDictionary(SaveId::homeState, homeState.State());
    SaveSystem::WriteDictionary(SaveId::itemState, itemState.State());
    SaveSystem::WriteList(SaveId::itemNew, itemState.New());
    SaveSystem::WriteDictionary(SaveId::mercState, mercState.State());
    SaveSystem::WriteDictionary(SaveId::missionState, missionState.State());
    SaveSystem::Write(SaveId::moneyValue, money.Value());
    SaveSystem::Write(SaveId::museumStash, museumStash);
    SaveSystem::WriteDictionary(SaveId::npcDialogQueued, dialogState.Queued());
    SaveSystem::WriteList(SaveId::npcDialogSaid, dialogState.Said());
    SaveSystem::WriteDictionary(SaveId::petState, petState.State());
    SaveSystem::Write(SaveId::petEquipped, petState.Equipped());
    SaveSystem::Write(SaveId::skillPoints, skillState.SkillPoints());
    SaveSystem::WriteDictionary(SaveId::skillState, skillState.State());
    SaveSystem::Write(SaveId::mapLocation, stagesState.Location());
    SaveSystem::WriteDictionary(SaveId::stagesState, stagesState.State());
    SaveSystem::WriteDictionary(SaveId::townState, townState.State());
    SaveSystem::Write(SaveId::trainingCampLevel, trainingState.CampLevel());
    SaveSystem::WriteDictionary(SaveId::trainingUnlocked, trainingState.Unlocked());
    SaveSystem::Write(SaveId::xpValue, xpHero.Value());
    // After the table's entries: a contract that ran out survives a quit before its ending.
    SaveSystem::Write(SaveId::mercContractEnding, mercState.ContractEndingWith());

    if (!SaveSystem::Push(-1)) {
        engine::Log::Error("The game could not be saved in slot " +
                           std::to_string(SaveSystem::CurrentSlot()));
        return false;
    }
    if (ISavePopup* alert = saveAlert.Get()) alert->Appear();
    OnGameSaved.Invoke();
    return true;
}

bool SaveManager::Load() {
    loaded = true;
    const int slot = SaveSystem::CurrentSlot();

    // A record with an entry of the wrong shape is damaged as a whole: the slot falls back to its
    // backup (read once more), and only when nothing readable is left do the defaults come.
    std::optional<Record> rec;
    for (bool again = true; again && !rec;) {
        try {
            rec.emplace(Gather(Reader(true), mercState));
        } catch (const std::exception& e) {
            again = SaveSystem::RejectLoadedRecord(e.what());
            if (!again)
                engine::Log::Error("Save slot " + std::to_string(slot) + " could not be loaded (" + e.what() +
                                   "): every state starts from its defaults");
        }
    }
    const bool read = rec.has_value() && !SaveSystem::CurrentSlotUnreadable();
    if (!rec) rec.emplace(Gather(Reader(false), mercState));
    Check(*rec, mercState, slot);

    endlessState.SetStageIndex(rec->endlessStageIndex);
    endlessState.SetStageIndexNew(rec->endlessStageIndexNew);
    equipmentState.SetState(std::move(rec->equipmentState));
    RUzevivur::GameStats::SetState(std::move(rec->gameStats));
    HeroState::SetName(std::move(rec->heroName));
    heroState.SetStatsPoints(rec->heroStatsPoints);
    heroState.SetStats(std::move(rec->heroStats));
    heroSkin.SetSlotState(std::move(rec->heroSkin));
    homeState.SetState(std::move(rec->homeState));
    itemState.SetState(std::move(rec->itemState));
    itemState.SetNew(std::move(rec->itemNew));
    mercState.SetState(std::move(rec->mercState));
    mercState.SetContractEndingWith(rec->mercContractEnding);
    missionState.SetState(std::move(rec->missionState));
    money.SetValue(rec->moneyValue);
    Museum::MuseumStashState saved;
    saved.value = rec->stashValue;
    saved.dayStocked = rec->stashDayStocked;
    saved.sharePercent = rec->stashSharePercent;
    museumStash.Default().Copy(saved);
    dialogState.SetQueued(DialogState::Renumbered(rec->npcDialogQueued));
    dialogState.SetSaid(std::move(rec->npcDialogSaid));
    petState.SetState(std::move(rec->petState));
    petState.SetEquipped(rec->petEquipped);
    skillState.SetSkillPoints(rec->skillPoints);
    skillState.SetState(std::move(rec->skillState));
    stagesState.SetLocation(std::move(rec->mapLocation));
    stagesState.SetState(std::move(rec->stagesState));
    stagesState.CheckLocation();
    townState.SetState(std::move(rec->townState));
    trainingState.SetCampLevel(rec->trainingCampLevel);
    trainingState.SetUnlocked(std::move(rec->trainingUnlocked));
    xpHero.SetValue(rec->xpValue);

    stagesState.SetNewlyCompletetedStage("");
    return read;
}

void SaveManager::CheckMockUpLoad() {
    if (!loaded) Load();
}

}  // namespace System
