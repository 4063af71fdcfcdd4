#pragma once
// What the town's characters have left to say: a queue of dialog ids per character, and every
// line ever queued so that none is queued twice. Saved as "npcDialogQueued" and "npcDialogSaid".

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Service.h"
#include "ids/NpcTownId.h"

namespace System {
class EntrySection;
}

namespace Map {
class StageDataStru;
}

class DialogState : public engine::Service {
public:
    /// Declares the entries it owns in the save record (see its .cpp).
    void DeclareSaveEntries(System::EntrySection& section);
    DialogState();
    ~DialogState();
    DialogState(const DialogState&) = delete;
    DialogState& operator=(const DialogState&) = delete;

    /// Character name + index ("Barman0", "Barman1", ...) to dialog id; index 0 is said next.
    engine::OrderedMap<std::string, std::string>& Queued() { return queued_; }
    const engine::OrderedMap<std::string, std::string>& Queued() const { return queued_; }
    void SetQueued(engine::OrderedMap<std::string, std::string> queued) { queued_ = std::move(queued); }
    static engine::OrderedMap<std::string, std::string> DefaultQueued() { return {}; }

    /// Character name + dialog id of every line ever queued, in queueing order.
    std::vector<std::string>& Said() { return said_; }
    const std::vector<std::string>& Said() const { return said_; }
    void SetSaid(std::vector<std::string> said) { said_ = std::move(said); }
    static std::vector<std::string> DefaultSaid() { return {}; }

    /// Raised after each line queued.
    engine::Event<> LineAdded;

    /// Queues a line unless it was ever queued before.
    void AddLine(NpcTownId npc, const std::string& dialogId);
    /// Pops the character's oldest queued id; "" when none.
    std::string SayLine(NpcTownId npc);
    bool HasAnyLineToSay(NpcTownId npc) const;
    bool HasThisLineToSay(NpcTownId npc, const std::string& dialogId) const;
    /// The Barman has said the chapter's quest (queued once and no longer waiting).
    bool HasGivenQuest(int chapterNum) const;
    /// The town-start rules: the complete museum, the first chapter quest, one chat per character
    /// whose next threshold is reached, the kill remarks.
    void CheckNewInTown(int totalCombatCompleted, float museumCompletion);
    /// The rules of a first victory on a stage.
    void CheckNewAfterCombat(Map::StageDataStru& stage);
    /// The rules of a main stat reaching a higher rank.
    void CheckNewAfterRankup();
    /// Forgets what the character ever had queued (its queue stays).
    void DebugResetSaidFor(NpcTownId npc);

    /// A saved queue made whole: each character's keys renumbered 0..n-1 in index order; a key
    /// that names no character (or no index) is dropped (the load's check reports those).
    static engine::OrderedMap<std::string, std::string> Renumbered(
        const engine::OrderedMap<std::string, std::string>& queued);
    /// Whether a queue key names a character's line: the character's name, then its index.
    static bool NamesALine(const std::string& key);

private:
    int QueuedCount(NpcTownId npc) const;

    engine::OrderedMap<std::string, std::string> queued_;
    std::vector<std::string> said_;
};
