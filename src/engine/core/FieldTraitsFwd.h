#pragma once
// FieldTraits<T> declared only: a header that gives its own type a designer-field kind declares the
// specialisation's Read and Write here and defines them in its .cpp, so that its includers do not
// compile the JSON library.
#include "engine/core/ContentError.h"
#include "engine/core/Enum.h"
#include "engine/core/JsonFwd.h"
#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"

namespace engine {

class LoadContext;
class SaveContext;

template <typename T, typename Enable = void>
struct FieldTraits;  // no designer field of this type: add a specialisation

/// The fields of a plain struct, listed by its `static void Reflect(engine::StructFields<S>&)`.
template <typename S>
class StructFields;

}  // namespace engine
