/*
 * Fills a fighter's two ratio tables: the list overloads hand each entry to the single-value ones
 * with 1, and each overload returns the object, so calls can be chained.
 */
#include "state/Resistance.h"

namespace Combat {

Resistance& Resistance::Add(std::initializer_list<Element> elements) {
    for (Element e : elements) Add(e, 1.0f);
    return *this;
}

Resistance& Resistance::Add(std::initializer_list<StatusId> statuses) {
    for (StatusId s : statuses) Add(s, 1.0f);
    return *this;
}

// Overwrites, does not sum: 0.5 and then 0.2 for one element leaves 0.2.
Resistance& Resistance::Add(Element id, float dmgReductionRatio) {
    element_[index(id)] = dmgReductionRatio;
    return *this;
}

Resistance& Resistance::Add(StatusId id, float resistChanceRatio) {
    status_[index(id)] = resistChanceRatio;
    return *this;
}

}  // namespace Combat
