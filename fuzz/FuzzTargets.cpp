/*
 * Feeds arbitrary bytes to the code that reads save slots, saved records, preferences and scene
 * documents. Each target begins by calling Env, so the shared harness and its data folder exist
 * before anything is read. The slot and preferences targets write the bytes to files in that
 * folder and let the normal loaders open them, while the other two parse the text in memory.
 * Targets lists the four functions by name.
 */
#include "FuzzTargets.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/core/JsonFile.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/storage/Preferences.h"
#include "engine/testing/Harness.h"
#include "state/SkillState.h"
#include "library/GameStats.h"
#include "state/MuseumStashState.h"
#include "persistence/SaveSystem.h"
#include "persistence/SavedGame.h"

namespace vize::fuzz {

namespace fs = std::filesystem;
using RUzevivur::SaveSystem;

namespace {

/// One headless world and data folder for the whole run; log lines are dropped as they come.
/// The world lives to the end of the program (its objects outlive the static tables a teardown
/// would need); its data folder goes when the program ends (a fuzzing run ends with exit).
fs::path dataFolder;

engine::testing::Harness& Env() {
    static engine::testing::Harness* harness = [] {
        auto* h = new engine::testing::Harness();
        engine::Log::SetConsoleEnabled(false);
        // Copied to a namespace variable because std::atexit takes a plain function, so the lambda
        // below cannot capture h.
        dataFolder = h->DataFolder();
        std::atexit([] {
            std::error_code ec;
            fs::remove_all(dataFolder, ec);
        });
        return h;
    }();
    // Runs on every call, so log entries of earlier inputs do not pile up over a long run.
    harness->Logs().Clear();
    return *harness;
}

std::string Text(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

void Put(const fs::path& file, const uint8_t* data, size_t size) {
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before a loader opens it.
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                  static_cast<std::streamsize>(size));
}

/// Slot 0's files go; the other slots stay as the first input's set-up made them (empty).
void RemoveSlot0Files() {
    std::error_code ec;
    // rfind from position 0 can match only at the start of the name, which makes it a prefix test.
    for (auto& entry : fs::directory_iterator(Env().DataFolder(), ec))
        if (entry.path().filename().string().rfind("slot0", 0) == 0) fs::remove(entry.path(), ec);
}

template <typename S>
void ParseRecordAs(const std::string& text) {
    // Only the codec's own refusal counts as a normal result; another exception type leaves the
    // target and ends a fuzzing run.
    try {
        RUzevivur::save_detail::Codec<S>::Parse(engine::Json(text));
    } catch (const RUzevivur::SaveRecordError&) {
    }
}

}  // namespace

int SlotLoad(const uint8_t* data, size_t size) {
    Env();
    RemoveSlot0Files();
    SaveSystem::ResetForTests();
    Put(SaveSystem::SlotPath(0), data, size);
    // The backup gets the same bytes, so a fallback to it cannot pick up an earlier input.
    Put(SaveSystem::SlotPath(0).string() + ".bak", data, size);
    {
        // The inner scope destroys game before the statistics and the save system are reset below.
        SavedGame game;  // sets the slots up
        SaveSystem::SlotExists(0);
        SaveSystem::LoadFromSlot<std::string>("heroName", 0);
        game.manager.Load();
    }
    RUzevivur::GameStats::ClearState();
    SaveSystem::ResetForTests();
    return 0;
}

int Record(const uint8_t* data, size_t size) {
    Env();
    std::string text = Text(data, size);
    ParseRecordAs<Merc::MercStateStru>(text);
    ParseRecordAs<Pet::PetStateStru>(text);
    ParseRecordAs<Map::StageStateStru>(text);
    ParseRecordAs<Museum::MuseumStashState>(text);
    ParseRecordAs<SkillStateStru>(text);
    ParseRecordAs<EquipmentPieceState>(text);
    ParseRecordAs<Training::MissionStateStru>(text);
    ParseRecordAs<RUzevivur::Animation::SlotState>(text);
    return 0;
}

int PreferencesFile(const uint8_t* data, size_t size) {
    fs::path file = Env().DataFolder() / "Preferences.json";
    Put(file, data, size);
    engine::Preferences::SetFilePath(file);
    engine::Preferences::HasKey("Sounds Volume");
    engine::Preferences::GetFloat("Sounds Volume", 1);
    engine::Preferences::GetInt("Screen Shake", 1);
    engine::Preferences::GetString("Keyboard Layout", "QWERTY");
    engine::Preferences::GetString("Language", "English");
    engine::Preferences::Reload();
    return 0;
}

int SceneOrTemplate(const uint8_t* data, size_t size) {
    Env();
    std::optional<engine::Json> document =
        engine::ParseJson(Text(data, size), "fuzz.json", engine::JsonKind::Content, nullptr);
    if (!document) return 0;
    for (bool isScene : {true, false}) {
        // The try block sits inside the loop, so a document refused as a scene is still checked as
        // a template.
        try {
            engine::ObjectBuilder::Validate(*document, "fuzz.json", isScene);
        } catch (const engine::ContentError&) {
        }
    }
    return 0;
}

const std::vector<Target>& Targets() {
    static const std::vector<Target> targets = {
        {"slot", SlotLoad},
        {"record", Record},
        {"preferences", PreferencesFile},
        {"scene", SceneOrTemplate},
    };
    return targets;
}

}  // namespace vize::fuzz
