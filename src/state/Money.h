#pragma once
// The player's purse, counted in copper: one object for the whole run, saved as "moneyValue".

#include "library/Resource.h"

namespace System {
class EntrySection;
}

namespace resources {

class Money : public RUzevivur::Resource {
public:
    /// Declares the entries it owns in the save record (see its .cpp).
    void DeclareSaveEntries(System::EntrySection& section);
    /// Adds at least one copper, then raises Changed and Increased.
    void Increase(float value) override;
};

}  // namespace resources
