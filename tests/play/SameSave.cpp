// play_same_save A B: whether two save slot files hold the same record, entry by entry (the
// window's run of a recorded input against the harness's run that recorded it; see SavedRecord.h).
// Prints each entry that differs and exits with 1; 2 when a file does not read.

#include <cstdio>
#include <optional>

#include "SavedRecord.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: play_same_save <slot file> <slot file>\n");
        return 2;
    }
    const std::optional<engine::Json> a = play::ReadRecord(argv[1]), b = play::ReadRecord(argv[2]);
    for (auto [record, path] : {std::pair{&a, argv[1]}, std::pair{&b, argv[2]}})
        if (!*record) {
            std::fprintf(stderr, "%s does not hold a readable record\n", path);
            return 2;
        }
    const std::vector<play::EntryDifference> differing = play::Differences(*a, *b);
    for (const auto& d : differing)
        std::printf("%s differs:\n  in %s:%s\n  in %s:%s\n", d.key.c_str(), argv[1], d.was.c_str(), argv[2], d.is.c_str());
    std::printf("%zu of %zu entries differ\n", differing.size(), a->size());
    return differing.empty() ? 0 : 1;
}
