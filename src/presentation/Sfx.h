#pragma once
// Sfx: the sound-effect facade. Every effect is a named sound group of the audio manager; the
// group-name tables and loops of the full facade come with the sound subsystem.

#include <optional>
#include <string_view>

#include "engine/audio/AudioSystem.h"

class Sfx {
public:
    /// No sound.
    static constexpr const char* None = "";

    /// Plays the group `id` at `volumePercent` of its own volume (1 = 100 %), at `pitch` (none:
    /// unchanged), after `delay` seconds, as `variationId` (empty: any). A name that is not a group
    /// is reported ("<id> sound group doesn't exists", info) and plays nothing; "" is silent.
    static engine::SoundPlayResult Play(std::string_view id, float volumePercent = 1,
                                        std::optional<float> pitch = std::nullopt, float delay = 0,
                                        std::string_view variationId = {});
};
