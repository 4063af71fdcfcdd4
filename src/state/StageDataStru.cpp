/*
 * Builds the record of one stage, from a scene definition or from separate values, and answers
 * questions about its numbers, faults and enemies. Both constructors end in checkData, which
 * parses the waves ahead of use unless a combat stage has a fault. Fault works on the raw enemy
 * names, so it can be asked before any parsing. The stage and chapter numbers are read out of the
 * id and the chapter name each time, so they follow SetId and SetChapter.
 */
#include "state/StageDataStru.h"

#include <charconv>

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "library/TextFormat.h"
#include "state/StageDataBehaviour.h"
#include "ids/StageId.h"

namespace Map {

namespace {
/// The whole number at the start of a text, 0 when there is none.
int LeadingNumber(std::string_view text) {
    // from_chars leaves the value untouched when it finds no number or one too large for an int,
    // so the 0 set here is the result in both cases. Text after the digits is ignored: "12b" gives
    // 12.
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}
}  // namespace

StageDataStru::StageDataStru(StageDataBehaviour& definition)
    : boss_(definition.Boss()),
      bossTrio_(definition.BossTrio()),
      combat_(definition.Combat()),
      combatTest_(definition.CombatTest()),
      dialogId_(definition.DialogId()),
      environment_(definition.Environment()),
      lootId_(definition.LootId()),
      lootType_(definition.LootType()),
      lootNb_(definition.LootNb()),
      flipEnvironment_(definition.FlipEnvironment()),
      id_(definition.Owner().Name()),
      storyBoss_(definition.StoryBoss()),
      targetScene_(definition.TargetScene()),
      waves_(definition.Waves()) {
    // An object without a parent leaves the chapter name empty, and ChapterNum then gives 0.
    if (engine::SceneObject* parent = definition.Owner().Parent()) chapter_ = parent->Name();
    checkData();
}

StageDataStru::StageDataStru(std::string chapter, bool boss, bool bossTrio, bool combat, int combatTest,
                             std::string dialogId, EnvironmentId environment, ::SetId lootId, EquipmentLoot lootType,
                             int lootNb, bool flipEnvironment, std::string id, bool storyBoss, ScenesId targetScene,
                             std::vector<CombatWave> waves)
    : chapter_(std::move(chapter)),
      boss_(boss),
      bossTrio_(bossTrio),
      combat_(combat),
      combatTest_(combatTest),
      dialogId_(std::move(dialogId)),
      environment_(environment),
      lootId_(lootId),
      lootType_(lootType),
      lootNb_(lootNb),
      flipEnvironment_(flipEnvironment),
      id_(std::move(id)),
      storyBoss_(storyBoss),
      targetScene_(targetScene),
      waves_(std::move(waves)) {
    checkData();
}

void StageDataStru::checkData() {
    if (combat_ && waves_.empty()) engine::Log::Warning(id_ + " => has no waves.");
    // The waves keep their parsed form; a stage with a fault is refused (with its file) when a
    // fight on it is asked for, so nothing is parsed or reported here.
    if (combat_ && !Fault().empty()) return;
    // Called for its effect: each wave parses its names now, with the stage id passed along. A
    // stage that is not a combat gets here without the Fault test.
    for (CombatWave& wave : waves_) wave.Enemies(id_);
}

std::string StageDataStru::Fault() const {
    if (waves_.empty()) return "stage '" + id_ + "' has no wave";
    if (waves_.size() > MaxWaves)
        return "stage '" + id_ + "' has " + std::to_string(waves_.size()) + " waves, more than " +
               std::to_string(MaxWaves);
    // Stops at the first fault, so one message may hide later ones. Waves are counted from 1 in
    // the text, though GetEnemies counts from 0.
    for (size_t i = 0; i < waves_.size(); ++i) {
        const std::vector<std::string>& names = waves_[i].EnemiesString;
        const std::string wave = "stage '" + id_ + "', wave " + std::to_string(i + 1);
        if (names.empty()) return wave + " has no enemy";
        if (names.size() > MaxEnemiesPerWave)
            return wave + " has " + std::to_string(names.size()) + " enemies, more than " +
                   std::to_string(MaxEnemiesPerWave);
        for (const std::string& name : names)
            if (!engine::TryToEnum<NpcId>(name)) return wave + ": '" + name + "' is no enemy";
    }
    return {};
}

int StageDataStru::CombatNum() const {
    // Has to come before the prefix test: "CombatTest" also begins with "Combat", and the text
    // after it holds no number, so it would come out as 0.
    if (id_ == StageId::CombatTest) return combatTest_;
    std::string_view prefix = StageId::Combat;
    // An id shorter than the prefix simply compares as different. "Combat12" passes and leaves
    // "12" to be read.
    if (id_.compare(0, prefix.size(), prefix) != 0) return 0;
    return LeadingNumber(std::string_view(id_).substr(prefix.size()));
}

int StageDataStru::ChapterNum() const {
    if (chapter_.empty()) return 0;
    // Only the final character is read, so "Chapter3" gives 3 and a name that ends in a letter
    // gives 0.
    return LeadingNumber(std::string_view(chapter_).substr(chapter_.size() - 1));
}

std::string StageDataStru::TitleLocalized() const {
    return Loc::Get(TitleTerm());
}

NpcId StageDataStru::LastEnemyInCenter() {
    if (waves_.empty()) return NpcId::None;
    const std::vector<NpcId>& last = waves_.back().Enemies(id_);
    if (last.empty()) return NpcId::None;
    return last.size() > 1 ? last[1] : last[0];
}

const std::vector<NpcId>& StageDataStru::GetEnemies(int waveNum) {
    // Static so that the reference returned for a bad wave number stays valid after the call. For
    // a good number the reference points into the wave itself and lasts only as long as that wave.
    static const std::vector<NpcId> none;
    if (waveNum < 0 || waveNum >= NbWaves()) return none;
    return waves_[static_cast<size_t>(waveNum)].Enemies(id_);
}

}  // namespace Map
