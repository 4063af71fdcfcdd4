#include "persistence/SaveManager.h"

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "library/ActiveScene.h"
#include "library/BuildSettings.h"
#include "persistence/SaveId.h"
#include "persistence/SaveSection.h"
#include "persistence/SaveSystem.h"

namespace System {

using RUzevivur::SaveSystem;

namespace {

/// The build's version, first in every record; never read back by a load.
class VersionSection final : public EntrySection {
public:
    explicit VersionSection(std::shared_ptr<SaveSections> sections) : EntrySection(std::move(sections)) {
        Add(SaveEntry<float>(SaveId::version, [] { return BuildSettings::Version(); },
                             [] { return BuildSettings::Version(); }, [](float) {}));
    }
    void Read(const SaveReader&) override {}
    void Commit() override {}
};

std::string Joined(const std::vector<std::string>& keys) {
    std::string text;
    for (const std::string& key : keys) text += (text.empty() ? "'" : ", '") + key + "'";
    return text;
}

}  // namespace

SaveManager::SaveManager(std::shared_ptr<SaveSections> sections_, engine::Ref<ISavePopup> saveAlert_)
    : sections(std::move(sections_)), version(std::make_unique<VersionSection>(sections)), saveAlert(saveAlert_) {
    version->Initialize();
    SaveSystem::Setup(NbSlot, true);
}

SaveManager::SaveManager(std::shared_ptr<SaveSections> sections_, std::shared_ptr<SavedStates> states_,
                         engine::Ref<ISavePopup> saveAlert_)
    : SaveManager(std::move(sections_), saveAlert_) {
    states = std::move(states_);
}

SaveManager::~SaveManager() = default;

bool SaveManager::Save() {
    if (sections->HoldSaves() || TryActiveSceneId() == ScenesId::MainTitle) return false;
    if (!loaded) {
        // The states hold no slot's values yet: writing them would replace the slot's save with
        // empty tables, and the next load would bring back defaults in place of the progress.
        engine::Log::Error("Save before any load of a slot in this run: slot " +
                           std::to_string(SaveSystem::CurrentSlot()) + " keeps its save");
        return false;
    }
    if (std::vector<std::string> unwritten = sections->Unwritten(); !unwritten.empty()) {
        // A record without them would bring their states back on defaults at the next load.
        engine::Log::Error("No save section writes " + Joined(unwritten) + ": slot " +
                           std::to_string(SaveSystem::CurrentSlot()) + " keeps its save");
        return false;
    }

    sections->Write();

    if (!SaveSystem::Push(-1)) {
        engine::Log::Error("The game could not be saved in slot " +
                           std::to_string(SaveSystem::CurrentSlot()));
        return false;
    }
    if (ISavePopup* alert = saveAlert.Get()) alert->Appear();
    OnGameSaved.Invoke();
    return true;
}

bool SaveManager::Load() {
    loaded = true;
    const int slot = SaveSystem::CurrentSlot();
    const std::vector<SaveSection*> inOrder = sections->InRecordOrder();
    if (std::vector<std::string> unwritten = sections->Unwritten(); !unwritten.empty())
        engine::Log::Error("No save section reads " + Joined(unwritten) + ": those entries are not loaded");

    // A record with an entry of the wrong shape is damaged as a whole: the slot falls back to its
    // backup (read once more), and only when nothing readable is left do the defaults come.
    bool gathered = false;
    for (bool again = true; again && !gathered;) {
        try {
            for (SaveSection* section : inOrder) section->Read(SaveReader(true));
            gathered = true;
        } catch (const std::exception& e) {
            again = SaveSystem::RejectLoadedRecord(e.what());
            if (!again)
                engine::Log::Error("Save slot " + std::to_string(slot) + " could not be loaded (" + e.what() +
                                   "): every state starts from its defaults");
        }
    }
    const bool read = gathered && !SaveSystem::CurrentSlotUnreadable();
    if (!gathered)
        for (SaveSection* section : inOrder) section->Read(SaveReader(false));

    const SaveChecker checker(slot);
    for (SaveSection* section : inOrder) section->Check(checker);
    for (SaveSection* section : inOrder) section->Commit();
    return read;
}

void SaveManager::CheckMockUpLoad() {
    if (!loaded) Load();
}

}  // namespace System
