#include "presentation/Sfx.h"

engine::SoundPlayResult Sfx::Play(std::string_view id, float volumePercent, std::optional<float> pitch,
                                  float delay, std::string_view variationId) {
    // The audio manager reports a missing group itself (once, at info level) and plays nothing.
    return engine::AudioSystem::Current().Play(id, volumePercent, pitch, delay, variationId);
}
