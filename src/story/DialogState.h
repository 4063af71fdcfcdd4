#pragma once
// What the town's characters have left to say: a queue of dialog ids per character, and every
// line ever queued so that none is queued twice. Saved as "npcDialogQueued" and "npcDialogSaid".

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/OrderedMap.h"

class DialogState {
public:
    DialogState();
    ~DialogState();
    DialogState(const DialogState&) = delete;
    DialogState& operator=(const DialogState&) = delete;

    static DialogState* Instance();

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

    engine::Event<> LineAdded;

private:
    engine::OrderedMap<std::string, std::string> queued_;
    std::vector<std::string> said_;
};
