#pragma once
// Particles: the one pool of particle effects, by id. When created it makes NbMax copies of every
// template "Particles/<id>" under its own object; a copy is free while its object is inactive
// (its ParticleSelfManager switches it off once the effect has died out, and every copy is
// switched off at each scene load). When every copy of an id is in use, one more is made, with a
// warning. Copies that destroyed themselves are dropped from the pool.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/particles/ParticleSystem.h"
#include "library/ZBBehaviour.h"
#include "ids/ParticleId.h"
#include "presentation/ParticleSelfManager.h"

namespace RUzevivur {

class Particles : public ZBBehaviour {
    ENGINE_TYPE(Particles, ZBBehaviour)
public:
    static constexpr const char* ResourcesPath = "Particles/";

    /// Plays a free copy of the effect at the world position, at its template scale, and returns
    /// its main system: nullptr for None and for an id whose template is missing (with a
    /// warning). The start delay reaches every active system of the copy; a system whose sorting
    /// layer does not begin with "particles" (every system with `overrideLayer`) takes `layer`,
    /// or "particles1" when it is empty. Without a pool in the world, one is made first.
    static engine::ParticleSystem* Play(ParticleId id, engine::Vector3 pos, float delay = 0,
                                        std::string_view layer = {}, bool overrideLayer = false);
    /// The system of the id's first copy, or nullptr.
    static engine::ParticleSystem* Get(ParticleId id);
    /// Logs every id with its number of copies (one error-level line).
    static void Log();

    /// The pool of the current world, or nullptr.
    static Particles* Instance();
    /// The copies of an id, in the order they were made (expired handles are dropped on use).
    static const std::vector<engine::Ref<ParticleSelfManager>>& Copies(ParticleId id);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    ParticleSelfManager* MakeCopy(ParticleId id);
    ParticleSelfManager* FreeCopy(ParticleId id);
    void OnSceneLoaded(const std::string& scene);

    std::map<ParticleId, std::vector<engine::Ref<ParticleSelfManager>>> particlesPool_;
    std::optional<engine::EventToken> sceneLoaded_;
};

}  // namespace RUzevivur
