#pragma once
// How much of each element's damage a fighter ignores (a reduction ratio, 0 = full damage) and how
// likely it shrugs off each status (a chance 0..1). Every value starts at 0.

#include <array>
#include <initializer_list>

#include "ids/Element.h"
#include "ids/StatusId.h"

namespace Combat {

class Resistance {
public:
    static constexpr int NbElement = 4;
    static constexpr int NbStatus = 8;

    float Get(Element id) const { return element_[index(id)]; }
    float Get(StatusId id) const { return status_[index(id)]; }

    /// Sets each listed element, or status, to 1.
    Resistance& Add(std::initializer_list<Element> elements);
    Resistance& Add(std::initializer_list<StatusId> statuses);
    Resistance& Add(Element id, float dmgReductionRatio);
    Resistance& Add(StatusId id, float resistChanceRatio);

private:
    template <typename E>
    static int index(E id) {
        return static_cast<int>(id);
    }

    std::array<float, NbElement> element_{};
    std::array<float, NbStatus> status_{};
};

}  // namespace Combat
