/*
 * Gives code one place to take animation names from, so that the literal text is not repeated at
 * each use. Some constants are complete names, while others are pieces that functions here extend
 * with a number, a direction or a suffix. The functions named All return shared fixed lists, and
 * those named WithAll expand a name given by the caller. AnimHelper::TrySuffix also uses Default,
 * as its second choice before the bare name.
 */
#pragma once
// The names of the animations the game plays, the suffixes of their variants, and the fixed
// lists the figures set mixes and cut restrictions with. They must match the skeleton data.

#include <map>
#include <string>
#include <vector>

#include "ids/SkillEvolution.h"

// The constants are plain character pointers: two of them cannot be joined with +, so one side has
// to be a std::string first. Comparing two of them with == compares addresses, not text.
class AnimId {
public:
    // There is nothing to instantiate, since all members are static.
    AnimId() = delete;

    // The three suffixes carry their own underscore and are appended directly, as in "attackMelee"
    // + Default giving "attackMelee_Default". A melee part or the suffix passed to TrySuffix comes
    // without one.
    static constexpr const char* Default = "_Default";
    static constexpr const char* Phase1 = "_Phase1";
    static constexpr const char* Phase2 = "_Phase2";
    static constexpr const char* ArmorDisplay = "armorDisplay";
    // A base as far as AllAtkAgility is concerned: it adds a direction, giving attackAgilityDown,
    // attackAgilityFront and attackAgilityUp.
    static constexpr const char* AtkAgility = "attackAgility";
    static constexpr const char* AtkBow = "attackBow";
    static constexpr const char* AtkBowCrit = "attackBowCritic";
    static constexpr const char* AtkBowCritTriple = "attackBowCriticTriple";
    static constexpr const char* AtkBowStatus = "attackBowStatus";
    static constexpr const char* AtkCast = "attackCast";
    static constexpr const char* AtkCastSuper = "attackCastSuper";
    static constexpr const char* AtkCastMega = "attackCastMega";
    // AllLoadAgility adds the same three directions to this text. LoadArrow below is a separate
    // name, the bare "load".
    static constexpr const char* AtkLoad = "attackLoad";
    static constexpr const char* AtkMelee = "attackMelee";
    static constexpr const char* AtkMeleeAlt = "attackMeleeAlt";
    static constexpr const char* AtkMeleeCrit = "attackMeleeCritic";
    static constexpr const char* AtkMeleeCritAlt = "attackMeleeCriticAlt";
    static constexpr const char* AtkMeleeQuick = "attackMeleeQuick";
    static constexpr const char* AtkMeleeSpe = "attackMeleeSpecial";
    static constexpr const char* AtkMeleeStatus = "attackMeleeStatus";
    // These three have the same text as OMag, OMel and OBow at the end of the constants, and the
    // lists are built from those short ones. A changed name has to be changed in both places.
    static constexpr const char* AtkOmnivizeMagic = "attackOmnivizeMagic";
    static constexpr const char* AtkOmnivizeMelee = "attackOmnivizeMelee";
    static constexpr const char* AtkOmnivizeBow = "attackOmnivizeBow";
    static constexpr const char* AtkSelf = "attackSelf";
    static constexpr const char* AtkShieldBash = "attackShieldBash";
    static constexpr const char* AtkThrow = "attackThrow";
    static constexpr const char* AtkThrowStatus = "attackThrowStatus";
    static constexpr const char* AtkThrowShowcase = "attackThrowShowcase";
    // AllBlock covers this and BlockIdle only; BlockDeflect and Block360 are not in it.
    static constexpr const char* Block = "block";
    static constexpr const char* BlockDeflect = "blockDeflect";
    static constexpr const char* BlockIdle = "blockIdle";
    static constexpr const char* Block360 = "block360";
    static constexpr const char* Cast = "cast";
    static constexpr const char* Deny = "deny";
    static constexpr const char* Die = "die";
    // AllDodge holds the four directional names that follow, not this plain one.
    static constexpr const char* Dodge = "dodge";
    static constexpr const char* DodgeFront = "dodgeFront";
    static constexpr const char* DodgeUp = "dodgeUp";
    static constexpr const char* DodgeBack = "dodgeBack";
    static constexpr const char* DodgeDown = "dodgeDown";
    static constexpr const char* Drink = "drink";
    static constexpr const char* Forge = "forge";
    static constexpr const char* GetBlock = "getBlock";
    static constexpr const char* GetHit = "getHit";
    static constexpr const char* GetHitAir = "getHitAir";
    static constexpr const char* GetHitWeak = "getHitWeak";
    static constexpr const char* Greet = "greet";
    static constexpr const char* Idle = "idle";
    static constexpr const char* Idle3D = "idle3D";
    static constexpr const char* IdleFight = "idleFight";
    static constexpr const char* IdleStun = "idleStun";
    static constexpr const char* Jump = "jump";
    static constexpr const char* LoadArrow = "load";
    static constexpr const char* FishingBite = "fishingBite";
    static constexpr const char* FishingIdleOn = "fishingIdleOn";
    static constexpr const char* FishingIdleOff = "fishingIdleOff";
    static constexpr const char* FishingLoad = "fishingLoad";
    static constexpr const char* FishingOut = "fishingOut";
    static constexpr const char* FishingOutCatch = "fishingOutCatch";
    static constexpr const char* FishingOutLose = "fishingOutLose";
    static constexpr const char* FishingReel = "fishingReel";
    static constexpr const char* FishingReelStruggle = "fishingReelStruggle";
    static constexpr const char* FishingStruggle = "fishingStruggle";
    // AllFishingThrow extends this with 1 to 3 and does not include the unnumbered name.
    static constexpr const char* FishingCast = "fishingCast";
    static constexpr const char* PlayFlute = "playFlute";
    static constexpr const char* Roll = "roll";
    static constexpr const char* Shoot = "shoot";
    static constexpr const char* Special = "special";
    static constexpr const char* Talk = "talk";
    // The lists number these three bases: cast runs from 1 to 2, melee and parry from 1 to 5 each.
    // Another numbered variant in the skeleton data is left out until the range in the matching
    // function is widened.
    static constexpr const char* TrainAtkCast = "trainAttackCast";
    static constexpr const char* TrainAtkMelee = "trainAttackMelee";
    static constexpr const char* TrainAtkParry = "trainAttackParry";
    static constexpr const char* TrainCastDown = "trainCastDown";
    static constexpr const char* TrainCastIdle = "trainCastIdle";
    static constexpr const char* TrainCastUp = "trainCastUp";
    static constexpr const char* Walk = "walk";
    static constexpr const char* OBow = "attackOmnivizeBow";
    static constexpr const char* OMag = "attackOmnivizeMagic";
    // The chain and AllAtkOmni use this with 1, 2 or 3 appended, whereas OBow and OMag go in
    // unchanged.
    static constexpr const char* OMel = "attackOmnivizeMelee";

    /// The last skill's chain of attacks by tier.
    static const std::map<SkillEvolution, std::vector<std::string>>& OmnivizeAnimOrder();
    /// The power modifier of that chain's magic and bow hits, by tier.
    static const std::map<SkillEvolution, int>& OmnivizeDmgMod();
    // The references from these functions stay valid for the whole run; copy a list before
    // changing it.
    static const std::vector<std::string>& AllBlock();
    static const std::vector<std::string>& AllAtkCast();
    // Five distinct names, the three melee ones first; OmnivizeAnimOrder is the one that gives the
    // playing order with repeats.
    static const std::vector<std::string>& AllAtkOmni();
    static const std::vector<std::string>& AllDodge();
    static const std::vector<std::string>& AllFishingThrow();
    static const std::vector<std::string>& AllTrainAtkCast();
    // Ten names: the five melee ones, then the five parries.
    static const std::vector<std::string>& AllTrainAtkMelee();
    static const std::vector<std::string>& AllAtkAgility();
    static const std::vector<std::string>& AllLoadAgility();

    /// {anim, anim + "_Phase1", anim + "_Phase2"}.
    static std::vector<std::string> WithAllPhase(const std::string& anim);
    /// anim + "_" + each melee part in order, then anim + "_Default" (7 names).
    static std::vector<std::string> WithAllMelee(const std::string& anim);
};
