/*
 * Lets the first manager's object outlive its scene, destroys any later one, and makes the
 * playlist controllers listed in its field.
 */
#include "engine/audio/AudioManager.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Reflect.h"
#include "engine/core/SceneObject.h"

ENGINE_REGISTER(engine::AudioManager)

void engine::AudioManager::Reflect(engine::TypeBuilder<engine::AudioManager>& t) {
    t.Field("playlistControllers", &AudioManager::playlistControllers);
}

namespace engine {

void AudioManager::Awake() {
    Component::Awake();
    if (instance_) {
        World::Current().Destroy(&Owner());
        return;
    }
    instance_ = this;
    World::Current().MarkPersistent(Owner());
    AudioSystem& audio = AudioSystem::Current();
    // A controller that already exists is returned instead of made again, so a repeated name is
    // harmless.
    for (const std::string& name : playlistControllers) audio.GetPlaylistController(name);
}

}  // namespace engine
