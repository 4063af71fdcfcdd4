#pragma once
// Sfx: the sound-effect facade. Every effect is a named sound group of the audio manager; the
// nested classes hold the group names the game plays, and Combat's tables the names chosen by
// status, property, creature and weapon. The one instance is bound to the container's start-up
// interface, so Initialize fills the status and property tables once per run.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ids/PropId.h"
#include "ids/StatusId.h"
#include "ids/LootType.h"
#include "ids/NpcId.h"
#include "engine/audio/AudioSystem.h"
#include "engine/di/DiContainer.h"
#include "state/EquipmentIds.h"
#include "ids/ItemId.h"
#include "ids/SfxAtk.h"

class Sfx : public engine::Initializable {
public:
    /// No sound.
    static constexpr const char* None = "";
    /// The group of a melee attack kind: "Melee" + its name.
    static std::string Melee(SfxAtk atk) { return std::string("Melee") + std::string(engine::Str(atk)); }

    class Dialog {
    public:
        static constexpr const char* NpcStart = "DialogNpcStart";
        static constexpr const char* Shout = "DialogShout";
        static constexpr const char* TypeNeutral = "DialogTypeNeutral";
        static constexpr const char* TypeMute = "DialogTypeMute";
        static constexpr const char* TypeLoud = "DialogTypeLoud";
        static constexpr const char* TypeStrong = "DialogTypeStrong";
        static constexpr const char* TypeDeclaim = "DialogTypeDeclaim";
    };
    class Fishing {
    public:
        static constexpr const char* BiteFail = "BiteFail";
        static constexpr const char* BitePrompt = "BitePrompt";
        static constexpr const char* BiteReflex = "BiteReflex";
        static constexpr const char* BiteSuccess = "BiteSuccess";
        static constexpr const char* CatchForcing = "CatchForcing";
        static constexpr const char* CatchOut = "CatchOut";
        static constexpr const char* CatchSuccess = "CatchSuccess";
        static constexpr const char* HookIn = "HookIn";
        static constexpr const char* HookOut = "HookOut";
        static constexpr const char* Load = "Load";
        static constexpr const char* Reel = "Reel";
        static constexpr const char* ReelCast = "ReelCast";
        static constexpr const char* ReelContinuous = "ReelContinuous";
        static constexpr const char* RodCreak = "RodCreak";
        static constexpr const char* RodWhip = "RodWhip";
        static constexpr const char* RopeBreak = "RopeBreak";
        static constexpr const char* RopeWarning = "RopeWarning";
    };
    class Impact {
    public:
        static constexpr const char* Debris = "ImpactDebris";
        static constexpr const char* Deep = "ImpactDeep";
        static constexpr const char* Forge = "ImpactForge";
        static constexpr const char* Glass = "ImpactGlass";
        static constexpr const char* Neat = "ImpactNeat";
        static constexpr const char* Small = "ImpactSmall";
        static constexpr const char* WoodChain = "ImpactWoodChain";
        static constexpr const char* ShipWreck = "ShipWreck";
    };
    class Jingle {
    public:
        static constexpr const char* Fail = "Fail";
        static constexpr const char* LevelUp = "LevelUp";
        static constexpr const char* Notification = "Notification";
        static constexpr const char* MedalWon = "MedalWon";
        static constexpr const char* MissionComplete = "MissionComplete";
        static constexpr const char* MuseumNotif = "MuseumNotif";
        static constexpr const char* MuseumTrophy = "MuseumTrophy";
        static constexpr const char* RankUp = "RankUp";
        static constexpr const char* RankBarFull = "RankBarFull";
        static constexpr const char* RankUpLoad = "RankUpLoad";
        static constexpr const char* Rewards = "Rewards";
        static constexpr const char* Shell = "Shell";
        static constexpr const char* StatsUp = "StatsUp";
        static constexpr const char* UnlockMajor = "UnlockMajor";
        static constexpr const char* Upgrade = "Upgrade";
        static constexpr const char* UpgradeAbility = "UpgradeAbility";
        static constexpr const char* UpgradeLoad = "UpgradeLoad";
        static constexpr const char* UpgradeSkill = "UpgradeSkill";
        static constexpr const char* UpgradeValueUp = "UpgradeValueUp";
    };
    class Resources {
    public:
        static constexpr const char* Buy = "Buy";
        static constexpr const char* ChestFall = "ChestFall";
        static constexpr const char* ChestOpen = "ChestOpen";
        static constexpr const char* Denied = "Denied";
        static constexpr const char* ObtainBook = "ObtainBook";
        static constexpr const char* ObtainConsumable = "ObtainConsumable";
        static constexpr const char* ObtainMoney = "ObtainMoney";
        static constexpr const char* ObtainPotion = "ObtainPotion";
        static constexpr const char* ObtainXp = "ObtainXp";
        static constexpr const char* XpCount = "xpCount";
    };
    class Town {
    public:
        static constexpr const char* Build = "Build";
        static constexpr const char* BookClose = "BookClose";
        static constexpr const char* BookOpen = "BookOpen";
        static constexpr const char* Gong = "Gong";
        static constexpr const char* MushyEat = "MushyEat";
        static constexpr const char* MushyHide = "MushyHide";
        static constexpr const char* MushyRise = "MushyRise";
    };
    class Training {
    public:
        static constexpr const char* Block = "Block";
        static constexpr const char* HitApple = "HitApple";
        static constexpr const char* HitCoin = "HitCoin";
        static constexpr const char* HitDummy = "HitDummy";
        static constexpr const char* HitMetal = "HitMetal";
        static constexpr const char* HitVize = "HitVize";
        static constexpr const char* HitTarget = "HitTarget";
        static constexpr const char* PopCoin = "PopCoin";
        static constexpr const char* PopDummy = "PopDummy";
        static constexpr const char* PopStar = "PopStar";
        static constexpr const char* PopTarget = "PopTarget";
        static constexpr const char* ScoreOK = "ScoreOK";
        static constexpr const char* ScoreStar = "ScoreStar";
        static constexpr const char* ScoreMiss = "ScoreMiss";
        static constexpr const char* WispcraftBallRenew = "WispcraftBallRenew";
        static constexpr const char* Spinning = "Spinning";
        static constexpr const char* WavePupset = "WavePupset";
        static constexpr const char* WaveShuriken = "WaveShuriken";
    };
    class UI {
    public:
        static constexpr const char* ButtonDown = "ButtonDown";
        static constexpr const char* ButtonEnter = "ButtonEnter";
        static constexpr const char* ButtonSmallDown = "ButtonSmallDown";
        static constexpr const char* ButtonSmallUp = "ButtonSmallUp";
        static constexpr const char* ButtonSpecial = "ButtonSpecial";
        static constexpr const char* LostChildBoy = "LostChildBoy";
        static constexpr const char* LostChildGirl = "LostChildGirl";
        static constexpr const char* Equip = "Equip";
        static constexpr const char* Swing = "Swing";
        static constexpr const char* StatsCount = "StatsCount";
    };
    class Combat {
    public:
        static constexpr const char* AbilityTrigger = "AbilityTrigger";
        static constexpr const char* ArrowBounce = "ArrowBounce";
        static constexpr const char* ArrowDraw = "ArrowDraw";
        static constexpr const char* ArrowHit = "ArrowHit";
        static constexpr const char* ArrowHitCritic = "ArrowHitCritic";
        static constexpr const char* BowDraw = "BowDraw";
        static constexpr const char* BowShoot = "BowShoot";
        static constexpr const char* BowShootCritic = "BowShootCritic";
        static constexpr const char* Block1 = "Block1";
        static constexpr const char* Block2 = "Block2";
        static constexpr const char* BlockIn = "BlockIn";
        static constexpr const char* BlockOut = "BlockOut";
        static constexpr const char* Counter = "Counter";
        static constexpr const char* CrownFall = "CrownFall";
        static constexpr const char* CriticAlert = "CriticAlert";
        static constexpr const char* CriticLoad = "CriticLoad";
        static constexpr const char* CriticMiss = "CriticMiss";
        static constexpr const char* CriticValid = "CriticValid";
        static constexpr const char* Dodge = "Dodge";
        static constexpr const char* Flute = "Flute";
        static constexpr const char* FireballInit = "FireballInit";
        static constexpr const char* FireballHit = "FireballHit";
        static constexpr const char* FireballHitSuper = "FireballHitSuper";
        static constexpr const char* FireballHitMega = "FireballHitMega";
        static constexpr const char* Melee = "Melee";
        static constexpr const char* MeleeFist = "MeleeFist";
        static constexpr const char* PotionOpen = "PotionOpen";
        static constexpr const char* Potion1 = "Potion1";
        static constexpr const char* Potion2 = "Potion2";
        static constexpr const char* Potion3 = "Potion3";
        static constexpr const char* SlamSmall = "SlamSmall";
        static constexpr const char* SlamBig = "SlamBig";
        static constexpr const char* SlamShatter = "SlamShatter";
        static constexpr const char* SpellHit = "SpellHit";
        static constexpr const char* SpellInit = "SpellInit";
        static constexpr const char* SpellShoot = "SpellShoot";
        static constexpr const char* SpellShootSuper = "SpellShootSuper";
        static constexpr const char* SpellShootMega = "SpellShootMega";
        static constexpr const char* Spin = "Spin";
        static constexpr const char* Skill = "Skill";
        static constexpr const char* SkillTrigger = "SkillTrigger";
        static constexpr const char* SwingLarge = "SwingLarge";
        static constexpr const char* SwingShort = "SwingShort";
        static constexpr const char* SwingTiny = "SwingTiny";
        static constexpr const char* TargetSwitch = "TargetSwitch";
        static constexpr const char* ThrowingHit = "ThrowingHit";
        static constexpr const char* ThunderInit = "ThunderInit";
        static constexpr const char* ThunderHit = "ThunderHit";
        static constexpr const char* ThunderHitSuper = "ThunderHitSuper";
        static constexpr const char* ThunderHitMega = "ThunderHitMega";
        static constexpr const char* WitchSpell = "WitchSpell";
        // Taming rewards and the super and mega skill casts.
        static constexpr const char* Rewards1 = "Rewards1";
        static constexpr const char* Rewards3 = "Rewards3";
        static constexpr const char* SkillSuper = "SkillSuper";
        static constexpr const char* SkillMega = "SkillMega";
        static constexpr const char* VizeMissileInit = "FireballInit";
        static constexpr const char* VizeMissileShoot = "SpellShoot";
        static constexpr const char* VizeMissileHit = "FireballHit";
        /// Filled by Sfx::Initialize: "Status" + name, + "Start", + "Load"; "Property" + name.
        static inline std::map<StatusId, std::string> Status;
        static inline std::map<StatusId, std::string> StatusStart;
        static inline std::map<StatusId, std::string> StatusLoad;
        static inline std::map<PropId, std::string> Property;
        static inline const std::map<NpcId, std::string> NpcInit{{NpcId::BatBlack, "BatScream"}};
        static inline const std::map<NpcId, std::string> NpcDie{{NpcId::BatBlack, "BatDie"}};
        /// By melee weapon part: the swing at the start of a melee action ("" plays nothing).
        static inline const std::map<std::string, std::string, std::less<>> WeaponInit{
            {"Sword", "SwingShort"}, {"Blunt", "SwingShort"}, {"Spear", "SwingShort"},
            {"Daggers", "SwingTiny"}, {"Great", "SwingLarge"}, {"Staff", "SwingShort"}};
        /// The same for a critical melee action.
        static inline const std::map<std::string, std::string, std::less<>> WeaponInitCritic{
            {"Sword", ""}, {"Blunt", ""}, {"Spear", "Spin"}, {"Daggers", "Spin"}, {"Great", ""}, {"Staff", ""}};
    };

    /// Fills the status and property tables (again from empty when called twice).
    void Initialize() override;

    /// Plays the group `id` at `volumePercent` of its own volume (1 = 100 %), at `pitch` (none:
    /// unchanged), after `delay` seconds, as `variationId` (empty: any). A name that is not a group
    /// is reported ("<id> sound group doesn't exists", info) and plays nothing; "" is silent.
    static engine::SoundPlayResult Play(std::string_view id, float volumePercent = 1,
                                        std::optional<float> pitch = std::nullopt, float delay = 0,
                                        std::string_view variationId = {});
    /// Unless it already plays: at full volume, its group volume faded from 0 to 1.
    static void PlayLoop(std::string_view id, float fadeInDuration);
    /// When it plays: its group volume faded to 0, then stopped.
    static void StopLoop(std::string_view id, float fadeOffDuration);
    /// Every voice of the group, at once.
    static void Stop(std::string_view id);
    static void Fade(std::string_view id, float to, float duration, bool andStop);

    // What the hero obtains (SfxLoot.cpp): a ring item plays "EquipRing", a potion "ObtainPotion",
    // a book "ObtainBook", any other item "ObtainConsumable"; a bow or throwing piece plays "Equip"
    // + its part, any other piece "Equip" + its category; money "ObtainMoney", experience "ObtainXp".
    static std::string ItemSound(ItemId itemId);
    static std::string EquipSound(const EquipmentIds& ids);
    static std::string LootSound(resources::LootType type, ItemId itemId, const EquipmentIds& ids);
    static void PlayItem(ItemId itemId) { Play(ItemSound(itemId)); }
    static void PlayEquip(const EquipmentIds& ids) { Play(EquipSound(ids)); }
    static void PlayLoot(resources::LootType type, ItemId itemId, const EquipmentIds& ids) {
        Play(LootSound(type, itemId, ids));
    }

    /// Every group name the facade can play: the constants, the tables (after Initialize's
    /// filling) and the melee kinds, each once, in that order.
    static std::vector<std::string> GroupNames();
};
