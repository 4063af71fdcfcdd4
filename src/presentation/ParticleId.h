/*
 * Gives each particle effect a number, from 0 for None to 98 for WaterSplashSmall, and a printable
 * name. Particles walks the values to fill its pool, skipping None, and appends the printed name
 * to "Particles/" to find the template, so Heal is looked up as "Particles/Heal". The numbers come
 * from the order of the list alone, and the assertions at the end hold five of them in place.
 */
#pragma once
// The pooled particle effects; each name is also its template's resource name under "Particles/".

#include "engine/core/Enum.h"

// No enumerator has an explicit value, so position decides the number: a name put between Angry
// and Completion would make Completion 15 instead of 14 and stop the build. Changes that move none
// of the five pinned names still compile; swapping Angry and BiteGreat, for instance, exchanges 1
// and 2 unnoticed. None stands for no effect: Play returns nullptr for it.
enum class ParticleId {
    None, Angry, BiteGreat, BiteAwesome, BlueFlame, Building, BurstHay, BuyConsumable, BuyItemUnique, BuyMerc,
    BuyTraining, BuyWeapon, CloudSmokePuff, CollectStar, Completion, CompletionSmall, Counter, Cure, Dispel,
    EnemyTargetSelect, ExplosionBlue, ExplosionBlueSmall, ExplosionBlueNova, ExplosionFireball, ExplosionFireballSuper,
    ExplosionFireballMega, ExplosionFireSmall, ExplosionFireSpiky, ExplosionFireNova, ExplosionMeteor, ExplosionWhite,
    ExplosionWhiteBig, EyeCatcher, Forge, Fountain, GroundHitRock, GroundHitRockHuge, Heal, HeartPoof1, HeartPoof2,
    HeartPoof3, Hit1, Hit2, Hit3, Hit4, Hit5Directional, HitApple, HitAppleGold, HitFire, HitRock, HitSmall, HitStar,
    LevelUpPet, LoadBlue, LoadBurn, LoadConfusion, LoadFireball, LoadMeteor, LoadPoison, LoadThunder, LoadWhite,
    MusicNote, MushyEat, MushyRewards1, MushyRewards2, MushyRewards3, PickupStar, PotionReset, RaceBeastParticle,
    RaceGreenskinParticle, RaceVizeParticle, Scream, SkillReady, SmokePuffsTiny, SparksHit, SparksHitFast,
    StatusBurnIcon, StatusConfusedIcon, StatusPoisonIcon, StatusRegenIcon, StatusShieldIcon, StatusStunIcon,
    StatusStrongIcon, StatusWeakIcon, Thunder, ThunderSuper, ThunderMega, UpgradeSkillActiveMax,
    UpgradeSkillPassiveMax, UpgradeSlot, UpgradeTraining, UnlockBuilding, Victory, WaterSkimLoop, WaterRipple,
    WaterSplash, WaterSplashDrops, WaterSplashHuge, WaterSplashSmall
};
// Repeats the enumerators in the enum's order, so a new effect goes into both lists at the same
// place. Renaming one means renaming its template as well; otherwise the pool warns at start and
// Play finds nothing to show.
ENGINE_ENUM_NAMES(ParticleId, None, Angry, BiteGreat, BiteAwesome, BlueFlame, Building, BurstHay, BuyConsumable,
                  BuyItemUnique, BuyMerc, BuyTraining, BuyWeapon, CloudSmokePuff, CollectStar, Completion,
                  CompletionSmall, Counter, Cure, Dispel, EnemyTargetSelect, ExplosionBlue, ExplosionBlueSmall,
                  ExplosionBlueNova, ExplosionFireball, ExplosionFireballSuper, ExplosionFireballMega,
                  ExplosionFireSmall, ExplosionFireSpiky, ExplosionFireNova, ExplosionMeteor, ExplosionWhite,
                  ExplosionWhiteBig, EyeCatcher, Forge, Fountain, GroundHitRock, GroundHitRockHuge, Heal, HeartPoof1,
                  HeartPoof2, HeartPoof3, Hit1, Hit2, Hit3, Hit4, Hit5Directional, HitApple, HitAppleGold, HitFire,
                  HitRock, HitSmall, HitStar, LevelUpPet, LoadBlue, LoadBurn, LoadConfusion, LoadFireball, LoadMeteor,
                  LoadPoison, LoadThunder, LoadWhite, MusicNote, MushyEat, MushyRewards1, MushyRewards2, MushyRewards3,
                  PickupStar, PotionReset, RaceBeastParticle, RaceGreenskinParticle, RaceVizeParticle, Scream,
                  SkillReady, SmokePuffsTiny, SparksHit, SparksHitFast, StatusBurnIcon, StatusConfusedIcon,
                  StatusPoisonIcon, StatusRegenIcon, StatusShieldIcon, StatusStunIcon, StatusStrongIcon,
                  StatusWeakIcon, Thunder, ThunderSuper, ThunderMega, UpgradeSkillActiveMax, UpgradeSkillPassiveMax,
                  UpgradeSlot, UpgradeTraining, UnlockBuilding, Victory, WaterSkimLoop, WaterRipple, WaterSplash,
                  WaterSplashDrops, WaterSplashHuge, WaterSplashSmall)

static_assert(static_cast<int>(ParticleId::Completion) == 14 && static_cast<int>(ParticleId::ExplosionWhite) == 30 &&
              static_cast<int>(ParticleId::EyeCatcher) == 32 && static_cast<int>(ParticleId::UpgradeTraining) == 90 &&
              static_cast<int>(ParticleId::WaterSplashSmall) == 98);
