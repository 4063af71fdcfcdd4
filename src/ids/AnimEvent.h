/*
 * Collects the event names as compile-time C strings in a class that serves purely as a namespace.
 * Each name is written once as a constant and again in All, so a new event has to be added in both
 * places or checks that loop over All will miss it. Compare the names by content, since == on two
 * const char* compares addresses.
 */
#pragma once
// The names of the skeleton events the game binds actions to. They must match the skeleton data.

class AnimEvent {
public:
    // Deleted because everything here is static and an instance would hold nothing.
    AnimEvent() = delete;

    static constexpr const char* ActionCast = "actionCast";
    static constexpr const char* ActionHit = "actionHit";
    static constexpr const char* ActionInit = "actionInit";
    static constexpr const char* ActionShoot = "actionShoot";
    static constexpr const char* Back = "back";
    static constexpr const char* ChainOmni = "chainOmni";
    static constexpr const char* Die = "die";
    static constexpr const char* DodgeEnd = "dodgeEnd";
    static constexpr const char* Go = "go";
    static constexpr const char* FishingCanCast = "fishingCanCast";
    static constexpr const char* FishingCatchOut = "fishingCatchOut";
    static constexpr const char* FishingGrabCatch = "fishingGrabCatch";
    static constexpr const char* FishingHookInWater = "fishingHookInWater";
    // This name and ForgeInit start with a capital, unlike the other events; an exact comparison
    // depends on that case.
    static constexpr const char* Forge = "Forge";
    static constexpr const char* ForgeInit = "ForgeInit";
    static constexpr const char* SkinHideShieldFront = "skinHideShieldFront";

    /// Every name above, in order (for checks against the skeleton data).
    static constexpr const char* All[] = {ActionCast,     ActionHit,          ActionInit,       ActionShoot,
                                          Back,           ChainOmni,          Die,              DodgeEnd,
                                          Go,             FishingCanCast,     FishingCatchOut,  FishingGrabCatch,
                                          FishingHookInWater, Forge,          ForgeInit,        SkinHideShieldFront};
};
