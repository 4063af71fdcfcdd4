/*
 * Decides, for each town building, whether it has something to alert the player to: a line of
 * dialogue, an affordable purchase, or a waiting item or pet. The questions read the states stored
 * by Init and change none of them; one whose needed state is missing answers false. Ask looks a
 * question up by its name in the Members table, so a building can choose its alert by text.
 */
#include "state/AlertTownState.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "ids/EquipmentCategory.h"
#include "ids/ItemId.h"
#include "ids/MainStats.h"
#include "ids/NpcTownId.h"
#include "ids/ScenesId.h"
#include "library/GameStats.h"
#include "state/DialogState.h"
#include "state/EquipmentState.h"
#include "state/HomeState.h"
#include "state/ItemHelper.h"
#include "state/ItemState.h"
#include "state/MercState.h"
#include "state/Money.h"
#include "state/MoneySettings.h"
#include "state/MuseumStashState.h"
#include "state/NpcHelper.h"
#include "state/PetData.h"
#include "state/PetState.h"
#include "state/TownState.h"
#include "state/TrainingState.h"
#include "state/XPSettings.h"

namespace Town {

namespace {
// Without a dialog state nobody has a line to say, so the dialogue questions need no check of
// their own.
bool HasLine(const DialogState* d, NpcTownId npc) { return d && d->HasAnyLineToSay(npc); }
}  // namespace

// Stores pointers and references, not copies, so later answers follow the live states. The two
// settings resources are fetched from their references at each use and checked again there.
void AlertTownState::Init(DialogState& dialogState, TownState& townState, resources::Money& money,
                          engine::Ref<resources::MoneySettings> prices, Merc::MercState& mercState,
                          EquipmentState& equipmentState, Home::HomeState& homeState,
                          Training::TrainingState& trainingState, ItemState& itemState, Pet::PetState& petState,
                          Museum::MuseumStashState& stash, engine::Ref<resources::XPSettings> xpSettings) {
    dialogState_ = &dialogState;
    townState_ = &townState;
    money_ = &money;
    prices_ = prices;
    mercState_ = &mercState;
    equipmentState_ = &equipmentState;
    homeState_ = &homeState;
    trainingState_ = &trainingState;
    itemState_ = &itemState;
    petState_ = &petState;
    stash_ = &stash;
    xpSettings_ = xpSettings;
}

// The exact price is enough: 100 in hand covers a price of 100. Without a purse nothing is
// affordable.
bool AlertTownState::covers(float price) const { return money_ && money_->Value() >= price; }

bool AlertTownState::BlacksmithDialog() const { return HasLine(dialogState_.Get(), NpcTownId::Blacksmith); }
bool AlertTownState::MarketDialog() const {
    return HasLine(dialogState_.Get(), NpcTownId::Merchant1) || HasLine(dialogState_.Get(), NpcTownId::Merchant2);
}
bool AlertTownState::MuseumDialog() const { return HasLine(dialogState_.Get(), NpcTownId::Historian); }
bool AlertTownState::MuseumBook() const {
    if (!itemState_) return false;
    const std::vector<ItemId>& books = ItemHelper::Books();
    // One new item that is also a book settles the answer; other new items are ignored.
    for (ItemId id : itemState_->New())
        if (std::find(books.begin(), books.end(), id) != books.end()) return true;
    return false;
}
// The comparison is strict: five clovers give no alert, six do.
bool AlertTownState::MuseumClover() const { return itemState_ && itemState_->Get(ItemId::Clover) > 5; }
// Here the limit itself counts: five stocked are enough.
bool AlertTownState::MuseumPurse() const { return stash_ && stash_->DayStocked() >= 5; }
bool AlertTownState::MuseumVizeon() const {
    const resources::MoneySettings* prices = prices_.Get();
    // At a share of 100 the upgrade is complete, so no price is looked up.
    if (!stash_ || !prices || !money_ || stash_->SharePercent() == 100) return false;
    return money_->Value() >= prices->MuseumUpgradeShare().Get(stash_->SharePercent(), 100, 1);
}
bool AlertTownState::MuseumMushy() const { return itemState_ && itemState_->Has(ItemId::Clover); }
bool AlertTownState::TavernQuest() const { return HasLine(dialogState_.Get(), NpcTownId::Barman); }
bool AlertTownState::TrainingDialog() const { return HasLine(dialogState_.Get(), NpcTownId::Trainer); }

bool AlertTownState::BlacksmithVizeon() const {
    const resources::MoneySettings* prices = prices_.Get();
    if (!equipmentState_ || !prices) return false;
    // A complete category offers nothing, whatever its top price.
    const bool meleeLeft = !equipmentState_->HasBoughtAll(EquipmentCategory::Melee);
    const bool rangeLeft = !equipmentState_->HasBoughtAll(EquipmentCategory::Range);
    const auto next = [&](EquipmentCategory c) {
        // The next piece is the one after the last bought: after number 4, the price asked for is
        // that of number 5. It is called only for a category with something left, so no price is
        // asked for beyond a complete one.
        return prices->EquipmentPrice(c, equipmentState_->GetLastBought(c) + 1);
    };
    // An affordable melee piece is enough by itself. A ranged piece also needs the Range
    // discipline unlocked, since otherwise its price is not considered.
    if (meleeLeft && covers(next(EquipmentCategory::Melee))) return true;
    return rangeLeft && trainingState_ && trainingState_->IsUnlocked(MainStats::Range) &&
           covers(next(EquipmentCategory::Range));
}

bool AlertTownState::HomeVizeon() const {
    const resources::MoneySettings* prices = prices_.Get();
    if (!homeState_ || !prices) return false;
    const RUzevivur::Completion home = homeState_->Completion();
    // The ratio is tested first, so a finished home never reaches the price lookup.
    return home.Ratio() < 1 && covers(prices->HomeUpgrade().Get(home));
}

bool AlertTownState::MarketCoupon() const {
    // A coupon alone is not enough: there must also be a potion below its maximum, or pet food
    // below its maximum once the town state has PetsGarden.
    if (!itemState_ || itemState_->Get(ItemId::Coupon) < 1) return false;
    for (ItemId potion : {ItemId::Potion1, ItemId::Potion2, ItemId::Potion3})
        if (!itemState_->IsMaxed(potion)) return true;
    return townState_ && townState_->Get(ScenesId::PetsGarden) && !itemState_->IsMaxed(ItemId::PetFood);
}

bool AlertTownState::MarketVizeon() const {
    const resources::MoneySettings* prices = prices_.Get();
    if (!itemState_ || !prices) return false;
    const std::vector<ItemId> stock = itemState_->GetForSales();
    // Only the first item for sale is priced, so a cheaper one further down the list does not
    // raise the alert. The empty test must come first, because front() on an empty vector is
    // undefined.
    return !stock.empty() && covers(prices->MarketItemPrice(stock.front()));
}

bool AlertTownState::PetsGardenPet() const {
    if (!petState_) return false;
    // One new pet is enough, and the search stops there.
    for (const auto& [id, pet] : petState_->State())
        if (pet.IsNew()) return true;
    return false;
}

bool AlertTownState::PetsGardenPetFood() const {
    const resources::XPSettings* xp = xpSettings_.Get();
    // Needs at least six pet food and an owned pet before any level is compared.
    if (!itemState_ || !petState_ || !xp || itemState_->Get(ItemId::PetFood) < 6 || !petState_->OwnAPet()) return false;
    const float strongest = RUzevivur::GameStats::Get(GameStatsId::StrongestEnemyKilled);
    for (NpcId id : Pet::PetData::PetList) {
        // Pets are stored under the text of their id, and one without an entry is skipped.
        const Pet::PetStateStru* pet = petState_->State().Find(std::string(engine::Str(id)));
        // The pet's level, worked out from its total experience, must be strictly below the
        // strongest enemy killed. With a strongest of 12, a pet at level 11 raises the alert and
        // one at level 12 does not.
        if (pet && static_cast<float>(NpcHelper::GetPetLevel(pet->TotalXp(), xp->XpNeededCurve())) < strongest)
            return true;
    }
    return false;
}

bool AlertTownState::TavernVizeon() const {
    const resources::MoneySettings* prices = prices_.Get();
    if (!mercState_ || !prices) return false;
    const std::vector<NpcId> unlocked = mercState_->MercsUnlocked();
    // One mercenary under contract silences the alert for all of them. This loop must therefore
    // finish before the hiring loop starts: with one under contract and another rested and
    // affordable, the answer is still false.
    for (NpcId id : unlocked)
        if (mercState_->Get(id).ContractCnt() >= 1) return false;
    // A candidate must have no rest left to serve, and its own hiring price must be covered.
    for (NpcId id : unlocked)
        if (mercState_->Get(id).RestCnt() == 0 && covers(prices->GetHireMerc(id, *mercState_))) return true;
    return false;
}

bool AlertTownState::TrainingUpgradeCamp() const {
    const resources::MoneySettings* prices = prices_.Get();
    if (!trainingState_ || !prices) return false;
    const RUzevivur::Completion camp = trainingState_->CampBuiltCompletion();
    // As with the home, a completed camp is ruled out before its price is read.
    return camp.Ratio() < 1 && covers(prices->TrainingUpgrade().Get(camp));
}

bool AlertTownState::TrainingVizeon() const {
    // This alert covers both camp upgrades and new disciplines, so an affordable upgrade answers
    // at once.
    if (TrainingUpgradeCamp()) return true;
    const resources::MoneySettings* prices = prices_.Get();
    if (!trainingState_ || !prices) return false;
    const int unlocked = trainingState_->GetNbUnlocked();
    // The number already unlocked is the index of the next price: with 2 unlocked,
    // TrainingUnlock[2], the third entry, is compared. The range test comes before the access and
    // limits the index to 0 to 4, so the table needs at least five entries; from 5 unlocked on
    // there is no alert.
    return unlocked <= 4 && unlocked >= 0 && covers(prices->TrainingUnlock[static_cast<size_t>(unlocked)]);
}

const RUzevivur::NamedMembers<AlertTownState>& AlertTownState::Members() {
    using A = AlertTownState;
    // Built once, at the first call, and shared by all instances: each entry receives the object
    // as an argument instead of holding one. A new question must be added here before Ask can find
    // it by name.
    static const auto table = RUzevivur::NamedMembers<A>()
                                  .Method("BlacksmithDialog", [](A& a) { return a.BlacksmithDialog(); })
                                  .Method("MarketDialog", [](A& a) { return a.MarketDialog(); })
                                  .Method("MuseumDialog", [](A& a) { return a.MuseumDialog(); })
                                  .Method("MuseumBook", [](A& a) { return a.MuseumBook(); })
                                  .Method("MuseumClover", [](A& a) { return a.MuseumClover(); })
                                  .Method("MuseumPurse", [](A& a) { return a.MuseumPurse(); })
                                  .Method("MuseumVizeon", [](A& a) { return a.MuseumVizeon(); })
                                  .Method("MuseumMushy", [](A& a) { return a.MuseumMushy(); })
                                  .Method("TavernQuest", [](A& a) { return a.TavernQuest(); })
                                  .Method("TrainingDialog", [](A& a) { return a.TrainingDialog(); })
                                  .Method("BlacksmithVizeon", [](A& a) { return a.BlacksmithVizeon(); })
                                  .Method("HomeVizeon", [](A& a) { return a.HomeVizeon(); })
                                  .Method("MarketCoupon", [](A& a) { return a.MarketCoupon(); })
                                  .Method("MarketVizeon", [](A& a) { return a.MarketVizeon(); })
                                  .Method("PetsGardenPet", [](A& a) { return a.PetsGardenPet(); })
                                  .Method("PetsGardenPetFood", [](A& a) { return a.PetsGardenPetFood(); })
                                  .Method("TavernVizeon", [](A& a) { return a.TavernVizeon(); })
                                  .Method("TrainingVizeon", [](A& a) { return a.TrainingVizeon(); })
                                  .Method("TrainingUpgradeCamp", [](A& a) { return a.TrainingUpgradeCamp(); });
    return table;
}

// Each name is looked up at every call, and an unknown one still gets an answer, false, so a wrong
// name shows no alert.
bool AlertTownState::Ask(std::string_view name) {
    if (auto* m = Members().FindMethod(name)) {
        std::any result = (*m)(*this);
        // The pointer form of any_cast gives null for a result that is not a bool instead of
        // throwing, and null counts as false.
        const bool* b = std::any_cast<bool>(&result);
        return b && *b;
    }
    // Buildings refresh often: one line per missing name is enough.
    if (reported_.insert(std::string(name)).second) RUzevivur::ZBUtils::CallMethodNamed(*this, name);
    return false;
}

}  // namespace Town
