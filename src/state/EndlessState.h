#pragma once
// Endless-mode progress: the endless stages won and the number last shown by the endless view;
// saved as "endlessStageIndex" and "endlessStageIndexNew".

#include "engine/core/Service.h"
#include "ids/ShellType.h"

namespace System {
class EntrySection;
}

class EndlessState : public engine::Service {
public:
    /// Declares the entries it owns in the save record (see its .cpp).
    void DeclareSaveEntries(System::EntrySection& section);
    EndlessState();
    ~EndlessState();
    EndlessState(const EndlessState&) = delete;
    EndlessState& operator=(const EndlessState&) = delete;

    /// Endless stages won; also the index of the stage to fight next.
    int StageIndex() const { return stageIndex_; }
    void SetStageIndex(int index) { stageIndex_ = index; }
    static int DefaultStageIndex() { return 0; }

    /// The StageIndex last shown by the endless view.
    int StageIndexNew() const { return stageIndexNew_; }
    void SetStageIndexNew(int index) { stageIndexNew_ = index; }
    static int DefaultStageIndexSeen() { return 0; }

    /// Shells already filled in the current cycle of five.
    int CurrStage() const { return stageIndex_ % 5; }
    /// The type of the shell being filled.
    ::ShellType ShellType() const { return stageIndex_ % 10 > 4 ? ::ShellType::B : ::ShellType::A; }
    /// (StageIndex + 5) / 10 for A, StageIndex / 10 for B; clamped to 0..6 when asked.
    int GetRank(::ShellType type, bool clamped) const;

private:
    int stageIndex_ = 0;
    int stageIndexNew_ = 0;
};
