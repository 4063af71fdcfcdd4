/*
 * Holds a fixed table of weighted animation names per town character, built on first use; Get and
 * GetDefault both read it, and a character without an entry is a normal case.
 */
#include "state/NpcTownData.h"

namespace Town {

const engine::OrderedMap<NpcTownId, NpcTownData::Chances>& NpcTownData::AnimChances() {
    static const engine::OrderedMap<NpcTownId, Chances> table = [] {
        const std::string i = idle, s = spe;
        engine::OrderedMap<NpcTownId, Chances> t;
        // The order of insertion counts as well as the weights, since GetDefault takes the first
        // name. These weights add up to 14.
        Chances barman;
        for (const auto& [name, weight] : {std::pair<std::string, int>{i + "1", 4}, {i + "2", 4}, {i + "3", 2},
                                           {i + "4", 2}, {s + "1", 1}, {s + "2", 1}, {s + "3", 0}})
            barman.Set(name, weight);
        t.Set(NpcTownId::Barman, barman);
        Chances blacksmith;
        blacksmith.Set(i + "1", 3);
        blacksmith.Set(i + "2", 0);
        t.Set(NpcTownId::Blacksmith, blacksmith);
        for (NpcTownId id : {NpcTownId::Historian, NpcTownId::Merchant1, NpcTownId::Merchant2}) {
            Chances one;
            one.Set(i + "1", 1);
            t.Set(id, one);
        }
        Chances trainer;
        trainer.Set(i, 1);
        t.Set(NpcTownId::Trainer, trainer);
        return t;
    }();
    return table;
}

const NpcTownData::Chances* NpcTownData::Get(NpcTownId id) {
    return AnimChances().Find(id);
}

// Gives "idle1" for the Barman and "idle" for the Trainer; the null test must come before empty().
std::string NpcTownData::GetDefault(NpcTownId id) {
    const Chances* c = Get(id);
    return c && !c->empty() ? c->begin()->first : std::string();
}

}  // namespace Town
