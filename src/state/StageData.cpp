/*
 * Turns the stage definitions into records and answers lookups and counts over them. Each record
 * is held by shared pointer in two places, one table by stage id and one table per chapter, so a
 * change made through either is seen in both. Building replaces both tables, works out the story
 * locks from the finished id table, and only then raises Built, so listeners find the locks in
 * place. Until the first build the lookup gives nullptr and the counts give 0.
 */
#include "state/StageData.h"

#include <algorithm>

#include "library/ZBExtCollection.h"
#include "state/StageDataBehaviour.h"
#include "ids/StageId.h"

namespace Map {

const engine::OrderedMap<EnvironmentId, ReverbPreset>& StageData::Reverberation() {
    using E = EnvironmentId;
    using R = ReverbPreset;
    static const engine::OrderedMap<EnvironmentId, ReverbPreset> table{
        {E::Beach, R::Plain},         {E::Cliff, R::Plain},      {E::Hill, R::Plain},
        {E::HillTop, R::Plain},       {E::Plain, R::Plain},      {E::PlainMeteor, R::Plain},
        {E::Ship, R::Plain},          {E::Cave, R::Cave},        {E::Forest, R::Forest},
        {E::ForestMagic, R::Forest},  {E::Swamp, R::Forest},     {E::Grotto, R::Quarry},
        {E::MountainHigh, R::Mountains}, {E::MountainLow, R::Mountains}, {E::MountainTop, R::Mountains},
        {E::Tower, R::Room},
    };
    return table;
}

void StageData::StoreBehaviourData(const std::vector<StageDataBehaviour*>& definitions, const std::string& source) {
    // Both tables start afresh, so a rebuild drops the old records; a raw pointer obtained from
    // Get must not be kept across this call.
    chapters_ = {};
    data_.emplace();
    for (StageDataBehaviour* definition : definitions) {
        if (!definition) continue;
        auto record = std::make_shared<StageDataStru>(*definition);
        record->SetSource(source);
        data_->Set(record->Id(), record);
        Table* chapter = chapters_.Find(record->Chapter());
        if (!chapter) chapter = &chapters_.Set(record->Chapter(), {});
        chapter->Set(definition->Owner().Name(), record);
    }
    const int nbCombat = TotalNbCombat();
    if (nbCombat >= 2) {
        // A stage is story locked when the one numbered just below it has StoryBoss: set on
        // Combat4, it locks Combat5. Combat0 has no predecessor and is left alone, and the first
        // gap in the numbering ends the pass. The count includes combat records of any id, so it
        // is only an upper bound for the numbers.
        for (int i = 1; i < nbCombat; ++i) {
            StageDataStru* stage = Get(StageId::Combat + std::to_string(i));
            if (!stage) break;
            const StageDataStru* previous = Get(StageId::Combat + std::to_string(i - 1));
            stage->SetStoryLocked(previous && previous->StoryBoss());
        }
    }
    Built.Invoke();
}

int StageData::TotalNbCombat() const {
    int n = 0;
    if (data_)
        for (const auto& [id, record] : *data_) n += record->Combat() ? 1 : 0;
    return n;
}

int StageData::TotalNbWave() const {
    int n = 0;
    if (data_)
        for (const auto& [id, record] : *data_) n += record->Combat() ? record->NbWaves() : 0;
    return n;
}

StageDataStru* StageData::Get(const std::string& id) const {
    if (!data_) return nullptr;
    if (!RUzevivur::ZBExtCollection::DebugCheckKey(*data_, id)) return nullptr;
    const std::shared_ptr<StageDataStru>* found = data_->Find(id);
    return found ? found->get() : nullptr;
}

std::string StageData::GetFirstFightFromChapter(int chapterNum) const {
    int first = 1000;
    for (const auto& [name, stages] : chapters_)
        for (const auto& [id, record] : stages)
            if (record->Combat() && record->ChapterNum() == chapterNum) first = std::min(first, record->CombatNum());
    return StageId::Combat + std::to_string(first);
}

}  // namespace Map
