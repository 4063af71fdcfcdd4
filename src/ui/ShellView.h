#pragma once
// ShellView: one shell of the endless view, either a slot of the row of five that fill one per
// endless stage won, or the badge of a shell type's rank. It draws into its element's image.

#include "engine/core/Ref.h"
#include "engine/core/Service.h"
#include "engine/particles/ParticleSystem.h"
#include "ids/ShellType.h"
#include "ui/ZBUIElement.h"

class EndlessState;

class ShellView : public RUzevivur::UI::ZBUIElement {
    ENGINE_TYPE(ShellView, RUzevivur::UI::ZBUIElement)
public:
    /// Played when the shell fills or the badge ranks up.
    engine::Ref<engine::ParticleSystem> particles;
    /// The colour of an empty slot.
    engine::Color ColorOff{0, 0, 0, 0.3f};

    static void Reflect(engine::TypeBuilder<ShellView>& t);

    /// The progress it shows (handed over by the endless view).
    void SetState(EndlessState* state);

    /// Fills slot `index` with a pop, staggered by the index.
    void PopProgress(int index);
    /// The rank badge of `type` pops to its new rank.
    void PopRankUp(ShellType type);
    /// The badge of `type` at its clamped rank; hidden at rank 0.
    void UpdateViewRank(ShellType type);
    void UpdateViewRank(ShellType type, const EndlessState& state);
    /// Slot `index`: white once filled in the current cycle, else ColorOff, with the shell the
    /// cycle will earn.
    void UpdateViewProgress(int index);
    void UpdateViewProgress(int index, const EndlessState& state);

private:
    void setShell(int rank, ShellType type);

    engine::ServiceRef<EndlessState> state_;
};
