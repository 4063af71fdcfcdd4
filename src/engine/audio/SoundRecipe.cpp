/*
 * Parses recipe text into variations made of timed sound events, collecting every fault it meets
 * rather than stopping at the first. Parse goes line by line: Words splits the line, a LineParser
 * checks its arguments and options, and AddRepeated appends the resulting events to the current
 * variation. The LineParser remembers whether its line had a fault, and such a tone, noise or
 * notes line adds no events. Any fault makes the whole recipe nullopt, so a caller gets either a
 * complete recipe or messages.
 */
#include "engine/audio/SoundRecipe.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/core/NumberFormat.h"

namespace engine {

// Events may overlap and stand in any order, so the latest end counts, not that of the last event.
// Without events the length is 0.
float SoundVariation::Length() const {
    float end = 0;
    for (const SoundEvent& e : events) end = std::max(end, e.End());
    return end;
}

int SoundRecipe::FindVariation(std::string_view variation) const {
    for (size_t i = 0; i < variations.size(); ++i)
        if (variations[i].name == variation) return static_cast<int>(i);
    return -1;
}

// A first letter from A to G means a note, anything else a frequency in Hz. Notes become a MIDI
// number and then equal temperament around A4 = 69 = 440 Hz. Eb3 gives 4 - 1 = 3, then 12 * (3 +
// 1) + 3 = 51, which is about 155.6 Hz.
std::optional<float> SoundRecipeParser::ParsePitch(std::string_view text) {
    if (text.empty()) return std::nullopt;
    // Counted from C, where an octave begins, although the table is indexed from A. The accidental
    // is added afterwards and may cross the octave: Cb4 is 59, the same as B3.
    static constexpr int semitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    char letter = text[0];
    if (letter >= 'A' && letter <= 'G') {
        int semitone = semitones[letter - 'A'];
        size_t i = 1;
        if (i < text.size() && (text[i] == '#' || text[i] == 'b')) semitone += text[i++] == '#' ? 1 : -1;
        // Exactly one digit must remain. The length is tested first, so a bare "A" is refused
        // before text[i] would read past its end.
        if (i + 1 != text.size() || text[i] < '0' || text[i] > '9') return std::nullopt;
        int octave = text[i] - '0';
        int midi = 12 * (octave + 1) + semitone;
        return static_cast<float>(440.0 * std::pow(2.0, (midi - 69) / 12.0));
    }
    float hz;
    // Written as !(hz > 0) so that NaN is refused along with zero and negative values.
    if (!format::Parse(std::string(text), hz) || !(hz > 0) || hz > 20000) return std::nullopt;
    return hz;
}

namespace {

// Checks the arguments of one line. A fault adds a message and clears ok_ for good, so callers can
// run several checks in a row and test once at the end. It keeps only a view of the source name
// and a reference to the error list, and both must outlive it.
class LineParser {
public:
    LineParser(std::string_view source, int line, std::vector<std::string>& errors)
        : source_(source), line_(line), errors_(errors) {}

    void Fault(const std::string& message) {
        errors_.push_back(std::string(source_) + ":" + std::to_string(line_) + ": " + message);
        ok_ = false;
    }
    bool Ok() const { return ok_; }

    // Both limits are allowed values. out is written only on success, so a rejected value leaves
    // the default in place.
    bool Number(std::string_view text, const char* what, float& out, float low, float high) {
        float v;
        if (!format::Parse(std::string(text), v) || !std::isfinite(v)) {
            Fault(std::string(what) + " is not a number: '" + std::string(text) + "'");
            return false;
        }
        if (v < low || v > high) {
            Fault(std::string(what) + " " + std::string(text) + " is outside " + format::Shortest(low) + " to " +
                  format::Shortest(high));
            return false;
        }
        out = v;
        return true;
    }

    // Without an arrow both ends get the same pitch, a steady tone. Neither output changes unless
    // both halves parse.
    bool Pitch(std::string_view text, float& from, float& to) {
        size_t arrow = text.find('>');
        auto a = SoundRecipeParser::ParsePitch(text.substr(0, arrow));
        auto b = arrow == std::string_view::npos ? a : SoundRecipeParser::ParsePitch(text.substr(arrow + 1));
        if (!a || !b) {
            Fault("not a pitch: '" + std::string(text) + "' (Hz, or a note such as A4, C#5, Eb3)");
            return false;
        }
        from = *a;
        to = *b;
        return true;
    }

    bool Wave(std::string_view text, Waveform& out) {
        // Noise is left out because it has its own statement. The names are lowered before
        // comparing, so a recipe must write them in lower case.
        for (Waveform w : {Waveform::Sine, Waveform::Square, Waveform::Triangle, Waveform::Saw}) {
            std::string name = Str(w);
            std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
            if (text == name) {
                out = w;
                return true;
            }
        }
        Fault("unknown wave '" + std::string(text) + "' (sine, square, triangle, saw)");
        return false;
    }

    // repeat and every stay outside the event because AddRepeated spends them on making copies;
    // shape is the pattern for those copies.
    struct Options {
        SoundEvent shape;
        int repeat = 1;
        float every = 0;
    };

    /// Reads key=value options into an event's shape.
    bool ReadOptions(const std::vector<std::string_view>& words, size_t from, Options& o) {
        for (size_t i = from; i < words.size(); ++i) {
            std::string_view w = words[i];
            size_t eq = w.find('=');
            if (eq == std::string_view::npos) {
                Fault("expected key=value, found '" + std::string(w) + "'");
                continue;
            }
            std::string_view key = w.substr(0, eq), value = w.substr(eq + 1);
            SoundEvent& e = o.shape;
            if (key == "at") Number(value, "at", e.at, 0, 600);
            else if (key == "gain") Number(value, "gain", e.gain, 0, 4);
            else if (key == "attack") Number(value, "attack", e.attack, 0, 60);
            else if (key == "decay") Number(value, "decay", e.decay, 0, 60);
            else if (key == "sustain") Number(value, "sustain", e.sustain, 0, 1);
            else if (key == "release") Number(value, "release", e.release, 0, 60);
            else if (key == "duty") Number(value, "duty", e.duty, 0.01f, 0.99f);
            else if (key == "every") Number(value, "every", o.every, 0, 600);
            else if (key == "repeat") {
                float n;
                if (Number(value, "repeat", n, 1, 1000)) {
                    if (n != std::floor(n)) Fault("repeat is a whole number");
                    o.repeat = static_cast<int>(n);
                }
            } else if (key == "vibrato") {
                size_t colon = value.find(':');
                if (colon == std::string_view::npos) Fault("vibrato is <Hz>:<cents>");
                else if (Number(value.substr(0, colon), "vibrato rate", e.vibratoHz, 0, 50))
                    Number(value.substr(colon + 1), "vibrato depth", e.vibratoCents, 0, 1200);
            } else if (key == "lowpass") {
                size_t arrow = value.find('>');
                if (Number(value.substr(0, arrow), "lowpass", e.lowpassStartHz, 10, 22000)) {
                    // A single cut-off is copied to the end so that the filter holds still; the
                    // end would otherwise stay at its default of 0. The lower limit of 10 keeps a
                    // given cut-off apart from 0, which means no filter.
                    e.lowpassEndHz = e.lowpassStartHz;
                    if (arrow != std::string_view::npos)
                        Number(value.substr(arrow + 1), "lowpass", e.lowpassEndHz, 10, 22000);
                }
            } else {
                Fault("unknown option '" + std::string(key) + "'");
            }
        }
        return ok_;
    }

private:
    std::string_view source_;
    int line_;
    std::vector<std::string>& errors_;
    bool ok_ = true;
};

// The words are views into the line and hold only while its text does. A carriage return counts as
// white space, so lines ending in CRLF split the same way.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        size_t start = i;
        while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        if (i > start) out.push_back(line.substr(start, i - start));
    }
    return out;
}

void AddRepeated(SoundVariation& v, const std::vector<SoundEvent>& events, const LineParser::Options& o,
                 uint32_t& seed) {
    // Each event is copied before its start is moved, so shifts don't add up: at=1 repeat=3
    // every=0.5 starts at 1, 1.5 and 2. With every left at 0, all copies start together.
    for (int r = 0; r < o.repeat; ++r)
        for (SoundEvent e : events) {
            e.at += r * o.every;
            // The counter runs through the whole recipe, so each event has its own seed and the
            // same text gives the same seeds on every parse.
            e.seed = seed++;
            v.events.push_back(e);
        }
}

}  // namespace

std::optional<SoundRecipe> SoundRecipeParser::Parse(std::string_view text, std::string name, std::string_view source,
                                                    std::vector<std::string>& errors) {
    SoundRecipe recipe;
    recipe.name = std::move(name);
    // The list may already hold faults of other files, as when Validate passes one list through
    // all recipes, so success is judged by growth, not by emptiness.
    size_t errorsBefore = errors.size();
    int current = -1;  // an index: the vector grows
    uint32_t seed = 1;
    // Makes "Default" only when a sound arrives before any variation line. The reference holds
    // until the next push_back, so it is fetched anew for each statement.
    auto variation = [&]() -> SoundVariation& {
        if (current < 0) {
            recipe.variations.push_back({"Default", {}});
            current = static_cast<int>(recipe.variations.size()) - 1;
        }
        return recipe.variations[static_cast<size_t>(current)];
    };
    std::istringstream in{std::string(text)};
    std::string raw;
    for (int number = 1; std::getline(in, raw); ++number) {
        // A view into raw, as are the words cut from it; the next getline overwrites them, so
        // whatever is kept must be copied.
        std::string_view line = raw;
        if (size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        auto words = Words(line);
        if (words.empty()) continue;
        LineParser p(source, number, errors);
        std::string_view key = words[0];
        // The count includes the keyword itself: "volume <v>" needs 2 words.
        auto need = [&](size_t n, const char* usage) {
            if (words.size() >= n) return true;
            p.Fault(std::string("usage: ") + usage);
            return false;
        };
        if (key == "volume") {
            if (need(2, "volume <v>")) p.Number(words[1], "volume", recipe.volume, 0, 4);
        } else if (key == "voices") {
            float n;
            if (need(2, "voices <n>") && p.Number(words[1], "voices", n, 1, 64)) recipe.voices = static_cast<int>(n);
        } else if (key == "loop") {
            recipe.loop = true;
        } else if (key == "variation") {
            if (!need(2, "variation <name>")) continue;
            std::string vname(words[1]);
            // An implicit "Default" counts as given too. The variation is added even after the
            // fault, so the following lines have a place to go and are still checked.
            if (recipe.FindVariation(vname) >= 0) p.Fault("the variation '" + vname + "' is given twice");
            recipe.variations.push_back({vname, {}});
            current = static_cast<int>(recipe.variations.size()) - 1;
        } else if (key == "tone") {
            // A short line is left at once because the checks below index words directly.
            if (!need(4, "tone <wave> <pitch>[><pitch>] <length> [options]")) continue;
            LineParser::Options o;
            p.Wave(words[1], o.shape.wave);
            p.Pitch(words[2], o.shape.startHz, o.shape.endHz);
            p.Number(words[3], "length", o.shape.length, 0.001f, 600);
            if (p.ReadOptions(words, 4, o)) AddRepeated(variation(), {o.shape}, o, seed);
        } else if (key == "noise") {
            if (!need(2, "noise <length> [options]")) continue;
            LineParser::Options o;
            o.shape.wave = Waveform::Noise;
            p.Number(words[1], "length", o.shape.length, 0.001f, 600);
            if (p.ReadOptions(words, 2, o)) AddRepeated(variation(), {o.shape}, o, seed);
        } else if (key == "notes") {
            if (!need(4, "notes <wave> <beat> <note>[:beats] ... [options]")) continue;
            LineParser::Options o;
            float beat = 0;
            p.Wave(words[1], o.shape.wave);
            p.Number(words[2], "beat", beat, 0.001f, 10);
            // The notes run up to the first word with '='; everything from there on must be an
            // option.
            size_t first = 3, end = first;
            while (end < words.size() && words[end].find('=') == std::string_view::npos) ++end;
            // Options come before the notes because every note copies the finished shape and the
            // melody begins at its at value.
            if (!p.ReadOptions(words, end, o)) continue;
            std::vector<SoundEvent> tones;
            // With beat 0.5, "A4 r:2 C5 at=1" puts A4 at 1, moves the cursor to 1.5, rests for 2 *
            // 0.5 = 1 second and puts C5 at 2.5.
            float cursor = o.shape.at;
            for (size_t i = first; i < end; ++i) {
                std::string_view note = words[i];
                float beats = 1;
                if (size_t colon = note.find(':'); colon != std::string_view::npos) {
                    p.Number(note.substr(colon + 1), "beats", beats, 0.01f, 64);
                    note = note.substr(0, colon);
                }
                // A rest makes no event but still moves the cursor. A melody of rests alone passes
                // here and is reported below as a variation that makes no sound.
                if (note != "r") {
                    SoundEvent e = o.shape;
                    if (!p.Pitch(note, e.startHz, e.endHz)) continue;
                    e.at = cursor;
                    e.length = beats * beat;
                    tones.push_back(e);
                }
                cursor += beats * beat;
            }
            // The word count alone doesn't ensure a note, since an option can be the fourth word,
            // as in "notes sine 0.5 gain=1".
            if (first == end) p.Fault("a melody needs at least one note");
            if (p.Ok()) AddRepeated(variation(), tones, o, seed);
        } else {
            p.Fault("unknown statement '" + std::string(key) + "'");
        }
    }
    // These two faults concern the whole recipe, so they can only be judged after the last line
    // and carry no line number.
    if (recipe.variations.empty()) errors.push_back(std::string(source) + ": no sound in the recipe");
    for (const SoundVariation& v : recipe.variations)
        if (v.events.empty()) errors.push_back(std::string(source) + ": the variation '" + v.name + "' makes no sound");
    if (errors.size() != errorsBefore) return std::nullopt;
    return recipe;
}

std::optional<SoundRecipe> SoundRecipeParser::ParseFile(const std::filesystem::path& file,
                                                        std::vector<std::string>& errors) {
    // The file's stem becomes the recipe's name and its full path the source shown in messages. A
    // file that can't be opened is a fault like any other, not an exception.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        errors.push_back(file.string() + ": cannot be read");
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str(), file.stem().string(), file.string(), errors);
}

}  // namespace engine
