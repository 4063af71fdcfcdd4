#pragma once
// The ids of the root installer's bindings that are asked for by id.

class InjectId {
public:
    /// The hero's one skin.
    static constexpr const char* HeroSkin = "SkinHero";
    static constexpr const char* ClickIndicator = "ClickIndicator";
};
