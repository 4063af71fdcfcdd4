#pragma once
// A component whose injection is registered from a file that includes only the injection
// header, as a component's own .cpp does.

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/Injection.h"

namespace ditest {

struct Stamp {
    int mark = 4;
};

class DiBadge : public engine::Component {
    ENGINE_TYPE(DiBadge, engine::Component)
    int mark = 0;
    void Init(Stamp& s) { mark = s.mark; }
};

}  // namespace ditest
