#pragma once
// Sound recipes: the text that describes a sound group (assets/Sounds/<Group>.sound) or a music
// clip (assets/Sounds/Music/<Clip>.sound). The synthesiser renders each variation to PCM at load;
// no recorded audio exists.
//
// One statement a line: a keyword, its arguments, then key=value options. '#' starts a comment.
// Numbers are written with '.'; times are in seconds; a pitch is in Hz or a note name (A4 = 440,
// C#5, Eb3; octaves 0 to 9).
//
//   volume <v>              the group's (or clip's) volume, default 1
//   voices <n>              most voices of the group sounding at once; the oldest stops (default 8)
//   loop                    the variations repeat until stopped (loops, ambients, music)
//   variation <name>        starts a variation; the statements below belong to it. Sounds placed
//                           before any variation line form one variation named "Default".
//   tone <wave> <pitch>[><pitch>] <length> [options]
//                           wave: sine, square, triangle or saw; a>b sweeps exponentially
//   noise <length> [options]                      white noise
//   notes <wave> <beat> <note>[:beats] ... [options]
//                           a melody, one tone per note back to back; "r" is a rest
//
// Options of tone, noise and notes (per tone for notes):
//   at=<s>          start within the variation (default 0)
//   gain=<g>        loudness before mixing (default 0.5)
//   attack=<s> decay=<s> sustain=<level> release=<s>
//                   the envelope: rise, fall to the sustain level, hold, fade out at the end
//                   (defaults 0.005, 0, 1, 0.02)
//   duty=<0..1>     the square wave's duty (default 0.5)
//   vibrato=<Hz>:<cents>
//   lowpass=<Hz>[><Hz>]   a one-pole low-pass filter, swept when given two cut-offs
//   repeat=<n> every=<s>  the statement n times, each `every` seconds after the last
//
// A variation lasts until its last sound ends. Example ("Denied"):
//   tone square 220>180 0.12 gain=0.35 duty=0.3 release=0.04
//   tone square 160 0.16 at=0.13 gain=0.35 duty=0.3 release=0.06

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Enum.h"

namespace engine {

enum class Waveform { Sine, Square, Triangle, Saw, Noise };
ENGINE_ENUM_NAMES(Waveform, Sine, Square, Triangle, Saw, Noise)

/// One sound of a variation.
struct SoundEvent {
    Waveform wave = Waveform::Sine;
    float startHz = 440, endHz = 440;
    float at = 0, length = 0;
    float gain = 0.5f;
    float attack = 0.005f, decay = 0, sustain = 1, release = 0.02f;
    float duty = 0.5f;
    float vibratoHz = 0, vibratoCents = 0;
    float lowpassStartHz = 0, lowpassEndHz = 0;  // 0: no filter
    uint32_t seed = 1;                           // of the noise
    float End() const { return at + length; }
};

struct SoundVariation {
    std::string name;
    std::vector<SoundEvent> events;
    /// Seconds until the last sound ends.
    float Length() const;
};

struct SoundRecipe {
    std::string name;
    float volume = 1;
    int voices = 8;
    bool loop = false;
    std::vector<SoundVariation> variations;

    /// The index of a variation by name, or -1.
    int FindVariation(std::string_view variation) const;
};

class SoundRecipeParser {
public:
    /// A recipe from its text, or nullopt with one line per fault ("<source>:<line>: ...").
    static std::optional<SoundRecipe> Parse(std::string_view text, std::string name, std::string_view source,
                                            std::vector<std::string>& errors);
    static std::optional<SoundRecipe> ParseFile(const std::filesystem::path& file, std::vector<std::string>& errors);
    /// The frequency of a pitch ("A4", "C#5", "Eb3", "880"), or nullopt.
    static std::optional<float> ParsePitch(std::string_view text);
};

}  // namespace engine
