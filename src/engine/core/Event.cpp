/*
 * Numbers event tokens upwards from 1, since id 0 means none.
 */
#include "engine/core/Event.h"

namespace engine::detail {
uint64_t NextEventTokenId() {
    static uint64_t next = 1;
    return next++;
}
}  // namespace engine::detail
