#include "state/MuseumStashState.h"

#include "engine/core/NumberFormat.h"
#include "engine/core/Reflect.h"
#include "engine/core/NumberFormat.h"
#include "engine/core/Enum.h"
#include "persistence/SaveId.h"
#include "persistence/SaveSection.h"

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

void Museum::MuseumStashState::DeclareSaveEntries(System::EntrySection& section) {
    using System::SaveEntry, System::SaveId;
    section.Add(SaveEntry<MuseumStashState>(SaveId::museumStash, [this]() -> const MuseumStashState& { return *this; },
                                            [] { return MuseumStashState(); },
                                            [this](MuseumStashState&& v) { Default().Copy(v); }))
        .Checked([](const System::SaveChecker& c, const char* key, MuseumStashState& stash) {
            c.NonNegative(key, stash.value, 0.f);
            c.NonNegative(key, stash.dayStocked, 0.f);
            if (!(stash.sharePercent >= 0 && stash.sharePercent <= 100)) {
                c.Warn(key, "the share " + engine::format::Shortest(stash.sharePercent) + " is outside 0..100");
                stash.sharePercent = 0;
            }
        });
}
