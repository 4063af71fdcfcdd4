#include "state/MuseumStashState.h"

#include "engine/core/NumberFormat.h"
#include "engine/core/Reflect.h"

namespace Museum {

MuseumStashState& MuseumStashState::Default() {
    value = 0;
    dayStocked = 0;
    sharePercent = 0;
    return *this;
}

void MuseumStashState::Copy(const MuseumStashState& source) {
    value = source.value;
    dayStocked = source.dayStocked;
    sharePercent = source.sharePercent;
}

std::string MuseumStashState::ToString() const {
    return "Stash: " + engine::format::Shortest(value) +
           "(days tocked: " + engine::format::Shortest(dayStocked) + ")";
}

}  // namespace Museum

void Museum::MuseumStashState::Reflect(engine::StructFields<Museum::MuseumStashState>& f) {
    f.Field("value", &MuseumStashState::value)
        .Field("dayStocked", &MuseumStashState::dayStocked)
        .Field("sharePercent", &MuseumStashState::sharePercent);
}
