#pragma once
// The player's purse, counted in copper: one object for the whole run, saved as "moneyValue".

#include "library/Resource.h"

namespace resources {

class Money : public RUzevivur::Resource {
public:
    /// Adds at least one copper, then raises Changed and Increased.
    void Increase(float value) override;
};

}  // namespace resources
