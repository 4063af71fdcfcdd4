/*
 * Keeps a reader and an optional describer per flag in a fixed table indexed by the enum value.
 * Owners fill the slots through Provide, and the lookups go through Find, which gives null for a
 * flag out of range, so such a flag is ignored when provided and reads false.
 */
#include "ui/UIGateFlags.h"

#include <array>

namespace RUzevivur::UI {

namespace {
struct Entry {
    UIGateFlags::Reader read;
    UIGateFlags::Describer describe;
};
// Function-local: owners provide their flags from static initialisers of other modules.
std::array<Entry, UIGateFlags::Count>& Entries() {
    static std::array<Entry, UIGateFlags::Count> entries;
    return entries;
}
Entry* Find(UIGateFlag flag) {
    int i = static_cast<int>(flag);
    return i >= 0 && i < UIGateFlags::Count ? &Entries()[static_cast<size_t>(i)] : nullptr;
}
}  // namespace

void UIGateFlags::Provide(UIGateFlag flag, Reader read, Describer describe) {
    if (Entry* e = Find(flag)) *e = Entry{std::move(read), std::move(describe)};
}

bool UIGateFlags::IsProvided(UIGateFlag flag) {
    Entry* e = Find(flag);
    return e && e->read;
}

bool UIGateFlags::Read(UIGateFlag flag) {
    Entry* e = Find(flag);
    return e && e->read && e->read();
}

std::string UIGateFlags::Text(UIGateFlag flag) {
    Entry* e = Find(flag);
    // A describer decides the text whether or not the flag is up.
    if (e && e->describe) return e->describe();
    return Read(flag) ? "True" : "False";
}

}  // namespace RUzevivur::UI
