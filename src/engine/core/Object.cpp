/*
 * Keeps the table that turns weak handles back into object pointers. A constructor takes a slot
 * through Issue, Invalidate makes existing handles read empty while the object still exists, and
 * the destructor returns the slot through Release. Resolve compares generations, so a handle to an
 * earlier owner of a reused slot yields null.
 */
#include "engine/core/Object.h"

#include <vector>

#include "engine/core/TypeRegistry.h"

namespace engine {

namespace {
struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
    // Stays true from Issue to Release, also after Invalidate, so the slot cannot be given out
    // while its old object still exists.
    bool reserved = false;
};
struct Table {
    std::vector<Slot> slots = std::vector<Slot>(1);  // slot 0 stays empty
    std::vector<uint32_t> freeList;
    size_t live = 0;
};
// Built on first use, so objects created during static initialization find it ready.
Table& GetTable() {
    static Table table;
    return table;
}
int nextInstanceId = 1;
}  // namespace

ObjectHandle ObjectTable::Issue(Object* object) {
    Table& t = GetTable();
    uint32_t index;
    if (!t.freeList.empty()) {
        index = t.freeList.back();
        t.freeList.pop_back();
    } else {
        index = static_cast<uint32_t>(t.slots.size());
        t.slots.emplace_back();
    }
    // Taken after emplace_back, which may move the slots.
    Slot& s = t.slots[index];
    s.object = object;
    s.reserved = true;
    ++t.live;
    return {index, s.generation};
}

void ObjectTable::Invalidate(ObjectHandle handle) {
    Table& t = GetTable();
    if (handle.slot == 0 || handle.slot >= t.slots.size()) return;
    Slot& s = t.slots[handle.slot];
    // A stale or repeated call stops here, so live is not counted down twice.
    if (s.generation != handle.generation || s.object == nullptr) return;
    s.object = nullptr;
    ++s.generation;
    --t.live;
}

void ObjectTable::Release(ObjectHandle handle) {
    Table& t = GetTable();
    if (handle.slot == 0 || handle.slot >= t.slots.size()) return;
    Slot& s = t.slots[handle.slot];
    // Keeps a slot from entering the free list twice.
    if (!s.reserved) return;
    // Skipped after Invalidate, which has already raised the generation and lowered the count.
    if (s.generation == handle.generation && s.object != nullptr) {
        s.object = nullptr;
        ++s.generation;
        --t.live;
    }
    s.reserved = false;
    t.freeList.push_back(handle.slot);
}

Object* ObjectTable::Resolve(ObjectHandle handle) {
    Table& t = GetTable();
    if (handle.slot == 0 || handle.slot >= t.slots.size()) return nullptr;
    const Slot& s = t.slots[handle.slot];
    return s.generation == handle.generation ? s.object : nullptr;
}

size_t ObjectTable::LiveCount() { return GetTable().live; }

Object::Object() : handle_(ObjectTable::Issue(this)), instanceId_(nextInstanceId++) {}

Object::~Object() { ObjectTable::Release(handle_); }

void Object::InvalidateHandle() { ObjectTable::Invalidate(handle_); }

std::string_view Object::TypeName() const { return Type().name; }

std::string Object::ToString() const {
    std::string s = Name();
    s += " (";
    s += TypeName();
    s += ")";
    return s;
}

}  // namespace engine
