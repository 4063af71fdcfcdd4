// The fuzz targets in the normal test run: every crasher ever found and every seed must go
// through its reader cleanly, and so must a short, seeded (repeatable) run of mutations of the
// seeds. The sanitizers turn any fault into a failing test.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "FuzzTargets.h"

namespace fs = std::filesystem;
using vize::fuzz::Target;

namespace {

using Bytes = std::vector<uint8_t>;

std::vector<Bytes> FilesOf(const fs::path& folder) {
    std::vector<fs::path> paths;
    std::error_code ec;
    for (auto& entry : fs::directory_iterator(folder, ec))
        if (entry.is_regular_file()) paths.push_back(entry.path());
    std::sort(paths.begin(), paths.end());
    std::vector<Bytes> out;
    for (const fs::path& p : paths) {
        std::ifstream in(p, std::ios::binary);
        out.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return out;
}

void Feed(const Target& t, const Bytes& input) { t.run(input.data(), input.size()); }

/// A few of the edits a fuzzer makes: flipped bits, bytes changed, cut, repeated or inserted,
/// and JSON's own characters dropped in, which reach deep into the readers quickly.
Bytes Mutate(Bytes b, std::mt19937& rng) {
    static const char tokens[] = "{}[]\":,-.0123456789eE\\ntfu";
    auto pick = [&](size_t n) { return n ? std::uniform_int_distribution<size_t>(0, n - 1)(rng) : 0; };
    for (int edits = 1 + static_cast<int>(pick(4)); edits-- > 0;) {
        switch (pick(6)) {
            case 0:
                if (!b.empty()) b[pick(b.size())] ^= static_cast<uint8_t>(1u << pick(8));
                break;
            case 1:
                if (!b.empty()) b[pick(b.size())] = static_cast<uint8_t>(tokens[pick(sizeof tokens - 1)]);
                break;
            case 2:
                if (!b.empty()) b.resize(pick(b.size()));
                break;
            case 3: {  // a slice repeated in place
                if (b.empty()) break;
                size_t from = pick(b.size()), len = std::min<size_t>(1 + pick(64), b.size() - from);
                Bytes slice(b.begin() + static_cast<long>(from), b.begin() + static_cast<long>(from + len));
                for (size_t n = 1 + pick(8); n-- > 0;)
                    b.insert(b.begin() + static_cast<long>(from), slice.begin(), slice.end());
                break;
            }
            case 4:
                b.insert(b.begin() + static_cast<long>(pick(b.size() + 1)),
                         static_cast<uint8_t>(tokens[pick(sizeof tokens - 1)]));
                break;
            default:
                b.insert(b.begin() + static_cast<long>(pick(b.size() + 1)), static_cast<uint8_t>(pick(256)));
                break;
        }
    }
    return b;
}

class FuzzTargets : public ::testing::TestWithParam<Target> {};

TEST_P(FuzzTargets, EveryCrasherAndSeedReadsCleanly) {
    const Target& t = GetParam();
    std::vector<Bytes> seeds = FilesOf(fs::path(FUZZ_CORPUS) / t.name);
    EXPECT_FALSE(seeds.empty()) << "no seed corpus for " << t.name;
    for (const Bytes& input : FilesOf(fs::path(FUZZ_CRASHERS) / t.name)) Feed(t, input);
    for (const Bytes& input : seeds) Feed(t, input);
    Feed(t, {});
}

TEST_P(FuzzTargets, ASeededMutationRunReadsCleanly) {
    const Target& t = GetParam();
    std::vector<Bytes> seeds = FilesOf(fs::path(FUZZ_CORPUS) / t.name);
    ASSERT_FALSE(seeds.empty());
    std::mt19937 rng(20261227u + static_cast<unsigned>(std::string(t.name).size()));
    // Sized for a few seconds per target under the sanitizers (a damaged slot or preferences
    // file is copied aside with a synced write); the same inputs every run.
    const std::string name = t.name;
    const int runs = name == "slot" ? 150 : name == "preferences" ? 300 : 5000;
    for (int i = 0; i < runs; ++i) {
        const Bytes& seed = seeds[std::uniform_int_distribution<size_t>(0, seeds.size() - 1)(rng)];
        Feed(t, Mutate(seed, rng));
    }
}

INSTANTIATE_TEST_SUITE_P(Readers, FuzzTargets, ::testing::ValuesIn(vize::fuzz::Targets()),
                         [](const ::testing::TestParamInfo<Target>& target) { return std::string(target.param.name); });

}  // namespace
