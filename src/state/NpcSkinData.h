#pragma once
// The skin every NPC figure wears. Creatures of a family share one skeleton and show their
// variant by an attachment named after it in each of the family's slots; Vize NPCs wear a Vize
// skin like the hero's. One skin object per id is shared by every figure of that id.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ids/NpcId.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Service.h"

namespace RUzevivur::Animation {
class ZBSkin;
}

class NpcSkinData : public engine::Service {
public:
    /// Family word to the slots that carry the variant.
    static const engine::OrderedMap<std::string, std::vector<std::string>>& CreatureSkinnable();

    /// The id's skin; nullptr for None.
    static RUzevivur::Animation::ZBSkin* Get(NpcId id);
    /// Whether the id uses its family's shared skeleton (its radical is a family of the table).
    static bool IsSkinnable(NpcId id);

private:
    static void initialize();
    static std::unique_ptr<std::map<NpcId, std::unique_ptr<RUzevivur::Animation::ZBSkin>>>& data();
};
