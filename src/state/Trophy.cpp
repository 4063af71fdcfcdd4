/*
 * Compares totals and kill records with fixed limits and keeps each trophy as a statistic. The
 * Submit methods work out which limits are reached and pass each trophy to Unlock, the one place
 * here that writes the statistic, raises the event and calls the storefront hook. Submitting a
 * total again raises no second event, so callers can pass the current total each time.
 */
#include "state/Trophy.h"

#include <utility>

#include "ids/CatchId.h"
#include "library/GameStats.h"
#include "state/FishingData.h"
#include "state/GameStatsHelper.h"
#include "state/PetData.h"

namespace {
constexpr std::string_view LostChild = "LostChild";
}

bool Trophy::IsLostChild(TrophyId id) {
    // Searching backwards from position 0 can only match at the very start, so this is a prefix
    // test.
    return engine::Str(id).rfind(LostChild, 0) == 0;
}

std::string Trophy::ToChildGender(TrophyId id) {
    std::string name = engine::Str(id);
    if (!IsLostChild(id)) return name;
    // The digits after the prefix decide: "LostChild12" gives 12, which is even, so a boy. A name
    // with the prefix but no digits after it would make stoi throw.
    const int number = std::stoi(name.substr(LostChild.size()));
    return number % 2 == 0 ? LostChildBoy : LostChildGirl;
}

std::string Trophy::GetNameTerm(TrophyId id) {
    return "Trophy/Name/" + (IsLostChild(id) ? std::string("LostChildren") : std::string(engine::Str(id)));
}

std::string Trophy::GetDescTerm(TrophyId id) {
    return "Trophy/Description/" + (IsLostChild(id) ? std::string("LostChildren") : std::string(engine::Str(id)));
}

bool Trophy::IsUnlocked(TrophyId id) { return RUzevivur::GameStats::Get(Key(id)) != 0; }

void Trophy::Unlock(TrophyId id) {
    // Without statistics (no slot loaded yet) there is nowhere to keep a trophy.
    if (!RUzevivur::GameStats::State()) return;
    if (RUzevivur::GameStats::Get(Key(id)) == 0) {
        // Written before the event, so a listener that asks IsUnlocked already gets true.
        RUzevivur::GameStats::Set(Key(id), 1);
        firstUnlocked_->Invoke(id);
    }
    // Handed over at every unlock, also of a trophy won before: the store keeps its own record.
    if (handOver_) handOver_(id);
}

void Trophy::SubmitBoss() {
    static constexpr std::pair<NpcId, TrophyId> Bosses[] = {
        {NpcId::GoblinBoss, TrophyId::Boss1},     {NpcId::Pupsy, TrophyId::Boss2},
        {NpcId::OrcBoss, TrophyId::Boss3},        {NpcId::VizePirateBoss, TrophyId::Boss4},
        {NpcId::VizeMarisse, TrophyId::Boss5},    {NpcId::Zaze, TrophyId::Boss6}};
    for (const auto& [boss, trophy] : Bosses)
        if (GameStatsHelper::HasKilled(boss)) Unlock(trophy);
}

void Trophy::SubmitCoin(int nb) {
    // The limits are tested independently, so a jump past several still gives them all: 25 unlocks
    // Coin2, then Coin1.
    if (nb >= 30) Unlock(TrophyId::Coin3);
    if (nb >= 20) Unlock(TrophyId::Coin2);
    if (nb >= 10) Unlock(TrophyId::Coin1);
}

void Trophy::submitCount(int count, int all, TrophyId third, TrophyId second, TrophyId first) {
    if (count >= all) Unlock(third);
    if (count >= 8) Unlock(second);
    if (count >= 3) Unlock(first);
}

void Trophy::SubmitFish() {
    int kinds = 0;
    // Counts kinds, not catches: ten fish of one kind still add 1.
    for (Fishing::CatchId id : engine::EnumValues<Fishing::CatchId>())
        if (RUzevivur::GameStats::Get(Fishing::FishingHelper::CaughtKey(id)) > 0) ++kinds;
    submitCount(kinds, Fishing::FishingData::NbTotalFish(), TrophyId::Fish3, TrophyId::Fish2, TrophyId::Fish1);
}

void Trophy::SubmitPet(int nbOwned) {
    submitCount(nbOwned, Pet::PetData::NbTotalPet(), TrophyId::Pet3, TrophyId::Pet2, TrophyId::Pet1);
}

void Trophy::SubmitFriend(int nbFriend) {
    if (nbFriend >= 3) Unlock(TrophyId::Friend3);
    if (nbFriend >= 2) Unlock(TrophyId::Friend2);
    if (nbFriend >= 1) Unlock(TrophyId::Friend1);
}
