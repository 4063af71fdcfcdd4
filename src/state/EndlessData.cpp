/*
 * The pool is filtered from the NpcId values once, on the first call; its order decides which
 * enemy a drawn number stands for.
 */
#include "state/EndlessData.h"

const std::vector<NpcId>& EndlessData::Enemies() {
    static const std::vector<NpcId> enemies = [] {
        std::vector<NpcId> list;
        for (NpcId id : engine::EnumValues<NpcId>())
            if (id != NpcId::None && id != NpcId::Zaze && id != NpcId::Zaze2 && id != NpcId::VizeMerc1 &&
                id != NpcId::VizeMerc2 && id != NpcId::VizeMerc3)
                list.push_back(id);
        return list;
    }();
    return enemies;
}
