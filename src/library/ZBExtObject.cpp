/*
 * Builds the text of type names, vectors and colours that ZBExtObject::Str returns for those
 * cases, with numbers in their shortest form, such as "(0.5, 2)".
 */
#include "library/ZBExtObject.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace RUzevivur::detail {

std::string TypeNameOf(const std::type_info& info) {
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, hence std::free as the deleter; when it fails, the
    // raw name is returned instead.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(info.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(info.name());
}

std::string VectorText(engine::Vector2 v) {
    using engine::format::Shortest;
    return "(" + Shortest(v.x) + ", " + Shortest(v.y) + ")";
}

std::string VectorText(engine::Vector3 v) {
    using engine::format::Shortest;
    return "(" + Shortest(v.x) + ", " + Shortest(v.y) + ", " + Shortest(v.z) + ")";
}

std::string ColorText(engine::Color c) {
    using engine::format::Shortest;
    return "RGBA(" + Shortest(c.r) + ", " + Shortest(c.g) + ", " + Shortest(c.b) + ", " + Shortest(c.a) + ")";
}

}  // namespace RUzevivur::detail
