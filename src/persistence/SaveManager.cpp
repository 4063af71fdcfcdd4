#include "persistence/SaveManager.h"

#include <algorithm>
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

/// "entry", "entry.key" or "entry.key.field".
std::string Named(const RUzevivur::save_detail::LoadNote& note) {
    return note.id + (note.key.empty() ? "" : "." + note.key) + (note.field.empty() ? "" : "." + note.field);
}

/// What a lacking note says the slot lacks, for the warning that names its entry.
std::string Lacks(const RUzevivur::save_detail::LoadNote& note) {
    if (!note.field.empty())
        return "the field '" + note.field + "'" + (note.key.empty() ? "" : " of '" + note.key + "'");
    if (!note.key.empty()) return "the key '" + note.key + "'";
    return "its value";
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

std::vector<RUzevivur::save_detail::LoadNote> SaveManager::Stage(bool& read) {
    const int slot = SaveSystem::CurrentSlot();
    const std::vector<SaveSection*> inOrder = sections->InRecordOrder();
    SaveSystem::TakeNotes();
    // A record with an entry of the wrong shape is damaged as a whole: the slot falls back to its
    // backup (read once more), and only when nothing readable is left do the defaults come.
    bool gathered = false;
    for (bool again = true; again && !gathered;) {
        try {
            for (SaveSection* section : inOrder) section->Read(SaveReader(true));
            gathered = true;
        } catch (const std::exception& e) {
            SaveSystem::TakeNotes();  // of the record just rejected
            again = SaveSystem::RejectLoadedRecord(e.what());
            if (!again)
                engine::Log::Error("Save slot " + std::to_string(slot) + " could not be loaded (" + e.what() +
                                   "): every state starts from its defaults");
        }
    }
    read = gathered && !SaveSystem::CurrentSlotUnreadable();
    if (!gathered)
        for (SaveSection* section : inOrder) section->Read(SaveReader(false));

    const SaveChecker checker(slot);
    for (SaveSection* section : inOrder) section->Check(checker);
    std::vector<RUzevivur::save_detail::LoadNote> notes = SaveSystem::TakeNotes();
    if (!read) notes.clear();  // defaults mend nothing
    return notes;
}

bool SaveManager::Choose(bool keep) {
    using Kind = RUzevivur::save_detail::LoadNote::Kind;
    bool read = false;
    const std::vector<RUzevivur::save_detail::LoadNote> notes = Stage(read);
    // Loaded from the backup (the slot's file was unreadable) or from nothing: nothing else to try.
    if (!read || !SaveSystem::LoadedFromSlot()) return read;
    std::vector<std::string> repaired;
    bool lacking = false;
    for (const auto& note : notes) {
        if (note.kind == Kind::Repaired) repaired.push_back(Named(note));
        else lacking = true;
    }
    if (repaired.empty() && !lacking) {
        if (keep) SaveSystem::LoadWasClean();
        return true;
    }
    const bool hasBackup = SaveSystem::ReadBackupInstead();
    if (hasBackup) {
        bool backupRead = false;
        const std::vector<RUzevivur::save_detail::LoadNote> backupNotes = Stage(backupRead);
        const bool backupClean =
            backupRead && std::none_of(backupNotes.begin(), backupNotes.end(),
                                       [](const auto& n) { return n.kind == Kind::Repaired; });
        std::vector<std::string> held;  // what the slot lacks and the backup holds
        if (backupRead)
            for (const auto& note : notes)
                if (note.kind == Kind::Lacking && SaveSystem::LoadedHolds(note)) {
                    held.push_back(Named(note));
                    engine::Log::Warning("Save slot " + std::to_string(SaveSystem::CurrentSlot()) + ", entry '" +
                                         note.id + "': lacks " + Lacks(note) + ", which its backup holds");
                }
        if (backupClean && (!repaired.empty() || !held.empty())) {
            // The backup stays the one that loaded until a load of the slot needs no repair.
            if (keep) SaveSystem::KeepSlotAsDamaged(Joined(repaired.empty() ? held : repaired), true);
            return true;
        }
        SaveSystem::BackToSlot();
        Stage(read);
        if (repaired.empty() && held.empty()) {
            // Only what an older save never wrote: a clean load of that older save.
            if (keep) SaveSystem::LoadWasClean();
            return read;
        }
        if (keep) SaveSystem::KeepSlotAsDamaged(Joined(repaired.empty() ? held : repaired), true);
        return read;
    }
    if (keep && !repaired.empty()) SaveSystem::KeepSlotAsDamaged(Joined(repaired), false);
    else if (keep) SaveSystem::LoadWasClean();
    return read;
}

bool SaveManager::Load() {
    loaded = true;
    if (std::vector<std::string> unwritten = sections->Unwritten(); !unwritten.empty())
        engine::Log::Error("No save section reads " + Joined(unwritten) + ": those entries are not loaded");
    SaveSystem::ForgetLoadedRecord();
    const bool read = Choose(true);
    for (SaveSection* section : sections->InRecordOrder()) section->Commit();
    return read;
}

bool SaveManager::Preview(int slot) {
    const int current = SaveSystem::CurrentSlot();
    SaveSystem::SetCurrentSlot(slot);
    SaveSystem::ForgetLoadedRecord();
    const bool read = Choose(false);
    SaveSystem::SetCurrentSlot(current);
    SaveSystem::ForgetLoadedRecord();
    return read;
}

void SaveManager::CheckMockUpLoad() {
    if (!loaded) Load();
}

}  // namespace System
