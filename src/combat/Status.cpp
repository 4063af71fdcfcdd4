/*
 * Defines the shared status presets, each as id, turns and percent chance, and the text form of a
 * status.
 */
#include "combat/Status.h"

#include "engine/core/NumberFormat.h"

namespace Combat {

// These are set up during static initialisation, so static objects in other source files must not
// count on them being ready.
const Status Status::Burn{StatusId::Burn, 3, 100};
const Status Status::Confused{StatusId::Confused, 2, 100};
// Has no turn count; ToString prints it literally as "for -1 turn(s)".
const Status Status::Poison{StatusId::Poison, -1, 100};
const Status Status::Regen3{StatusId::Regen, 3, 100};
const Status Status::Regen5{StatusId::Regen, 5, 100};
const Status Status::Regen10{StatusId::Regen, 10, 100};
const Status Status::Shield{StatusId::Shield, 2, 100};
const Status Status::Strong{StatusId::Strong, 4, 100};
const Status Status::Stun1{StatusId::Stun, 1, 100};
const Status Status::Stun2{StatusId::Stun, 2, 100};
const Status Status::Stun3{StatusId::Stun, 3, 100};
const Status Status::Stun4{StatusId::Stun, 4, 100};
const Status Status::Weak{StatusId::Weak, 3, 100};

std::string Status::ToString() const {
    return "Status " + std::string(engine::Str(id_)) + " for " + std::to_string(duration_) + " turn(s), " +
           engine::format::Shortest(chance_) + "% chance";
}

}  // namespace Combat
