/*
 * Plays sounds by group name and keeps the tables that turn game ids into such names. Initialize
 * has to run before the status and property tables are used, and before GroupNames if their names
 * are to be listed. The playing methods hold no state: each looks up the audio system of the
 * current world and does nothing when there is no world.
 */
#include "presentation/Sfx.h"

#include <algorithm>
#include <set>

namespace {
// Looked up on every call and not cached, so a change of world cannot leave an old pointer behind.
// A null result means silence, and callers have to test for it.
engine::AudioSystem* Audio() {
    engine::World* world = engine::World::TryCurrent();
    return world ? &world->GetSystem<engine::AudioSystem>() : nullptr;
}
}  // namespace

// Derives the status and property names from the enumerator names, so renaming an enumerator also
// renames the sound groups it asks for. The tables are cleared first, which lets a second call
// rebuild them from nothing. NpcInit, NpcDie, WeaponInit and WeaponInitCritic are not touched
// here.
void Sfx::Initialize() {
    Combat::Status.clear();
    Combat::StatusLoad.clear();
    Combat::StatusStart.clear();
    Combat::Property.clear();
    for (StatusId id : engine::EnumValues<StatusId>()) {
        const std::string name(engine::Str(id));
        // An enumerator X yields "StatusX", "StatusXLoad" and "StatusXStart", one entry in each
        // table.
        Combat::Status[id] = "Status" + name;
        Combat::StatusLoad[id] = "Status" + name + "Load";
        Combat::StatusStart[id] = "Status" + name + "Start";
    }
    for (PropId id : engine::EnumValues<PropId>()) Combat::Property[id] = "Property" + std::string(engine::Str(id));
}

engine::SoundPlayResult Sfx::Play(std::string_view id, float volumePercent, std::optional<float> pitch,
                                  float delay, std::string_view variationId) {
    // The audio manager reports a missing group itself (once per call, at info level) and plays
    // nothing; the empty name is silent.
    engine::AudioSystem* audio = Audio();
    // The empty result stands for nothing played, so callers need no check for a world of their
    // own.
    if (!audio) return {};
    return audio->Play(id, volumePercent, pitch, delay, variationId);
}

// Starts a loop and raises it from silence to full volume. A group that is already playing is left
// as it is, so repeated calls neither stack voices nor restart the fade.
void Sfx::PlayLoop(std::string_view id, float fadeInDuration) {
    engine::AudioSystem* audio = Audio();
    if (!audio || audio->IsPlaying(id)) return;
    Play(id, 1);
    // The sound is started first and its group then set to 0, so the fade always climbs from 0 to
    // 1, whatever volume the group had before.
    audio->SetGroupVolume(id, 0);
    audio->FadeGroupVolume(id, 1, fadeInDuration);
}

// Does nothing for a group that is not playing. Otherwise the group fades to 0, and the final
// true, the same argument that Fade passes as andStop, stops it at the end.
void Sfx::StopLoop(std::string_view id, float fadeOffDuration) {
    engine::AudioSystem* audio = Audio();
    if (!audio || !audio->IsPlaying(id)) return;
    audio->FadeGroupVolume(id, 0, fadeOffDuration, true);
}

void Sfx::Stop(std::string_view id) {
    if (engine::AudioSystem* audio = Audio()) audio->Stop(id);
}

// Unlike StopLoop, this does not ask whether the group is playing, and it leaves the group running
// at the new volume unless andStop is set.
void Sfx::Fade(std::string_view id, float to, float duration, bool andStop) {
    if (engine::AudioSystem* audio = Audio()) audio->FadeGroupVolume(id, to, duration, andStop);
}

// Collects the group names this code can ask for, each once: first the constants, then the tables,
// then the melee names. Tables contribute what they hold at the time of the call, so calling it
// before Initialize can miss the status and property groups.
std::vector<std::string> Sfx::GroupNames() {
    // Written out by hand, since the constants cannot be enumerated: a new one in Sfx has to be
    // added here too, or it is missing from the result unless a table happens to hold the same
    // name.
    static const char* const constants[] = {
        Sfx::Dialog::NpcStart,
        Sfx::Dialog::Shout,
        Sfx::Dialog::TypeNeutral,
        Sfx::Dialog::TypeMute,
        Sfx::Dialog::TypeLoud,
        Sfx::Dialog::TypeStrong,
        Sfx::Dialog::TypeDeclaim,
        Sfx::Fishing::BiteFail,
        Sfx::Fishing::BitePrompt,
        Sfx::Fishing::BiteReflex,
        Sfx::Fishing::BiteSuccess,
        Sfx::Fishing::CatchForcing,
        Sfx::Fishing::CatchOut,
        Sfx::Fishing::CatchSuccess,
        Sfx::Fishing::HookIn,
        Sfx::Fishing::HookOut,
        Sfx::Fishing::Load,
        Sfx::Fishing::Reel,
        Sfx::Fishing::ReelCast,
        Sfx::Fishing::ReelContinuous,
        Sfx::Fishing::RodCreak,
        Sfx::Fishing::RodWhip,
        Sfx::Fishing::RopeBreak,
        Sfx::Fishing::RopeWarning,
        Sfx::Impact::Debris,
        Sfx::Impact::Deep,
        Sfx::Impact::Forge,
        Sfx::Impact::Glass,
        Sfx::Impact::Neat,
        Sfx::Impact::Small,
        Sfx::Impact::WoodChain,
        Sfx::Impact::ShipWreck,
        Sfx::Jingle::Fail,
        Sfx::Jingle::LevelUp,
        Sfx::Jingle::Notification,
        Sfx::Jingle::MedalWon,
        Sfx::Jingle::MissionComplete,
        Sfx::Jingle::MuseumNotif,
        Sfx::Jingle::MuseumTrophy,
        Sfx::Jingle::RankUp,
        Sfx::Jingle::RankBarFull,
        Sfx::Jingle::RankUpLoad,
        Sfx::Jingle::Rewards,
        Sfx::Jingle::Shell,
        Sfx::Jingle::StatsUp,
        Sfx::Jingle::UnlockMajor,
        Sfx::Jingle::Upgrade,
        Sfx::Jingle::UpgradeAbility,
        Sfx::Jingle::UpgradeLoad,
        Sfx::Jingle::UpgradeSkill,
        Sfx::Jingle::UpgradeValueUp,
        Sfx::Resources::Buy,
        Sfx::Resources::ChestFall,
        Sfx::Resources::ChestOpen,
        Sfx::Resources::Denied,
        Sfx::Resources::ObtainBook,
        Sfx::Resources::ObtainConsumable,
        Sfx::Resources::ObtainMoney,
        Sfx::Resources::ObtainPotion,
        Sfx::Resources::ObtainXp,
        Sfx::Resources::XpCount,
        Sfx::Town::Build,
        Sfx::Town::BookClose,
        Sfx::Town::BookOpen,
        Sfx::Town::Gong,
        Sfx::Town::MushyEat,
        Sfx::Town::MushyHide,
        Sfx::Town::MushyRise,
        Sfx::Training::Block,
        Sfx::Training::HitApple,
        Sfx::Training::HitCoin,
        Sfx::Training::HitDummy,
        Sfx::Training::HitMetal,
        Sfx::Training::HitVize,
        Sfx::Training::HitTarget,
        Sfx::Training::PopCoin,
        Sfx::Training::PopDummy,
        Sfx::Training::PopStar,
        Sfx::Training::PopTarget,
        Sfx::Training::ScoreOK,
        Sfx::Training::ScoreStar,
        Sfx::Training::ScoreMiss,
        Sfx::Training::WispcraftBallRenew,
        Sfx::Training::Spinning,
        Sfx::Training::WavePupset,
        Sfx::Training::WaveShuriken,
        Sfx::UI::ButtonDown,
        Sfx::UI::ButtonEnter,
        Sfx::UI::ButtonSmallDown,
        Sfx::UI::ButtonSmallUp,
        Sfx::UI::ButtonSpecial,
        Sfx::UI::LostChildBoy,
        Sfx::UI::LostChildGirl,
        Sfx::UI::Equip,
        Sfx::UI::Swing,
        Sfx::UI::StatsCount,
        Sfx::Combat::AbilityTrigger,
        Sfx::Combat::ArrowBounce,
        Sfx::Combat::ArrowDraw,
        Sfx::Combat::ArrowHit,
        Sfx::Combat::ArrowHitCritic,
        Sfx::Combat::BowDraw,
        Sfx::Combat::BowShoot,
        Sfx::Combat::BowShootCritic,
        Sfx::Combat::Block1,
        Sfx::Combat::Block2,
        Sfx::Combat::BlockIn,
        Sfx::Combat::BlockOut,
        Sfx::Combat::Counter,
        Sfx::Combat::CrownFall,
        Sfx::Combat::CriticAlert,
        Sfx::Combat::CriticLoad,
        Sfx::Combat::CriticMiss,
        Sfx::Combat::CriticValid,
        Sfx::Combat::Dodge,
        Sfx::Combat::Flute,
        Sfx::Combat::FireballInit,
        Sfx::Combat::FireballHit,
        Sfx::Combat::FireballHitSuper,
        Sfx::Combat::FireballHitMega,
        Sfx::Combat::Melee,
        Sfx::Combat::MeleeFist,
        Sfx::Combat::PotionOpen,
        Sfx::Combat::Potion1,
        Sfx::Combat::Potion2,
        Sfx::Combat::Potion3,
        Sfx::Combat::SlamSmall,
        Sfx::Combat::SlamBig,
        Sfx::Combat::SlamShatter,
        Sfx::Combat::SpellHit,
        Sfx::Combat::SpellInit,
        Sfx::Combat::SpellShoot,
        Sfx::Combat::SpellShootSuper,
        Sfx::Combat::SpellShootMega,
        Sfx::Combat::Spin,
        Sfx::Combat::Skill,
        Sfx::Combat::SkillTrigger,
        Sfx::Combat::SwingLarge,
        Sfx::Combat::SwingShort,
        Sfx::Combat::SwingTiny,
        Sfx::Combat::TargetSwitch,
        Sfx::Combat::ThrowingHit,
        Sfx::Combat::ThunderInit,
        Sfx::Combat::ThunderHit,
        Sfx::Combat::ThunderHitSuper,
        Sfx::Combat::ThunderHitMega,
        Sfx::Combat::WitchSpell,
        Sfx::Combat::Rewards1,
        Sfx::Combat::Rewards3,
        Sfx::Combat::SkillSuper,
        Sfx::Combat::SkillMega,
        Sfx::Combat::VizeMissileInit,
        Sfx::Combat::VizeMissileShoot,
        Sfx::Combat::VizeMissileHit};
    std::vector<std::string> names;
    std::set<std::string, std::less<>> seen;
    // Skips empty names and repeats. The set only remembers what was seen, while the vector keeps
    // the order of first appearance: A, B, A gives A, B.
    auto add = [&](const std::string& n) {
        if (!n.empty() && seen.insert(n).second) names.push_back(n);
    };
    for (const char* n : constants) add(n);
    // These three tables share one type and can go through one loop; the ones below are walked
    // separately. Each table is finished before the next, so all the plain status names come
    // before the start names, and those before the load names.
    for (const auto* table : {&Combat::Status, &Combat::StatusStart, &Combat::StatusLoad})
        for (const auto& [id, n] : *table) add(n);
    for (const auto& [id, n] : Combat::Property) add(n);
    for (const auto& [id, n] : Combat::NpcInit) add(n);
    for (const auto& [id, n] : Combat::NpcDie) add(n);
    for (const auto& [part, n] : Combat::WeaponInit) add(n);
    for (const auto& [part, n] : Combat::WeaponInitCritic) add(n);
    // Melee names come from a function and not from a table, so each attack value is passed
    // through it; values that give the same name add it once.
    for (SfxAtk atk : engine::EnumValues<SfxAtk>()) add(Melee(atk));
    return names;
}
