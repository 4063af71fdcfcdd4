/*
 * Looks up how a projectile kind behaves from one fixed table, keyed by kind and built the first
 * time it is asked for. Get, Has and PlaySounds all go through projectiles(), so they share that
 * table and none of them changes it. Get and PlaySounds throw for a kind without a row, so a
 * caller that is unsure asks Has first.
 */
#include "training/ProjectileData.h"

#include <stdexcept>

#include "presentation/Sfx.h"

namespace Training {

const std::map<ProjId, ProjDataStru>& ProjectileData::projectiles() {
    using Impact = RUzevivur::Projectile::Impact;
    using Anim = RUzevivur::Projectile::Animation;
    // The lambda runs once, on the first call, and the language makes other threads wait until it
    // is done. References handed out by Get stay valid until the program shuts down, because the
    // map is const from then on.
    static const std::map<ProjId, ProjDataStru> table = [] {
        std::map<ProjId, ProjDataStru> t;
        // The key is read from the entry itself, so the two cannot disagree. emplace keeps the
        // first entry: a second add of the same kind would be dropped silently.
        auto add = [&t](ProjDataStru d) { t.emplace(d.Type, std::move(d)); };
        add(ProjDataStru(ProjId::Apple, ParticleId::HitApple, 1, Impact(12, {0, 0}, 0.45f, 0.1f, 0, true),
                         Anim(false, 450, false, {0, 0, 0}))
                .AddSounds({"HitApple"}));
        add(ProjDataStru(ProjId::AppleMagic, ParticleId::HitApple, 1, Impact(12, {0, 0}, 0.45f, 0.1f, 0, true),
                         Anim(false, 400, false, {0, 0, 0}))
                .AddSounds({"HitApple"}));
        add(ProjDataStru(ProjId::AppleGolden, ParticleId::HitAppleGold, 1, Impact(12, {0, 0}, 0.45f, 0.1f, 0, true),
                         Anim(false, 300, false, {0, 0, 0}))
                .AddSounds({"HitApple"}));
        add(ProjDataStru(ProjId::Knife, ParticleId::SparksHitFast, 0.35f, Impact(32, {0, 0}, 0.45f, 0.1f, 100, true),
                         Anim(true, 0, false, {0, 0, 0}))
                .AddSounds({"HitMetal", "HitMetal2"}));
        add(ProjDataStru(ProjId::Shuriken, ParticleId::SparksHitFast, 0.35f, Impact(32, {0, 0}, 0.45f, 0.1f, 100, true),
                         Anim(false, 1200, false, {0, 0, 0}))
                .AddSounds({"HitMetal", "HitMetal2"}));
        add(ProjDataStru(ProjId::Star, ParticleId::HitStar, 1, Impact(0, {0, 0}, 0.01f, 0.01f, 0, true),
                         Anim(false, 300, false, {0, 0, 0}))
                .AddSounds({"HitApple"}));
        return t;
    }();
    return table;
}

const ProjDataStru& ProjectileData::Get(ProjId id) {
    auto it = projectiles().find(id);
    if (it == projectiles().end())
        throw std::out_of_range("ProjectileData has no entry for " + std::string(engine::Str(id)));
    return it->second;
}

bool ProjectileData::Has(ProjId id) { return projectiles().count(id) != 0; }

void ProjectileData::PlaySounds(ProjId id) {
    // Get throws here for a kind without an entry, before any sound starts; an entry with no
    // sounds plays nothing.
    for (const std::string& s : Get(id).SoundIds) Sfx::Play(s);
}

}  // namespace Training
