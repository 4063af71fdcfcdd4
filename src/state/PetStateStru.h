#pragma once
// The saved record of one pet ("petState"): its name, new mark, ownership and experience.

#include <string>

#include "engine/core/FieldTraitsFwd.h"

namespace Pet {

class PetStateStru {
public:
    PetStateStru() = default;

    const std::string& Name() const { return name; }
    void SetName(std::string v) { name = std::move(v); }
    bool IsNew() const { return isNew; }
    void SetIsNew(bool v) { isNew = v; }
    bool Owned() const { return owned; }
    void SetOwned(bool v) { owned = v; }
    float TotalXp() const { return totalXp; }
    void SetTotalXp(float v) { totalXp = v; }

    std::string ToString() const;

    static void Reflect(engine::StructFields<PetStateStru>& f);
    bool operator==(const PetStateStru&) const = default;

    std::string name = "Unnamed";
    bool isNew = false;
    bool owned = false;
    float totalXp = 0;
};

}  // namespace Pet
