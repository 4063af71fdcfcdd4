#pragma once
// AudioManager: the component that brings a world's audio up, placed in the game's audio scene.
// It keeps its object across scene loads and makes the playlist controllers it names. Games ask
// it, not the audio system, whether "the audio manager exists": the audio system is always there,
// the manager only once its scene has run. A second manager removes itself.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class AudioManager : public Component {
    ENGINE_TYPE(AudioManager, Component)
public:
    std::vector<std::string> playlistControllers;
    static void Reflect(engine::TypeBuilder<AudioManager>& t);

    /// The first manager that came up; nullptr before any.
    static AudioManager* Instance() { return instance_.Get(); }
    static bool Exists() { return Instance() != nullptr; }

protected:
    void Awake() override;

private:
    static inline Ref<AudioManager> instance_;
};

}  // namespace engine
