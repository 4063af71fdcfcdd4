// Map checker: loads the map's stage objects ("Map/Stages") under the stage graph builder, names
// the stages after their ids, sets their flag icons and prints the balance report (environments,
// enemies, and the armour parts and rings of each equipment set against what is required).
// With --fix it writes the names and the icon flags back into the stage file. Exits 1 when the
// file's names or icon flags differ from what the builder computes (without --fix) or when an
// equipment set hands out too few or too many pieces.
//
//   map_builder [assets-folder] [--fix]

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/core/Json.h"
#include "engine/core/JsonFile.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "library/Graph.h"
#include "map/GraphBuilder.h"
#include "map/StageButton.h"

namespace fs = std::filesystem;
using RUzevivur::GraphEditor::GraphBuilder;

namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::stringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

/// The panels side by side: the environment and enemy lists, then the set table.
void Print(const std::vector<std::string>& report) {
    for (size_t i : {0u, 6u, 7u}) std::printf("%s\n", report[i].c_str());
    std::vector<std::vector<std::string>> cols;
    for (size_t i : {1u, 2u, 3u, 4u, 5u}) cols.push_back(Lines(report[i]));
    size_t rows = 0;
    for (const auto& c : cols) rows = std::max(rows, c.size());
    for (size_t r = 0; r < rows; ++r) {
        for (size_t c = 0; c < cols.size(); ++c)
            std::printf(c == 0 ? "%-12s" : "%6s", r < cols[c].size() ? cols[c][r].c_str() : "");
        std::printf("\n");
    }
    if (!report[8].empty()) std::printf("WARNINGS\n%s\n", report[8].c_str());
}

/// Writes the built names and icon flags into the stage file's objects (same order as the
/// hierarchy); returns how many values changed.
int Sync(engine::Json& doc, engine::SceneObject& root) {
    int changed = 0;
    auto set = [&](engine::Json& j, const char* key, const engine::Json& value, const engine::Json& fallback) {
        const engine::Json& current = j.contains(key) ? j[key] : fallback;
        if (current == value) return;
        j[key] = value;
        ++changed;
    };
    for (size_t c = 0; c < root.ChildCount() && c < doc["children"].size(); ++c) {
        engine::SceneObject* chapter = root.Child(c);
        engine::Json& chapterJson = doc["children"][c];
        for (size_t s = 0; s < chapter->ChildCount() && s < chapterJson["children"].size(); ++s) {
            engine::SceneObject* stage = chapter->Child(s);
            engine::Json& stageJson = chapterJson["children"][s];
            set(stageJson, "name", stage->Name(), "");
            // Every child look of the stage (and its icons) keeps the active flag the builder gave it.
            std::function<void(engine::SceneObject&, engine::Json&)> walk = [&](engine::SceneObject& o, engine::Json& j) {
                if (!j.contains("children")) return;
                for (size_t k = 0; k < o.ChildCount() && k < j["children"].size(); ++k) {
                    engine::SceneObject* child = o.Child(k);
                    engine::Json& cj = j["children"][k];
                    if (child->ActiveSelf())
                        cj.contains("active") && !cj["active"].get<bool>() ? (cj.erase("active"), ++changed) : 0;
                    else
                        set(cj, "active", false, true);
                    walk(*child, cj);
                }
            };
            walk(*stage, stageJson);
        }
    }
    return changed;
}

}  // namespace

int main(int argc, char** argv) {
    bool fix = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--fix") == 0)
            fix = true;
        else
            engine::Paths::SetAssetsRoot(argv[i]);
    }
    engine::World world;
    engine::Log::SetConsoleEnabled(false);
    int errors = 0;
    int sink = engine::Log::AddSink([&](const engine::LogEntry& e) {
        if (e.level == engine::LogLevel::Error) {
            std::fprintf(stderr, "%s\n", e.message.c_str());
            ++errors;
        }
    });

    engine::SceneObject* holder = engine::SceneObject::Create("Stages");
    auto* builder = holder->AddComponent<GraphBuilder>();
    builder->defaultName = "Combat";
    engine::SceneObject* stages = engine::Instantiate("Map/Stages", holder);
    if (!stages) {
        std::fprintf(stderr, "no stage objects at Map/Stages\n");
        return 1;
    }
    // Lays the icons out as the builder sets them (the file may hold other flags).
    GraphBuilder::SetEditing(true);
    builder->UpdateAll();
    Print(builder->Report());

    const fs::path file = engine::Paths::ResourcesRoot() / "Map" / "Stages.json";
    std::string fault;
    std::optional<engine::Json> doc = engine::ReadJsonFile(file, engine::JsonKind::Content, &fault);
    if (!doc) {
        std::fprintf(stderr, "%s\n", fault.c_str());
        return 1;
    }
    const int changed = Sync(*doc, *stages);
    int status = errors > 0 ? 1 : 0;
    if (changed > 0) {
        if (fix) {
            std::ofstream(file) << doc->dump(1) << "\n";
            std::printf("wrote %d names and icon flags into %s\n", changed, file.string().c_str());
        } else {
            std::printf("%d names or icon flags differ from the builder's (run with --fix)\n", changed);
            status = 1;
        }
    }
    for (size_t col : {3u, 5u})
        if (builder->Report()[col].find_first_of("-+") != std::string::npos) {
            std::printf("an equipment set hands out too few (-) or too many (+) pieces\n");
            status = 1;
            break;
        }
    engine::Log::RemoveSink(sink);
    return status;
}
