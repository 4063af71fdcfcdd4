/*
 * Builds the lists of animation names from the constants in the header. The fixed lists are
 * function-local statics, filled on the first call and returned by reference from then on, so
 * callers share one copy that lasts for the program. The two WithAll functions depend on their
 * argument and return a fresh vector each time. Numbered and Directions do the joining for names
 * that differ only in their ending.
 */
#include "presentation/AnimId.h"

#include "state/SetPart.h"

namespace {
// Both ends are included: base "fishingCast" with 1 and 3 gives fishingCast1, fishingCast2 and
// fishingCast3. If from is above to, the list is empty.
std::vector<std::string> Numbered(const std::string& base, int from, int to) {
    std::vector<std::string> names;
    for (int i = from; i <= to; ++i) names.push_back(base + std::to_string(i));
    return names;
}
std::vector<std::string> Directions(const std::string& base) {
    return {base + "Down", base + "Front", base + "Up"};
}
}  // namespace

// Entries repeat on purpose of the sequence, so order and duplicates matter. Normal has 6 steps,
// Super 8 and Mega 12; a tier outside these three has no entry.
const std::map<SkillEvolution, std::vector<std::string>>& AnimId::OmnivizeAnimOrder() {
    static const std::map<SkillEvolution, std::vector<std::string>> order = [] {
        const std::string mag = OMag, bow = OBow, mel = OMel;
        const std::string m1 = mel + "1", m2 = mel + "2", m3 = mel + "3";
        return std::map<SkillEvolution, std::vector<std::string>>{
            {SkillEvolution::Normal, {mag, m1, m3, m2, m1, bow}},
            {SkillEvolution::Super, {mag, m1, m3, m2, m1, m3, m2, bow}},
            {SkillEvolution::Mega, {mag, bow, m1, m3, m2, m1, mag, m2, m3, m1, m2, bow}},
        };
    }();
    return order;
}

// Each value equals the number of melee steps per magic step in OmnivizeAnimOrder: 4/1 for Normal,
// 6/1 for Super and 8/2 for Mega. Compare the two tables when a chain changes.
const std::map<SkillEvolution, int>& AnimId::OmnivizeDmgMod() {
    static const std::map<SkillEvolution, int> mod{
        {SkillEvolution::Normal, 4}, {SkillEvolution::Super, 6}, {SkillEvolution::Mega, 4}};
    return mod;
}

const std::vector<std::string>& AnimId::AllBlock() {
    static const std::vector<std::string> v{Block, BlockIdle};
    return v;
}

const std::vector<std::string>& AnimId::AllAtkCast() {
    static const std::vector<std::string> v{AtkCast, AtkCastSuper, AtkCastMega};
    return v;
}

const std::vector<std::string>& AnimId::AllAtkOmni() {
    static const std::vector<std::string> v = [] {
        std::vector<std::string> names = Numbered(OMel, 1, 3);
        names.push_back(OMag);
        names.push_back(OBow);
        return names;
    }();
    return v;
}

const std::vector<std::string>& AnimId::AllDodge() {
    static const std::vector<std::string> v{DodgeBack, DodgeDown, DodgeFront, DodgeUp};
    return v;
}

const std::vector<std::string>& AnimId::AllFishingThrow() {
    static const std::vector<std::string> v = Numbered(FishingCast, 1, 3);
    return v;
}

const std::vector<std::string>& AnimId::AllTrainAtkCast() {
    static const std::vector<std::string> v = Numbered(TrainAtkCast, 1, 2);
    return v;
}

const std::vector<std::string>& AnimId::AllTrainAtkMelee() {
    static const std::vector<std::string> v = [] {
        std::vector<std::string> names = Numbered(TrainAtkMelee, 1, 5);
        // The temporary vector lives until the loop ends, so its strings can be moved out instead
        // of copied.
        for (std::string& n : Numbered(TrainAtkParry, 1, 5)) names.push_back(std::move(n));
        return names;
    }();
    return v;
}

const std::vector<std::string>& AnimId::AllAtkAgility() {
    static const std::vector<std::string> v = Directions(AtkAgility);
    return v;
}

const std::vector<std::string>& AnimId::AllLoadAgility() {
    static const std::vector<std::string> v = Directions(AtkLoad);
    return v;
}

std::vector<std::string> AnimId::WithAllPhase(const std::string& anim) {
    return {anim, anim + Phase1, anim + Phase2};
}

std::vector<std::string> AnimId::WithAllMelee(const std::string& anim) {
    std::vector<std::string> names;
    // The order and number of names follow SetPart::MeleeParts, so a part added there lengthens
    // this list too.
    for (const std::string& part : SetPart::MeleeParts) names.push_back(anim + "_" + part);
    names.push_back(anim + Default);
    return names;
}
