#pragma once
// What the game reads from disk, one entry point per kind of file, for fuzzing: whatever the
// bytes, a target returns normally (no crash, hang, leak or undefined behaviour). The libFuzzer
// programs (the `fuzz` preset) and the test suite's replay and mutation runs share them.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace vize::fuzz {

/// The bytes as save slot 0 (and its backup): decrypted, parsed and merged into every state.
int SlotLoad(const uint8_t* data, size_t size);
/// The text as the record value of each saved record class.
int Record(const uint8_t* data, size_t size);
/// The bytes as the stored preferences file, read through the game's settings.
int PreferencesFile(const uint8_t* data, size_t size);
/// The bytes as a scene file and as a template, checked and built as the content validator does.
int SceneOrTemplate(const uint8_t* data, size_t size);

struct Target {
    const char* name;  // also the corpus folder's name
    int (*run)(const uint8_t*, size_t);
};
const std::vector<Target>& Targets();

}  // namespace vize::fuzz
