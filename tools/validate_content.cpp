// Content validator: reads every scene and every template and settings file under assets/ and
// checks component types, field names and shapes, and references; then every sound recipe and the
// playlists (each clip they name must have a recipe). Prints each fault with its file and object
// path; exits 1 when there is any.
//
//   validate_content [assets-folder]

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/audio/SoundLibrary.h"
#include "engine/core/Core.h"
#include "engine/core/JsonFile.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/core/FieldTraits.h"

namespace fs = std::filesystem;
using namespace engine;

int main(int argc, char** argv) {
    if (argc > 1) Paths::SetAssetsRoot(argv[1]);
    World world;
    int faults = 0, files = 0;
    Log::SetConsoleEnabled(false);
    int sink = Log::AddSink([&](const LogEntry& e) {
        if (e.level == LogLevel::Error || e.level == LogLevel::Warning) {
            std::fprintf(stderr, "%s\n", e.message.c_str());
            ++faults;
        }
    });

    auto check = [&](const fs::path& file, bool isScene) {
        ++files;
        std::string fault;
        std::optional<Json> read = ReadJsonFile(file, JsonKind::Content, &fault);
        if (!read) {
            std::fprintf(stderr, "%s\n", fault.c_str());
            ++faults;
            return;
        }
        Json doc = std::move(*read);
        try {
            if (!isScene && !ObjectBuilder::LooksLikeObjectTree(doc) && !(doc.is_object() && doc.contains("type"))) {
                // A data file of another module (layers, skeletons, particles): its loader checks it.
            } else if (!isScene && doc.is_object() && doc.contains("type")) {
                fs::path rel = fs::relative(file, Paths::ResourcesRoot());
                rel.replace_extension();
                Resources::Load(rel.generic_string());  // faults are logged as errors
            } else {
                ObjectBuilder::Validate(doc, file.string(), isScene);
            }
        } catch (const ContentError& e) {
            std::fprintf(stderr, "%s\n", e.what());
            ++faults;
        }
    };

    std::error_code ec;
    for (auto& entry : fs::recursive_directory_iterator(Paths::ScenesRoot(), ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json") check(entry.path(), true);
    for (auto& entry : fs::recursive_directory_iterator(Paths::ResourcesRoot(), ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json") check(entry.path(), false);

    Log::RemoveSink(sink);
    files += static_cast<int>(SoundLibrary::GroupNames().size() + SoundLibrary::ClipNames().size());
    for (const std::string& fault : SoundLibrary::Validate()) {
        std::fprintf(stderr, "%s\n", fault.c_str());
        ++faults;
    }
    std::printf("validate_content: %d files, %d faults\n", files, faults);
    return faults == 0 ? 0 : 1;
}
