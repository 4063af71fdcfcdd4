/*
 * Keeps the progress of each stage and the hero's place on the map, and derives levels, skulls and
 * chapter figures by joining that progress with the records of StageData. The progress table can
 * hold ids that have no record, so the figures look up the record first and treat a missing one as
 * 0 or false. The location is checked when the stage table is given, whenever it is built and
 * after a save is loaded.
 */
#include "state/StagesState.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "state/StageData.h"
#include "engine/core/Enum.h"
#include "persistence/SaveId.h"
#include "persistence/SaveSection.h"

namespace Map {

// The callback added in Init captures this object, so it must be removed before the object goes;
// with no table left there is nothing to remove it from.
StagesState::~StagesState() {
    if (StageData* table = Table()) table->Built.Remove(builtToken_);
}

void StagesState::Init(StageData& stagesData) {
    // A second Init would otherwise leave the earlier callback in place.
    if (StageData* table = Table()) table->Built.Remove(builtToken_);
    stagesData_ = &stagesData;
    builtToken_ = stagesData.Built.Add([this] { CheckLocation(); });
    // The table may have been built before Init, in which case Built has already been raised. If
    // it is not built yet, this call does nothing and the callback does the check later.
    CheckLocation();
}

// Reading can write: an id with no entry is added as Locked, which is why this method is not
// const. The loop before it only logs stages missing from the default or current table, and it
// runs over the whole stage table on each call.
StageState StagesState::GetState(const std::string& id) {
    if (Table() && Table()->Data()) {
        const auto& defaults = DefaultStateOpti();
        for (const auto& [stageId, record] : *Table()->Data()) {
            if (!defaults.ContainsKey(stageId)) engine::Log::Error("DefaultState doesn't contains " + stageId);
            if (!state_.ContainsKey(stageId)) engine::Log::Error("State doesn't contains " + stageId);
        }
    }
    if (const StageStateStru* found = state_.Find(id)) return found->State;
    return state_.Set(id, StageStateStru(StageState::Locked)).State;
}

void StagesState::SetState(const std::string& id, StageState state) {
    // Complete is final here, so unlocking a finished stage changes nothing. GetState has also
    // made sure that the entry exists.
    if (GetState(id) == StageState::Complete) return;
    state_[id].State = state;
}

void StagesState::CompleteStage(const std::string& id) {
    SetState(id, StageState::Complete);
    // Recorded even when the stage was Complete before and SetState changed nothing.
    newlyCompleted_ = id;
}

std::string StagesState::GetHighestStage(StageState s) const {
    if (!Table()) return "";
    // Goes down from the highest number, so the first match is the answer; with 20 combat stages
    // it starts at Combat19. States are compared by their enum order, so a stage further along
    // than s counts too.
    for (int n = Table()->TotalNbCombat() - 1; n >= 0; --n) {
        std::string id = StageId::Combat + std::to_string(n);
        const StageStateStru* found = state_.Find(id);
        if (found && found->State >= s) return id;
    }
    return "";
}

namespace {
const StageDataStru* Record(const StageData* table, const std::string& id) {
    // The empty id is what GetHighestStage returns when no stage qualifies, so its result can be
    // passed straight in.
    if (!table || id.empty()) return nullptr;
    return table->Get(id);
}
}  // namespace

int StagesState::GetStageSkull(const std::string& id, const std::string& highest) const {
    const StageDataStru* stage = Record(Table(), id);
    if (!stage || !stage->Combat()) return 0;
    const StageDataStru* top = Record(Table(), highest);
    const int h = top ? top->CombatNum() : 0;
    // Counts how far the stage lies beyond the next one after the highest. With Combat4 as
    // highest, Combat5 gives 0, Combat7 gives 7 - 4 - 1 = 2, and Combat12 gives 7, cut to 3. A
    // highest stage without a record counts as number 0.
    return std::clamp(stage->CombatNum() - h - 1, 0, 3);
}

int StagesState::GetEnemyLevel(const std::string& id) const {
    const StageDataStru* stage = Record(Table(), id);
    if (!stage || !stage->Combat()) return 0;
    // Level 1 plus the waves of all lower-numbered stages that have a record: if Combat0 and
    // Combat1 have three waves each, Combat2 is level 1 + 3 + 3 = 7. Changing the wave count of
    // one stage therefore shifts the level of those after it.
    int level = 1;
    for (int n = 0; n < stage->CombatNum(); ++n)
        if (const StageDataStru* before = Record(Table(), StageId::Combat + std::to_string(n)))
            level += before->NbWaves();
    return level;
}

bool StagesState::IsCompletedCombat(const std::string& id) const {
    const StageDataStru* stage = Record(Table(), id);
    if (!stage || !stage->Combat()) return false;
    // Uses Find rather than GetState, so asking about an unknown id adds no entry.
    const StageStateStru* found = state_.Find(id);
    return found && found->State == StageState::Complete;
}

int StagesState::TotalCombatCompleted() const {
    int n = 0;
    if (Table() && Table()->Data())
        for (const auto& [id, record] : *Table()->Data()) n += IsCompletedCombat(id) ? 1 : 0;
    return n;
}

int StagesState::TotalCombatCompletedInChapter(int chapterNum) const {
    int n = 0;
    if (!Table()) return 0;
    for (const auto& [name, stages] : Table()->Chapters())
        for (const auto& [id, record] : stages)
            if (record->ChapterNum() == chapterNum && IsCompletedCombat(record->Id())) ++n;
    return n;
}

int StagesState::LatestChapter() const {
    const StageDataStru* stage = Record(Table(), GetHighestStage(StageState::Unlocked));
    return stage ? stage->ChapterNum() : 0;
}

int StagesState::LastChapterVisited() const {
    const StageDataStru* stage = Record(Table(), location_);
    return stage ? stage->ChapterNum() : 0;
}

void StagesState::CheckLocation() {
    // Before the table is built the location cannot be judged, so it is kept. Town is accepted
    // below even without a record.
    if (!Table() || !Table()->Data()) return;
    if (location_ == StageId::Town || Table()->Data()->ContainsKey(location_)) return;
    engine::Log::Warning("The map location '" + location_ + "' is no stage; back to " + StageId::Town);
    location_ = StageId::Town;
}

void StagesState::DebugResetAll() {
    state_ = DefaultStateOpti();
}

void StagesState::DebugUnlockAll() {
    std::vector<std::string> ids;
    // The ids are copied first so that SetState does not write to the table while it is being
    // walked.
    for (const auto& [id, record] : state_) ids.push_back(id);
    for (const std::string& id : ids) SetState(id, StageState::Unlocked);
}

void StagesState::DebugUnlockNextChapter() {
    // Covers Combat0 to Combat61 in one call, both ends included; completed stages keep their
    // state.
    for (int i = 0; i <= 61; ++i) SetState(StageId::Combat + std::to_string(i), StageState::Unlocked);
}

// Returns a new table of 212 entries: the town, the test fight, 10 fishing places and 200 numbered
// fights. Town starts Complete, so SetState cannot change it.
engine::OrderedMap<std::string, StageStateStru> StagesState::DefaultStateClean() {
    engine::OrderedMap<std::string, StageStateStru> table;
    table.Set(StageId::Town, StageStateStru(StageState::Complete));
    table.Set(StageId::CombatTest, StageStateStru(StageState::Unlocked));
    for (int i = 0; i <= 9; ++i)
        table.Set(StageId::Fishing + std::to_string(i), StageStateStru(StageState::Locked));
    for (int i = 0; i <= 199; ++i)
        table.Set(StageId::Combat + std::to_string(i), StageStateStru(StageState::Locked));
    return table;
}

const engine::OrderedMap<std::string, StageStateStru>& StagesState::DefaultStateOpti() {
    // An empty table means not made yet; it is filled on first use and shared after that, which
    // matters because GetState asks for it on each call.
    if (defaultStateOpti_.empty()) defaultStateOpti_ = DefaultStateClean();
    return defaultStateOpti_;
}

}  // namespace Map

void Map::StagesState::DeclareSaveEntries(System::EntrySection& section) {
    using System::SaveEntry, System::SaveId;
    using Table = engine::OrderedMap<std::string, StageStateStru>;
    auto& location = section.Add(SaveEntry<std::string>(SaveId::mapLocation,
                                                        [this]() -> const std::string& { return Location(); },
                                                        &DefaultLocation,
                                                        [this](std::string&& v) { SetLocation(std::move(v)); }));
    auto& stages = section.Add(SaveEntry<Table>(SaveId::stagesState, [this]() -> const Table& { return State(); },
                                                &DefaultStateClean, [this](Table&& v) { SetState(std::move(v)); }));
    // The saved states are laid over the default table: every default key in its place, then the
    // saved ids beyond it (endless stages).
    stages.ReadBy([](const System::SaveReader& r, const char* key) {
        return r.Dictionary(key, DefaultStateClean(), RUzevivur::SaveSystem::Merge::OverDefault);
    });
    stages.ValuesWhere([](auto&, const StageStateStru& s) { return engine::IsDefined(s.State); });
    // Compares the two loaded values with each other while they are still staged, so a location
    // missing from the loaded states is replaced before either is committed.
    section.CheckAfter([&location, &stages](const System::SaveChecker& c) {
        if (stages.Staged().ContainsKey(location.Staged())) return;
        c.Warn(SaveId::mapLocation, "'" + location.Staged() + "' names no stage");
        location.Staged() = DefaultLocation();
    });
    // The default states reach up to Combat199 whatever the map holds, so a location can pass the
    // staged check and still have no record; CheckLocation compares it with the stage table. The
    // newly completed stage is cleared because it belongs to the progress before the load.
    section.CommitAfter([this] {
        CheckLocation();
        SetNewlyCompletetedStage("");
    });
}
