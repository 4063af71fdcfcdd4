#pragma once
#include <stdexcept>
#include <string>

namespace engine {

/// A fault in a content file (scene, template, settings): unknown type or field, wrong value
/// shape, a reference that names nothing. The message names the file and the object path.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
