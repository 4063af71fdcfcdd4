/*
 * Keeps track of the current HeroState and answers stat lookups by name. The hero's name sits in a
 * function-local static, so it is set on first use and outlives each instance.
 */
#include "hero/HeroState.h"

namespace {
HeroState* instance = nullptr;
std::string& NameStore() {
    static std::string name = HeroState::DefaultName();
    return name;
}
}  // namespace

HeroState::HeroState() {
    instance = this;
}
HeroState::~HeroState() {
    // A newer instance may have taken the pointer, so only its owner clears it.
    if (instance == this) instance = nullptr;
}

HeroState* HeroState::Instance() {
    return instance;
}

const std::string& HeroState::Name() {
    return NameStore();
}
void HeroState::SetName(std::string name) {
    NameStore() = std::move(name);
}

engine::OrderedMap<std::string, float> HeroState::DefaultStats() {
    return {{"Melee", 5.f}, {"Range", 25.f}, {"Magic", 25.f}, {"Defense", 0.f}, {"Agility", 0.f}};
}

float HeroState::GetStats(MainStats id) const {
    if (id == MainStats::None) return 0;
    return stats_.At(engine::Str(id));
}
