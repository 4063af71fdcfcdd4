/*
 * Turns an exception caught around game code into one error line that names whom the code ran for.
 * ReportGuardedThrow reads the message of the exception in flight, then asks the CallbackOwner to
 * describe itself, which uses ObjectPath for scene objects and components and DemangledName for
 * bare types. Handles are looked up only at this point, so the object may already be gone.
 */
#include "engine/core/Guard.h"

#include <cxxabi.h>

#include <cstdlib>
#include <exception>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace engine {

namespace {

std::string Describe(const Object& o) {
    if (auto* c = dynamic_cast<const Component*>(&o)) {
        std::string s(c->TypeName());
        s += " on ";
        s += detail::ObjectPath(*c);
        return s;
    }
    if (dynamic_cast<const SceneObject*>(&o)) return detail::ObjectPath(o);
    return o.ToString();
}

}  // namespace

namespace detail {

std::string ObjectPath(const Object& object) {
    const SceneObject* o = dynamic_cast<const SceneObject*>(&object);
    if (auto* c = dynamic_cast<const Component*>(&object)) o = &c->Owner();
    if (!o) return object.Name();
    std::string path = o->Name();
    // Walks up to the root, putting each parent in front: Button becomes Panel/Button, then
    // Root/Panel/Button.
    for (const SceneObject* p = o->Parent(); p; p = p->Parent()) path.insert(0, p->Name() + "/");
    return path;
}

std::string DemangledName(const std::type_info& type) {
    int status = 0;
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string out = status == 0 && name ? name : type.name();
    // The demangler allocates its result with malloc, so the text is copied into out first and
    // released here; free accepts the null of a failed call.
    std::free(name);
    return out;
}

void ReportGuardedThrow(const CallbackOwner& owner, std::string_view what, std::string_view outcome) noexcept {
    try {
        std::string message;
        try {
            // A bare throw raises the exception being handled again, so that the handlers below
            // can sort it by type; with none in flight it would end the program.
            throw;
        } catch (const std::exception& e) {
            message = e.what();
        } catch (...) {
            message = "an exception that is not a std::exception";
        }
        std::string line(what);
        if (std::string who = owner.Describe(); !who.empty()) {
            line += " of ";
            line += who;
        }
        line += " threw: ";
        line += message;
        if (!outcome.empty()) {
            line += " (";
            line += outcome;
            line += ")";
        }
        Log::Error(line);
    } catch (...) {
        // Nothing is left to tell it with (out of memory, or a log sink that threw): the game goes on.
    }
}

}  // namespace detail

std::string CallbackOwner::Describe() const {
    if (object_) return engine::Describe(*object_);
    // A zero slot means no handle was given, while a set slot that finds nothing means the object
    // is gone; the wording below tells the two apart.
    const Object* found = handle_.slot ? ObjectTable::Resolve(handle_) : nullptr;
    if (id_) {
        std::string s(kind_);
        if (id_->empty()) {
            s += " without an id";
        } else {
            s += " '";
            s += *id_;
            s += "'";
        }
        if (found) {
            s += " on ";
            s += engine::Describe(*found);
        }
        return s;
    }
    if (found) return engine::Describe(*found);
    if (type_) {
        std::string s = detail::DemangledName(*type_);
        if (handle_.slot) s += " (destroyed while it ran)";
        return s;
    }
    if (handle_.slot) return "an object destroyed while it ran";
    return std::string(name_);
}

}  // namespace engine
