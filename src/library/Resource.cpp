/*
 * Stores the new amount before raising events, so handlers read the updated value; Changed comes
 * before Increased or Decreased.
 */
#include "library/Resource.h"

namespace RUzevivur {

void Resource::Increase(float value) {
    value_ += value;
    Changed.Invoke();
    Increased.Invoke();
}

void Resource::Decrease(float value) {
    value_ -= value;
    Changed.Invoke();
    Decreased.Invoke();
}

bool Resource::TryUse(float cost) {
    if (cost <= value_) {
        Decrease(cost);
        return true;
    }
    Denied.Invoke();
    return false;
}

}  // namespace RUzevivur
