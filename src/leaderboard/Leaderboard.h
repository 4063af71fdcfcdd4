#pragma once
// Leaderboard: the leaderboard overlay of the persistent leaderboard scene, kept loaded across
// scenes and hidden until opened. Three tab bars choose the board (a discipline or the endless
// stage; combo, star combo or missions) and the filter (top, around the player, friends); the score
// list asks the storefront facades for the board's entries. While its object is active the UI input
// gate is closed. Its first frame hides it and goes on with the boot of the persistent scenes.

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Localize.h"
#include "ids/LeaderboardFilter.h"
#include "presentation/ZBBlur.h"
#include "scenes/MainBase.h"
#include "ui/TabSystem.h"
#include "ui/ZBButton.h"

class ScoreEntryList;

class Leaderboard : public MainBase {
    ENGINE_TYPE(Leaderboard, MainBase)
public:
    static void Reflect(engine::TypeBuilder<Leaderboard>& t);
    static constexpr float FadeDuration = 0.25f;
    /// The sort bar's buttons stand this far apart, centred on x = 0.
    static constexpr float SortInterval = 150;
    /// The main bar's tab shown from the town.
    static constexpr int EndlessTabIndex = 5;

    /// The one leaderboard screen, the persistent scene's registered controller (nullptr when none
    /// exists).
    static Leaderboard* Instance() { return dynamic_cast<Leaderboard*>(persistent(ScenesId::Leaderboard)); }
    /// Between Open and Close (the closing fade is not open).
    static bool IsOpen() { return isOpen_; }

    /// The injection method: registers this screen as the persistent scene's controller (the
    /// first one stays).
    void Init();

    RUzevivur::UI::TabSystem* MainTab() const { return mainTab.Get(); }
    void Open(RUzevivur::UI::ZBButton* asker = nullptr);
    void Close(RUzevivur::UI::ZBButton* asker = nullptr);

    /// The board of the tabs' selection: "EndlessStage" or "Best" + discipline + medal.
    std::string BoardId() const;
    LeaderboardFilter Filter() const;

    engine::Ref<RUzevivur::UI::TabSystem> mainTab, statsTab, sortTab;
    engine::Ref<ScoreEntryList> scoreEntryList;
    engine::Ref<engine::Localize> title;
    engine::Ref<RUzevivur::UI::ZBButton> buttonBack, buttonOut;
    engine::Ref<RUzevivur::ZBBlur> blur;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    /// The selected button's name without its "Button" prefix.
    static std::string selected(const RUzevivur::UI::TabSystem* bar);
    void onClickMainTab();
    void onClickStats();
    void onClickSort();
    void updatestatsEntryList();
    void onClose(RUzevivur::UI::ZBButton* b) { Close(b); }

    engine::Ref<engine::CanvasGroup> canvasGroup_;
    static inline engine::RunVar<bool> isOpen_{false};
};
