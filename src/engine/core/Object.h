#pragma once
// Base of everything that lives in the world and can be referred to weakly: scene objects,
// components and settings assets. Every object owns a slot in the handle table; destroying the
// object bumps the slot's generation so that every Ref to it reads empty from then on.

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

struct TypeInfo;

/// A slot in the handle table plus the generation it was issued with.
struct ObjectHandle {
    uint32_t slot = 0;  // 0 is never a live slot
    uint32_t generation = 0;
    bool operator==(const ObjectHandle&) const = default;
};

class Object;

/// The process-wide table behind weak handles. Not thread-safe: the game runs on one thread.
class ObjectTable {
public:
    static ObjectHandle Issue(Object* object);
    /// From now on the handle reads empty; the slot stays reserved until Release.
    static void Invalidate(ObjectHandle handle);
    /// Frees the slot for reuse (the object is being deleted).
    static void Release(ObjectHandle handle);
    static Object* Resolve(ObjectHandle handle);
    static bool IsLive(ObjectHandle handle) { return Resolve(handle) != nullptr; }
    static size_t LiveCount();
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// Unique among every object created in this run.
    int InstanceId() const { return instanceId_; }
    ObjectHandle Handle() const { return handle_; }
    /// False from the moment the object is destroyed (even before it is deleted).
    bool IsAlive() const { return ObjectTable::IsLive(handle_); }

    virtual const std::string& Name() const { return name_; }
    virtual void SetName(std::string name) { name_ = std::move(name); }
    /// The registered type of this object.
    virtual const TypeInfo& Type() const = 0;
    std::string_view TypeName() const;
    /// "Name (Type)".
    std::string ToString() const;

protected:
    /// Makes every handle to this object read empty.
    void InvalidateHandle();

private:
    ObjectHandle handle_;
    int instanceId_;
    std::string name_;
};

}  // namespace engine
