#pragma once
// The static item tables: the consumables, the market's selling order and the maximum counts.

#include <array>

#include "ids/ItemId.h"
#include "library/Couple.h"

class ItemData {
public:
    static constexpr std::array<ItemId, 6> Consumables{ItemId::Clover,  ItemId::Coupon,  ItemId::PetFood,
                                                       ItemId::Potion1, ItemId::Potion2, ItemId::Potion3};
    // The first rod is on the first shelf: the market opens with the first fishing spot.
    static constexpr std::array<ItemId, 35> MarketList{ItemId::Flute,
                                                       ItemId::Rod1,
                                                       ItemId::BookPet1,
                                                       ItemId::BookMusicMoskitoBlue,
                                                       ItemId::BookMusicMoleBrown,
                                                       ItemId::RingBLeather,
                                                       ItemId::BookFish1,
                                                       ItemId::RingBBasic,
                                                       ItemId::BookMusicFoxHill,
                                                       ItemId::BookMusicStumpy,
                                                       ItemId::BookDayCycle,
                                                       ItemId::RingBChitin,
                                                       ItemId::LuckyClover1,
                                                       ItemId::BookRing1,
                                                       ItemId::RingBIron,
                                                       ItemId::Rod2,
                                                       ItemId::RingBBronze,
                                                       ItemId::BookMusicBatBlack,
                                                       ItemId::BookEconomy,
                                                       ItemId::LuckyClover2,
                                                       ItemId::RingBRedPlate,
                                                       ItemId::BookCombat2,
                                                       ItemId::BookRing2,
                                                       ItemId::BookMusicMushroom,
                                                       ItemId::RingBMageBlue,
                                                       ItemId::RingBPirate,
                                                       ItemId::RingBBone,
                                                       ItemId::BookMusicTurtle,
                                                       ItemId::BookMusicCrabRed,
                                                       ItemId::LuckyClover3,
                                                       ItemId::Rod3,
                                                       ItemId::RingBMageDark,
                                                       ItemId::RingBAntic,
                                                       ItemId::RingBBlack,
                                                       ItemId::BookRing3};

    static constexpr float PotionHealRatio() { return 0.5f; }
    static constexpr int PotionStrengthDuration = 5;
    static constexpr int PotionInstantActionResfresh = 1;

    /// 99 for clovers, coupons and pet food, 3 for each potion, 1 for every unique item.
    static int GetMaxQuantity(ItemId id);
    /// The item's place in the market list counted from 1 (0 when it is not sold there) out of
    /// the list's count less one.
    static RUzevivur::Completion GetRankInList(ItemId id);
};
