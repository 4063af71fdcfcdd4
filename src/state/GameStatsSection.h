#pragma once
// The game statistics in the save record, on GameStatsDefault's key set.

#include <memory>

#include "persistence/SaveSection.h"

class GameStatsSection final : public System::EntrySection {
public:
    using InjectConstructor = void(std::shared_ptr<System::SaveSections>);
    explicit GameStatsSection(std::shared_ptr<System::SaveSections> sections);
};
