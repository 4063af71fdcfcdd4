/*
 * Decides which dialog lines become available and hands them out first in, first out. The CheckNew
 * methods turn progress into AddLine calls, which record the line in said_ and append it to
 * queued_; SayLine then takes lines from the front. Because said_ outlives the queue, the checks
 * can run repeatedly without repeating a line. The queue relies on each character's indices
 * running from 0 without gaps, which loading restores through Renumbered.
 */
#include "state/DialogState.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>

#include "ids/NpcId.h"
#include "engine/core/Log.h"
#include "state/StatsRankHelper.h"
#include "state/StorefrontHook.h"
#include "library/GameStats.h"
#include "state/StageDataStru.h"
#include "state/DialogData.h"
#include "ids/DialogId.h"
#include "state/TownData.h"
#include "engine/core/Enum.h"
#include "persistence/SaveId.h"
#include "persistence/SaveSection.h"

DialogState::DialogState() {}
DialogState::~DialogState() {}

namespace {
bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}
}  // namespace

int DialogState::QueuedCount(NpcTownId npc) const {
    const std::string name = engine::Str(npc);
    int n = 0;
    // All characters share one map, so ownership is told by the key's name prefix.
    for (const auto& [key, id] : queued_) n += StartsWith(key, name) ? 1 : 0;
    return n;
}

void DialogState::AddLine(NpcTownId npc, const std::string& dialogId) {
    const std::string name = engine::Str(npc);
    const std::string said = name + dialogId;
    if (std::find(said_.begin(), said_.end(), said) != said_.end()) return;
    said_.push_back(said);
    // With indices 0..n-1 in use, the count is the next free one: Barman0 and Barman1 waiting make
    // the new key Barman2.
    queued_.Set(name + std::to_string(QueuedCount(npc)), dialogId);
    LineAdded.Invoke();
}

std::string DialogState::SayLine(NpcTownId npc) {
    const std::string name = engine::Str(npc);
    const std::string* first = queued_.Find(name + "0");
    if (!first) return "";
    // Copied before the shift below overwrites slot 0.
    std::string result = *first;
    const int count = QueuedCount(npc);
    // Moves each later line down one slot: A, B, C becomes B, C, C, and the removal after the loop
    // drops the last duplicate. Set only overwrites existing keys here, so the count is still 3 at
    // that point.
    for (int i = 0; i < count; ++i) {
        const std::string* next = queued_.Find(name + std::to_string(i + 1));
        if (!next) break;
        queued_.Set(name + std::to_string(i), *next);
    }
    queued_.Remove(name + std::to_string(QueuedCount(npc) - 1));
    return result;
}

bool DialogState::HasAnyLineToSay(NpcTownId npc) const {
    return queued_.ContainsKey(engine::Str(npc) + "0");
}

bool DialogState::HasThisLineToSay(NpcTownId npc, const std::string& dialogId) const {
    const std::string name = engine::Str(npc);
    for (const auto& [key, id] : queued_)
        if (StartsWith(key, name) && id == dialogId) return true;
    return false;
}

// Being in said_ only proves the quest was queued, so the queue must also no longer hold it.
bool DialogState::HasGivenQuest(int chapterNum) const {
    const std::string quest = std::string(DialogId::Chapter) + std::to_string(chapterNum);
    const std::string said = engine::Str(NpcTownId::Barman) + quest;
    return std::find(said_.begin(), said_.end(), said) != said_.end() &&
           !HasThisLineToSay(NpcTownId::Barman, quest);
}

void DialogState::CheckNewInTown(int totalCombatCompleted, float museumCompletion) {
    // Asked again at every town start, like the Historian's line.
    if (museumCompletion >= 1) {
        AddLine(NpcTownId::Historian, DialogId::Complete);
        // Unlike the line above, which AddLine queues once, this call is made at each check while
        // the museum is complete.
        StorefrontHook::UnlockAchievement(AchievementId::Museum100);
    }
    if (totalCombatCompleted >= TownData::BuildingUnlockStep().At(ScenesId::Tavern))
        AddLine(NpcTownId::Barman, std::string(DialogId::Chapter) + "1");
    for (NpcTownId npc : engine::EnumValues<NpcTownId>()) {
        const std::string chat = engine::Str(npc) + DialogId::Chat;
        size_t k = 0;
        // Counts chats from said_, so those already spoken still count. k is then both the index
        // of the next threshold and the number of the last chat.
        for (const std::string& said : said_) k += said.find(chat) != std::string::npos ? 1 : 0;
        const std::vector<int> thresholds = DialogData::GetStagesChat(npc);
        // A Blacksmith with one chat queued has k = 1, so 25 combats pass the threshold of 20 and
        // queue Chat2. At most one chat per character is added in a call; further ones wait for
        // later checks.
        if (k < thresholds.size() && totalCombatCompleted >= thresholds[k])
            AddLine(npc, std::string(DialogId::Chat) + std::to_string(k + 1));
    }
    const std::pair<NpcTownId, NpcId> kills[] = {
        {NpcTownId::Blacksmith, NpcId::MoleMama},
        {NpcTownId::Trainer, NpcId::VizeScarletSword},
        {NpcTownId::Trainer, NpcId::Trainer},
    };
    for (const auto& [npc, enemy] : kills) {
        // One string serves as both statistic key and dialog id.
        const std::string key = engine::Str(enemy) + "Killed";
        if (RUzevivur::GameStats::Get(key) == 1) AddLine(npc, key);
    }
}

void DialogState::CheckNewAfterCombat(Map::StageDataStru& stage) {
    if (stage.CombatNum() == 0) AddLine(NpcTownId::Barman, std::string(DialogId::Chapter) + "1");
    const std::vector<NpcId>& first = stage.GetEnemies(0);
    if (!first.empty() && first[0] == NpcId::VizeBoneStaff) {
        AddLine(NpcTownId::Trainer, DialogId::HunterTrioKilled);
        // This return skips the story boss rule below for such a stage.
        return;
    }
    if (!stage.StoryBoss()) return;
    // The boss of chapter 3 queues Chapter4; chapter 6 leads to a chat instead, and higher numbers
    // add nothing.
    const int n = stage.ChapterNum();
    if (n <= 5)
        AddLine(NpcTownId::Barman, std::string(DialogId::Chapter) + std::to_string(n + 1));
    else if (n == 6)
        AddLine(NpcTownId::Barman, std::string(DialogId::Chat) + "1");
}

void DialogState::CheckNewAfterRankup() {
    AddLine(NpcTownId::Trainer, DialogId::RankUpFirst);
    const int m = StatsRankHelper::NbRankMax();
    if (m == 1) AddLine(NpcTownId::Trainer, DialogId::RankVizeMaster);
    if (m == 5) AddLine(NpcTownId::Trainer, DialogId::RankVizeMasterAll);
}

// Chat counting restarts at Chat1 for this character, and a line still waiting can be queued a
// second time.
void DialogState::DebugResetSaidFor(NpcTownId npc) {
    const std::string name = engine::Str(npc);
    std::erase_if(said_, [&](const std::string& s) { return StartsWith(s, name); });
}

namespace {
/// The character and index a queue key names.
std::optional<std::pair<NpcTownId, long long>> LineOf(const std::string& key) {
    std::optional<NpcTownId> owner;
    for (NpcTownId npc : engine::EnumValues<NpcTownId>())
        if (StartsWith(key, engine::Str(npc))) owner = npc;
    if (!owner) return std::nullopt;
    const std::string digits = key.substr(engine::Str(*owner).size());
    long long index = -1;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    // The whole remainder must be a non-negative number: "Barman", "Barman1x" and "Barman-1" are
    // all refused.
    if (ec != std::errc() || end != digits.data() + digits.size() || index < 0) return std::nullopt;
    return std::pair{*owner, index};
}
}  // namespace

bool DialogState::NamesALine(const std::string& key) { return LineOf(key).has_value(); }

engine::OrderedMap<std::string, std::string> DialogState::Renumbered(
    const engine::OrderedMap<std::string, std::string>& queued) {
    // The inner map sorts indices as numbers, so 10 comes after 2. Saved keys Barman1 and Barman4
    // come out as Barman0 and Barman1, in the same order.
    std::map<NpcTownId, std::map<long long, std::string>> byNpc;
    for (const auto& [key, id] : queued)
        if (auto line = LineOf(key)) byNpc[line->first][line->second] = id;
    engine::OrderedMap<std::string, std::string> out;
    for (const auto& [npc, lines] : byNpc) {
        int n = 0;
        for (const auto& [index, id] : lines) out.Set(engine::Str(npc) + std::to_string(n++), id);
    }
    return out;
}

void DialogState::DeclareSaveEntries(System::EntrySection& section) {
    using System::SaveEntry, System::SaveId;
    using Queue = engine::OrderedMap<std::string, std::string>;
    // The setter renumbers, since a gap would stop SayLine early and make AddLine overwrite a
    // waiting line.
    section.Add(SaveEntry<Queue>(SaveId::npcDialogQueued, [this]() -> const Queue& { return Queued(); }, &DefaultQueued,
                                 [this](Queue&& v) { SetQueued(Renumbered(v)); }))
        .ReadBy([](const System::SaveReader& r, const char* key) {
            return r.Dictionary(key, DefaultQueued(), RUzevivur::SaveSystem::Merge::SavedFirst);
        })
        .Checked([](const System::SaveChecker& c, const char* key, Queue& queued) {
            for (const std::string& line : queued.Keys())
                if (!NamesALine(line)) {
                    c.Warn(key, "the queued dialog '" + line + "' names no character's line; it is dropped");
                    queued.Remove(line);
                }
        });
    // Said lines are never forgotten in play: an emptied list is damage when the backup holds some.
    section.Add(SaveEntry<std::vector<std::string>>(
                    SaveId::npcDialogSaid, [this]() -> const std::vector<std::string>& { return Said(); },
                    &DefaultSaid, [this](std::vector<std::string>&& v) { SetSaid(std::move(v)); }))
        .NeverEmptied();
}
