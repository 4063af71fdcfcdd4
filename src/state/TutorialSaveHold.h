#pragma once
// The tutorial owns no entry of the save record, but holds every save while it runs: its state
// is staged for the lesson, not the player's.

#include <memory>

#include "persistence/SaveSection.h"

class TutorialSaveHold final : public System::EntrySection {
public:
    using InjectConstructor = void(std::shared_ptr<System::SaveSections>);
    using EntrySection::EntrySection;
    bool HoldsSaves() const override;
};
