/*
 * Fills a hero figure's animation wrapper with cut restrictions and blend durations, written as
 * two flat tables. HeroBase calls SetAnimCut and then SetAnimMix when its wrapper is first set up.
 * Names that vary by melee weapon are expanded through each, and the other families come from
 * AnimId lists. In the mix table broad rows come before the narrower ones that refine them, so the
 * order of rows is part of the data.
 */
#include "presentation/HeroHelper.h"

#include "presentation/AnimId.h"
#include "library/ZBAnimation.h"

namespace Hero {



std::vector<std::string> HeroHelper::each(const std::string& anim) { return AnimId::WithAllMelee(anim); }

// These calls add entries instead of replacing them, so running this twice on one wrapper would
// add them again; HeroBase guards against that with its animSet_ flag.
void HeroHelper::SetAnimCut(RUzevivur::ZBAnimation& a) {
    a.AddMultipleCutRestriction(0.7f, each("block"));
    a.AddCutRestriction("blockDeflect", 1);
    a.AddMultipleCutRestriction(0.65f, AnimId::AllDodge());
    a.AddCutRestriction("getBlock", 1);
    a.AddCutRestriction("getHit", 1);
    a.AddCutRestriction("attackSelf", 1);
    a.AddCutRestriction("getHitWeak", 1);
    a.AddCutRestriction("trainCastDown", 0.5f);
    a.AddMultipleCutRestriction(0.2f, AnimId::AllTrainAtkMelee());
}

void HeroHelper::SetAnimMix(RUzevivur::ZBAnimation& a) {
    const auto idleFight = each("idleFight");
    const auto blockIdle = each("blockIdle");
    // Binding to a const reference works whether the list is returned by reference or by value,
    // since a returned temporary then lives to the end of the method.
    const auto& dodge = AnimId::AllDodge();
    const auto& trainMelee = AnimId::AllTrainAtkMelee();
    a.SetMixAllToMany(0.09f, idleFight, -1);
    a.SetMixAllToMany(0, each("block"), -1);
    a.SetMixAllTo(0, "blockDeflect", 0);
    a.SetMixAllToMany(0.07f, blockIdle, -1);
    a.SetMixManyToMany(0, blockIdle, dodge, 0.1f);
    a.SetMixManyToMany(0, idleFight, dodge, 0.1f);
    a.SetMixOneToMany(0, "idle", trainMelee, -1);
    // Overwrites the 0.09 set above for every animation going to a fight idle: from "idle" the
    // blend takes 0.5.
    a.SetMixOneToMany(0.5f, "idle", idleFight, 0.5f);
    a.SetMixAllTo(0.02f, "getBlock", -1);
    a.SetMixAllTo(0.03f, "getHit", -1);
    a.SetMixAllTo(0.03f, "getHitWeak", -1);
    a.SetMix(0, "getHit", "block360", 0);
    a.SetMix(0, "getHitWeak", "block360", 0);
    a.SetMixGroup(0.05f, trainMelee);
    a.SetMixManyToMany(0, idleFight, trainMelee, -1);
    a.SetMixOneToMany(0, "getHit", trainMelee, -1);
    a.SetMixOneToMany(0, "getHitWeak", trainMelee, -1);
    a.SetMixGroup(0.08f, dodge);
    a.SetMixOneToMany(0.05f, "getHit", dodge, 0.1f);
    a.SetMixOneToMany(0.05f, "getHitWeak", dodge, 0.1f);
    a.SetMixAllToMany(0, AnimId::AllTrainAtkCast(), -1);
    a.SetMixGroup(0.35f, {"trainCastDown", "trainCastUp", "trainCastIdle"});
    a.SetMixAllToMany(0, AnimId::AllAtkCast(), -1);
    a.SetMixAllToMany(0, each("attackMelee"), -1);
    a.SetMixAllToMany(0, each("attackMeleeAlt"), -1);
    a.SetMixAllToMany(0, each("attackMeleeCritic"), -1);
    a.SetMixAllToMany(0, AnimId::AllAtkOmni(), -1);
    // Another exception to the general 0.09 into a fight idle, this time 0.05 for the throw
    // showcase that HeroDisplay plays.
    a.SetMixOneToMany(0.05f, "attackThrowShowcase", idleFight, 0.05f);
    a.SetMix(0.05f, "attackThrowShowcase", "attackBow", 0.05f);
    // Has to stay below the row that gives every animation a mix of 0 into "attackMeleeAlt". Moved
    // above it, this row and the next would lose their 0.1 and the counter from a block would
    // start without a blend.
    a.SetMixManyToMany(0.1f, each("block"), each("attackMeleeAlt"), -1);
    a.SetMixManyToMany(0.1f, blockIdle, each("attackMeleeAlt"), -1);
    a.SetMix(0.15f, "walk", "fishingIdleOff", -1);
    a.SetMix(0, "fishingIdleOff", "fishingLoad", -1);
    a.SetMixOneToMany(0, "fishingIdleOn", AnimId::AllFishingThrow(), 0);
    a.SetMix(0.2f, "fishingReel", "fishingIdleOn", 0.2f);
    a.SetMix(0.25f, "fishingStruggle", "fishingReelStruggle", 0.25f);
    a.SetMixAllTo(0.05f, "playFlute", -1);
}

}  // namespace Hero
