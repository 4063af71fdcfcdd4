#pragma once
// StageData: the stage table, built once per run from the stage definitions of the map ("Map/Stages"),
// with counts over the whole table. One instance for the run, made by the injection container.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Service.h"
#include "state/StageDataStru.h"

namespace Map {

class StageDataBehaviour;

/// The reverb presets of the camera's audio filter.
enum class ReverbPreset : int { Plain, Cave, Forest, Quarry, Mountains, Room };
ENGINE_ENUM_NAMES(ReverbPreset, Plain, Cave, Forest, Quarry, Mountains, Room)

class StageData : public engine::Service {
public:
    using Table = engine::OrderedMap<std::string, std::shared_ptr<StageDataStru>>;

    StageData() = default;
    StageData(const StageData&) = delete;
    StageData& operator=(const StageData&) = delete;

    /// Stage id to record; nullptr until the table is built.
    const Table* Data() const { return data_ ? &*data_ : nullptr; }
    /// Chapter name to its stages (the same records as Data).
    const engine::OrderedMap<std::string, Table>& Chapters() const { return chapters_; }

    /// The reverb of each environment (None has none).
    static const engine::OrderedMap<EnvironmentId, ReverbPreset>& Reverberation();

    /// Builds the table from the definitions, in their order, read from the file `source`.
    void StoreBehaviourData(const std::vector<StageDataBehaviour*>& definitions, const std::string& source = {});
    /// Raised at the end of StoreBehaviourData.
    engine::Event<> Built;
    /// Expires when the table is destroyed (its readers may outlive it at the end of a run).

    /// The record of a stage, or nullptr (also while the table is not built).
    StageDataStru* Get(const std::string& id) const;
    /// "Combat" + the smallest combat number of chapter n; "Combat1000" when it has none.
    std::string GetFirstFightFromChapter(int chapterNum) const;
    int TotalNbChapter() const { return static_cast<int>(chapters_.size()); }
    /// Records whose Combat is set.
    int TotalNbCombat() const;
    /// The wave counts of every combat stage added up.
    int TotalNbWave() const;

private:
    std::optional<Table> data_;
    engine::OrderedMap<std::string, Table> chapters_;
};

}  // namespace Map
