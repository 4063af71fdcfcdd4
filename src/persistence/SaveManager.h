#pragma once
// SaveManager: saves the whole game state into the current slot, entry by entry in the record's
// fixed order, and loads it back onto every state's defaults. One lives for the whole run; its
// construction prepares the four slots, kept encrypted, with slot 0 selected.
//
// The states are not its business: each saved state owns a save section (SaveSection.h) in the
// run's SaveSections, and the manager only walks them. It writes the version entry itself.
//
// A load is all or nothing: every section reads and checks its entries into staged values before
// any state changes. A record that cannot be read leaves every state on its defaults (logged); a
// saved value that would break the game later (a number that names nothing, a negative count, a
// level out of its range, a map location that names no stage) falls back to its default with a
// warning.
//
// A load that had to repair anything (a value reset by its check, a text that is no value of its
// type, a key or element refused) is a damaged load, and so is one whose record lacks what the
// backup holds (an older save may lack entries; a newer save never lacks what the save before it
// wrote). The backup is then tried: when it loads without repairs it is used, and the slot's file is
// kept beside it as "slotN.corrupt"; when it does not, the repaired slot is used. Either way the
// backup stays as it is, through every save, until a load of the slot needs no repair.

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Service.h"
#include "engine/di/Injection.h"
#include "persistence/ISavePopup.h"
#include "persistence/SaveSection.h"
#include "persistence/SaveSections.h"
#include "persistence/SaveSystem.h"

namespace System {

class SaveSection;

class SaveManager : public engine::Service {
public:
    /// The number of save slots.
    static constexpr unsigned NbSlot = 4;

    using InjectConstructor = void(std::shared_ptr<SaveSections>, std::shared_ptr<SavedStates>,
                                   engine::Ref<ISavePopup>);

    SaveManager(std::shared_ptr<SaveSections> sections, engine::Ref<ISavePopup> saveAlert = {});
    /// The injected form: the states and their sections come with the manager.
    SaveManager(std::shared_ptr<SaveSections> sections, std::shared_ptr<SavedStates> states,
                engine::Ref<ISavePopup> saveAlert);
    ~SaveManager();
    SaveManager(const SaveManager&) = delete;
    SaveManager& operator=(const SaveManager&) = delete;

    /// Writes the current state into the current slot; nothing while a section holds saves (the
    /// tutorial runs), on the title screen, before the first Load of the run, or while an entry
    /// has no section (logged). False when nothing was saved.
    bool Save();
    /// Replaces every state's values by those of the current slot (chosen beforehand with
    /// SaveSystem::SetCurrentSlot). False when the slot could not be read (every state is then on
    /// its defaults).
    bool Load();
    /// Loads the current slot unless a load already happened in this run.
    void CheckMockUpLoad();

    /// Reads and checks a slot as a load would, and chooses between it and its backup the same
    /// way, without handing anything to the states or keeping any file: the title's previews read
    /// the staged values (Staged). False when the slot cannot be read. The current slot is kept.
    bool Preview(int slot);
    /// The value of an entry staged by the last Load or Preview; nullptr when no section of
    /// entries owns the key with that type.
    template <typename T>
    const T* Staged(const char* key) const {
        auto* entry = dynamic_cast<SaveEntry<T>*>(sections->Entry(key));
        return entry && entry->HasStaged() ? &entry->Staged() : nullptr;
    }

    bool Loaded() const { return loaded; }
    /// The saving indicator may come after the manager (it is a screen element).
    void SetSaveAlert(engine::Ref<ISavePopup> alert) { saveAlert = alert; }

    /// Raised after every completed save.
    engine::Event<> OnGameSaved;

private:
    /// Every section reads and checks the loaded record (on a mis-shaped entry, the next record
    /// readable); the notes of what was mended or missing.
    std::vector<RUzevivur::save_detail::LoadNote> Stage(bool& read);
    /// Stages the slot or its backup, by the rule above; `keep`: the damaged file is kept and the
    /// backup held (a real load).
    bool Choose(bool keep);

    bool loaded = false;
    std::shared_ptr<SaveSections> sections;
    std::shared_ptr<SavedStates> states;
    std::unique_ptr<SaveSection> version;
    engine::Ref<ISavePopup> saveAlert;
};

}  // namespace System
