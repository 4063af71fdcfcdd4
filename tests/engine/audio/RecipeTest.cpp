// The recipe text, the synthesiser and the resampler.
#include <gtest/gtest.h>

#include <cmath>

#include "AudioTestSupport.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/audio/SoundRecipe.h"
#include "engine/audio/Synth.h"

using namespace engine;

namespace {

// Parses a recipe that must have no faults. The message with errors.front() is built only when the
// check fails, so an empty list is not read. If parsing gives nothing, an empty recipe is returned
// and the caller's own checks fail instead of dereferencing an empty optional.
SoundRecipe ParseOk(std::string_view text) {
    std::vector<std::string> errors;
    auto r = SoundRecipeParser::Parse(text, "Test", "Test.sound", errors);
    EXPECT_TRUE(errors.empty()) << errors.front();
    return r.value_or(SoundRecipe{});
}

TEST(RecipeTest, ReadsEveryStatement) {
    SoundRecipe r = ParseOk(R"(
        # a comment line
        volume 0.8
        voices 3
        loop
        tone saw 880>440 0.2 gain=0.3 attack=0.01 decay=0.05 sustain=0.5 release=0.1   # trailing comment
        variation Chirps
        noise 0.05 at=0.1 lowpass=4000>200
        tone square A4 0.1 duty=0.25 vibrato=6:30 repeat=3 every=0.2
        variation Tune
        notes triangle 0.125 C4 r E4:2 Bb3 at=0.5 gain=0.2
    )");
    EXPECT_EQ(r.volume, 0.8f);
    EXPECT_EQ(r.voices, 3);
    EXPECT_TRUE(r.loop);
    ASSERT_EQ(r.variations.size(), 3u);
    EXPECT_EQ(r.variations[0].name, "Default");  // sounds before any variation line
    EXPECT_EQ(r.FindVariation("Tune"), 2);
    // Variation names match by case, and -1 means not found.
    EXPECT_EQ(r.FindVariation("tune"), -1);

    // With at(0) a missing event throws and fails the test, where [0] would read past the end.
    const SoundEvent& saw = r.variations[0].events.at(0);
    EXPECT_EQ(saw.wave, Waveform::Saw);
    EXPECT_EQ(saw.startHz, 880.f);
    EXPECT_EQ(saw.endHz, 440.f);
    EXPECT_EQ(saw.sustain, 0.5f);

    const auto& chirps = r.variations[1].events;
    ASSERT_EQ(chirps.size(), 4u);  // the noise, then the tone three times
    EXPECT_EQ(chirps[0].wave, Waveform::Noise);
    EXPECT_EQ(chirps[0].lowpassEndHz, 200.f);
    // The repeats start 0.2 s apart, at 0, 0.2 and 0.4.
    EXPECT_FLOAT_EQ(chirps[3].at, 0.4f);
    EXPECT_EQ(chirps[3].vibratoCents, 30.f);
    EXPECT_NE(chirps[0].seed, chirps[1].seed);
    // The length is the latest end of any event: the last tone runs from 0.4 to 0.5, well after
    // the noise ends at 0.15.
    EXPECT_FLOAT_EQ(r.variations[1].Length(), 0.5f);

    // A beat is 0.125 s and the tune starts at 0.5. C4 fills 0.5 to 0.625, the rest runs to 0.75,
    // E4:2 takes two beats to 1.0, and Bb3 ends at 1.125.
    const auto& tune = r.variations[2].events;  // the rest takes a beat and makes no tone
    ASSERT_EQ(tune.size(), 3u);
    EXPECT_FLOAT_EQ(tune[0].at, 0.5f);
    EXPECT_FLOAT_EQ(tune[1].at, 0.75f);
    EXPECT_FLOAT_EQ(tune[1].length, 0.25f);
    EXPECT_FLOAT_EQ(tune[2].at, 1.0f);
    EXPECT_EQ(tune[2].gain, 0.2f);
    EXPECT_FLOAT_EQ(r.variations[2].Length(), 1.125f);
}

// Notes follow equal temperament from A4 = 440 Hz: C4 lies nine semitones below, 440 * 2^(-9/12) =
// 261.63. A bare number is taken as hertz. Zero can mark the refused texts because "0" is itself
// refused.
TEST(RecipeTest, NotesAndNumbersBecomeFrequencies) {
    struct Case {
        const char* text;
        float hz;  // 0: not a pitch
    } cases[] = {{"A4", 440}, {"A5", 880}, {"C4", 261.6256f}, {"C#5", 554.3653f}, {"Eb3", 155.5635f},
                 {"B0", 30.86771f}, {"1234.5", 1234.5f}, {"H4", 0}, {"A", 0}, {"A10", 0}, {"-3", 0},
                 {"0", 0}, {"99999", 0}, {"", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto hz = SoundRecipeParser::ParsePitch(c.text);
        if (c.hz == 0) {
            EXPECT_FALSE(hz);
        } else {
            ASSERT_TRUE(hz);
            EXPECT_NEAR(*hz, c.hz, 0.01f);
        }
    }
}

TEST(RecipeTest, ReportsEachFaultWithItsLine) {
    struct Case {
        const char* text;
        const char* where;
    } cases[] = {
        {"tone sine 440", "Bad.sound:1: usage: tone"},
        {"\ntone hum 440 1", "Bad.sound:2: unknown wave 'hum'"},
        {"tone sine X9 1", ":1: not a pitch: 'X9'"},
        {"tone sine 440 1 gain=loud", ":1: gain is not a number"},
        {"tone sine 440 1 colour=red", ":1: unknown option 'colour'"},
        {"tone sine 440 -1", ":1: length -1 is outside"},
        {"noise 1 repeat=2.5", ":1: repeat is a whole number"},
        {"notes sine 0.1 gain=1", ":1: a melody needs at least one note"},
        {"notes sine 0.1", ":1: usage: notes"},
        {"notes sine 0.1 C4 D9:x", ":1: beats is not a number"},
        {"sparkle 3", ":1: unknown statement 'sparkle'"},
        {"variation A\ntone sine 440 1\nvariation A\ntone sine 440 1", ":3: the variation 'A' is given twice"},
        {"variation Empty\nvariation Full\ntone sine 440 1", "the variation 'Empty' makes no sound"},
        {"volume 1", "no sound in the recipe"},
        {"tone sine 440 1 gain=1,5", ":1: gain is not a number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<std::string> errors;
        EXPECT_FALSE(SoundRecipeParser::Parse(c.text, "Bad", "Bad.sound", errors));
        // The loop and errors.front() below need at least one entry. A failure here leaves the
        // whole test, so the later cases do not run.
        ASSERT_FALSE(errors.empty());
        // One text may give several errors, so the expected fragment may be in any of them.
        bool found = false;
        for (auto& e : errors) found |= e.find(c.where) != std::string::npos;
        EXPECT_TRUE(found) << errors.front();
    }
}

TEST(SynthTest, RendersTheRecipesLengthWithItsEnvelope) {
    SoundRecipe r = ParseOk("tone sine 441 0.5 attack=0.1 release=0.1 gain=0.5\ntone sine 441 0.1 at=0.6");
    const SoundVariation& v = r.variations[0];
    // The second tone starts at 0.6 and lasts 0.1, which gives 0.7 s * 44100 frames per second =
    // 30870.
    EXPECT_EQ(Synth::Frames(v), 30870u);  // 0.7 s
    Pcm pcm = Synth::Render(v);
    ASSERT_EQ(pcm.Frames(), 30870u);
    // Loudest absolute sample from `from` up to, but not including, `to`, both in seconds.
    auto peak = [&](double from, double to) {
        float p = 0;
        for (size_t i = size_t(from * Synth::SampleRate); i < size_t(to * Synth::SampleRate); ++i)
            p = std::max(p, std::abs(pcm.samples[i]));
        return p;
    };
    // A straight 0.1 s attack to 0.5 would have reached 0.05 after 0.01 s, just under the bound.
    EXPECT_LT(peak(0, 0.01), 0.06f);     // rising
    EXPECT_NEAR(peak(0.2, 0.3), 0.5f, 0.01f);  // held at the gain
    // The release ends with the tone at 0.5 s, so with 5 ms left a straight ramp would be down to
    // 0.025.
    EXPECT_LT(peak(0.495, 0.5), 0.03f);  // faded out
    EXPECT_EQ(peak(0.51, 0.59), 0.f);    // the gap
    EXPECT_GT(peak(0.62, 0.68), 0.4f);

    // The same recipe renders the same samples (noise included).
    SoundRecipe n = ParseOk("noise 0.1 lowpass=2000");
    EXPECT_EQ(Synth::Render(n.variations[0]).samples, Synth::Render(n.variations[0]).samples);
}

TEST(SynthTest, ResamplingChangesPitchAndLength) {
    // Without attack and release the square keeps its full level from end to end, so no faded part
    // blurs the sign changes counted below.
    SoundRecipe r = ParseOk("tone square 441 1.0 attack=0 release=0");
    Pcm pcm = Synth::Render(r.variations[0]);
    // Counts sign changes, two for each cycle: about 882 for one second at 441 Hz.
    auto crossings = [](const Pcm& p) {
        int n = 0;
        for (size_t i = 1; i < p.Frames(); ++i) n += (p.samples[i - 1] < 0) != (p.samples[i] < 0);
        return n;
    };
    // Steps are hundredths of the original pitch, so 100 leaves a sound as it is and 400 is the
    // highest. NaN becomes 100.
    EXPECT_EQ(Synth::PitchSteps(0.7f), 70);
    EXPECT_EQ(Synth::PitchSteps(1.25f), 125);
    EXPECT_EQ(Synth::PitchSteps(0.704f), 70);  // rounded to 0.01
    EXPECT_EQ(Synth::PitchSteps(0.706f), 71);
    EXPECT_EQ(Synth::PitchSteps(100.f), 400);  // clamped
    EXPECT_EQ(Synth::PitchSteps(std::nanf("")), 100);

    // Pitch 0.7 stretches one second to 1 / 0.7, about 1.43 s.
    Pcm low = Synth::Resample(pcm, Synth::PitchSteps(0.7f));
    EXPECT_EQ(low.Frames(), Synth::ResampledFrames(pcm.Frames(), Synth::PitchSteps(0.7f)));
    EXPECT_NEAR(low.Seconds(), 1.0 / 0.7, 1.0 / Synth::SampleRate);
    Pcm high = Synth::Resample(pcm, Synth::PitchSteps(2.f));
    EXPECT_EQ(high.Frames(), pcm.Frames() / 2);
    // The same number of cycles in a shorter or longer time: the pitch moved.
    EXPECT_NEAR(crossings(low), crossings(pcm), 2);
    EXPECT_NEAR(crossings(high), crossings(pcm), 2);
}

// No TestAssets here, so this reads the assets root the test program starts with. Each error
// becomes a failure of its own, so one run lists them all.
TEST(SoundAssetsTest, EveryShippedRecipeAndPlaylistReads) {
    std::vector<std::string> errors = SoundLibrary::Validate();
    for (const std::string& e : errors) ADD_FAILURE() << e;
    auto groups = SoundLibrary::GroupNames();
    for (const char* needed : {"ButtonDownBase", "ButtonEnterBase", "Denied"})
        EXPECT_NE(std::find(groups.begin(), groups.end(), needed), groups.end()) << needed;
}

TEST(SoundAssetsTest, ValidateReportsBrokenRecipesAndUnknownClips) {
    // Switches to the test recipes for this test only; the destructor puts the earlier root back.
    audiotest::TestAssets assets;
    std::vector<std::string> errors = SoundLibrary::Validate();
    auto mentions = [&](const char* text) {
        return std::any_of(errors.begin(), errors.end(), [&](auto& e) { return e.find(text) != std::string::npos; });
    };
    EXPECT_TRUE(mentions("Broken.sound:1:"));
    EXPECT_TRUE(mentions("'Unwritten'"));
    // The exact count also catches faults reported twice or raised against sound recipes.
    EXPECT_EQ(errors.size(), 3u);  // the broken line, its empty recipe, the unknown clip
}

}  // namespace
