#include "state/Trophy.h"

#include "library/GameStats.h"

namespace {
constexpr std::string_view LostChild = "LostChild";
}

bool Trophy::IsLostChild(TrophyId id) {
    return engine::Str(id).rfind(LostChild, 0) == 0;
}

std::string Trophy::ToChildGender(TrophyId id) {
    std::string name = engine::Str(id);
    if (!IsLostChild(id)) return name;
    const int number = std::stoi(name.substr(LostChild.size()));
    return number % 2 == 0 ? "LostChildBoy" : "LostChildGirl";
}

bool Trophy::IsUnlocked(TrophyId id) { return RUzevivur::GameStats::Get(Key(id)) != 0; }

void Trophy::Unlock(TrophyId id) {
    if (!IsUnlocked(id)) RUzevivur::GameStats::Set(Key(id), 1);
    if (handOver_) handOver_(id);
}
