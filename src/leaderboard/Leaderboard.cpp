/*
 * Runs the leaderboard overlay: the tab bars' selected buttons are turned into a board id and a
 * filter, which go to the score list. The names of the button objects are therefore data, as board
 * ids, title terms and filters are cut from them. Open and Close fade one canvas group, and the
 * object's active flag outlasts isOpen_ until the closing fade ends. Each tab handler ends in
 * updatestatsEntryList.
 */
#include "leaderboard/Leaderboard.h"

#include <vector>

#include "engine/core/Reflect.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Injection.h"
#include "engine/tween/Tweens.h"
#include "leaderboard/ScoreEntryList.h"
#include "library/BuildSettings.h"
#include "services/SteamAPI.h"
#include "ui/UIGateFlags.h"
#include "ui/UIHelper.h"

ENGINE_REGISTER(Leaderboard)
ENGINE_INJECT(Leaderboard)

namespace {
// The comma expression registers the gate's condition during static initialisation and then yields
// true; the constant itself carries no information. The condition looks the screen up at each
// call, so it simply reads false while no screen exists. It tests the active object and not
// isOpen_, which keeps the gate closed during the closing fade too.
const bool kGateFlag = (RUzevivur::UI::UIGateFlags::Provide(RUzevivur::UI::UIGateFlag::LeaderboardOpen,
                                                            [] {
                                                                Leaderboard* l = Leaderboard::Instance();
                                                                return l && l->IsActiveAndEnabled();
                                                            }),
                        true);

constexpr std::string_view Endless = "Endless";
}  // namespace

void Leaderboard::Reflect(engine::TypeBuilder<Leaderboard>& t) {
    t.Field("mainTab", &Leaderboard::mainTab)
        .Field("statsTab", &Leaderboard::statsTab)
        .Field("sortTab", &Leaderboard::sortTab)
        .Field("scoreEntryList", &Leaderboard::scoreEntryList)
        .Field("title", &Leaderboard::title)
        .Field("buttonBack", &Leaderboard::buttonBack)
        .Field("buttonOut", &Leaderboard::buttonOut)
        .Field("blur", &Leaderboard::blur);
}

void Leaderboard::Init() { registerPersistent(ScenesId::Leaderboard); }

void Leaderboard::Awake() {
    // Leaving here skips the subscriptions below, so a repeated call can't add the handlers twice.
    if (Awaken()) return;
    MainBase::Awake();
    // The registered one keeps itself across scene loads.
    if (Instance() == this) engine::World::Current().MarkPersistent(Owner());
    canvasGroup_ = engine::Ref<engine::CanvasGroup>(Owner().GetComponent<engine::CanvasGroup>());
    // The tabs of all three bars are locked together while the score list reports that it can't
    // switch; with no list they stay usable.
    for (RUzevivur::UI::TabSystem* bar : {mainTab.Get(), statsTab.Get(), sortTab.Get()}) {
        if (!bar) continue;
        for (const auto& b : bar->Buttons())
            if (RUzevivur::UI::ZBButton* button = b.Get())
                button->SetInteractable([] {
                    ScoreEntryList* list = ScoreEntryList::Instance();
                    return !list || list->CanSwitch();
                });
    }
    if (auto* b = mainTab.Get()) b->ClickedTab.Add(this, &Leaderboard::onClickMainTab);
    if (auto* b = statsTab.Get()) b->ClickedTab.Add(this, &Leaderboard::onClickStats);
    if (auto* b = sortTab.Get()) b->ClickedTab.Add(this, &Leaderboard::onClickSort);
    for (RUzevivur::UI::ZBButton* b : {buttonBack.Get(), buttonOut.Get()})
        if (b) b->Clicked.Add(this, &Leaderboard::onClose);
}

// Mirrors the subscriptions of Awake, so that no button keeps a handler to a destroyed screen.
void Leaderboard::OnDestroy() {
    if (auto* b = mainTab.Get()) b->ClickedTab.Remove(this, &Leaderboard::onClickMainTab);
    if (auto* b = statsTab.Get()) b->ClickedTab.Remove(this, &Leaderboard::onClickStats);
    if (auto* b = sortTab.Get()) b->ClickedTab.Remove(this, &Leaderboard::onClickSort);
    for (RUzevivur::UI::ZBButton* b : {buttonBack.Get(), buttonOut.Get()})
        if (b) b->Clicked.Remove(this, &Leaderboard::onClose);
    MainBase::OnDestroy();
}

void Leaderboard::Start() {
    MainBase::Start();
    if (RUzevivur::ZBBlur* b = blur.Get()) b->Owner().SetActive(false);
    if (RUzevivur::UI::ZBButton* b = buttonOut.Get()) b->SetActiveSfx(false);
    Owner().SetActive(false);
    checkBoot();
}

// Cuts six characters, the length of "Button", without checking that they are that word:
// "ButtonEndless" gives "Endless". A missing bar or button, or a name of six characters or fewer,
// gives an empty string.
std::string Leaderboard::selected(const RUzevivur::UI::TabSystem* bar) {
    if (!bar) return {};
    const RUzevivur::UI::ZBButton* b = bar->CurrTab().btn.Get();
    const std::string& name = b ? b->Owner().Name() : std::string();
    return name.size() > 6 ? name.substr(6) : std::string();
}

// The endless board ignores the stats bar. Otherwise the two names are joined, so buttons named
// "ButtonA" and "ButtonB" would give "BestAB".
std::string Leaderboard::BoardId() const {
    const std::string main = selected(mainTab.Get());
    if (main == Endless) return SteamAPI::EndlessBoard;
    return "Best" + main + selected(statsTab.Get());
}

// A name that matches no filter, the empty one of a missing bar included, falls back to Top.
LeaderboardFilter Leaderboard::Filter() const {
    return engine::TryToEnum<LeaderboardFilter>(selected(sortTab.Get())).value_or(LeaderboardFilter::Top);
}

void Leaderboard::Open(RUzevivur::UI::ZBButton*) {
    isOpen_ = true;
    // Lifts a lock that may remain from the last showing, since it would leave the tabs unusable.
    if (ScoreEntryList* list = scoreEntryList.Get()) list->SetCanSwitch(true);
    Owner().SetActive(true);
    if (engine::CanvasGroup* g = canvasGroup_.Get()) {
        // Stops a closing fade still under way, which would otherwise go on to hide the reopened
        // screen.
        engine::Tweens::KillTarget(g);
        engine::Tweens::Fade(*g, 1, FadeDuration).SetTarget(g);
    }
    if (RUzevivur::ZBBlur* b = blur.Get()) b->FadeIn();
    // Brings title, stats bar and list in line with the current selection, although no tab was
    // clicked.
    onClickMainTab();

    RUzevivur::UI::TabSystem* sort = sortTab.Get();
    if (!sort) return;
    const auto& buttons = sort->Buttons();
    // The second sort button is hidden on GOG; the size check covers a bar with fewer buttons.
    if (buttons.size() > 1)
        if (RUzevivur::UI::ZBButton* second = buttons[1].Get())
            second->Owner().SetActive(BuildSettings::GameStore() != GameStore::Gog);
    std::vector<RUzevivur::IDisplay*> shown;
    // Only buttons that are themselves active take a place, so the row closes up around a hidden
    // one: three stand at -150, 0 and 150, two at -75 and 75.
    for (const auto& r : buttons)
        if (RUzevivur::UI::ZBButton* b = r.Get(); b && b->Owner().ActiveSelf()) shown.push_back(b);
    RUzevivur::UI::UIHelper::DistributeX(shown, SortInterval, {0, 0}, false);
}

void Leaderboard::Close(RUzevivur::UI::ZBButton*) {
    isOpen_ = false;
    if (engine::CanvasGroup* g = canvasGroup_.Get()) {
        engine::Tweens::KillTarget(g);
        // The callback holds a Ref and not this, so a screen destroyed during the fade resolves to
        // null and is skipped.
        engine::Ref<engine::SceneObject> self(&Owner());
        engine::Tweens::Fade(*g, 0, FadeDuration).SetTarget(g).OnComplete([self] {
            if (engine::SceneObject* o = self.Get()) o->SetActive(false);
        });
    } else {
        Owner().SetActive(false);
    }
    if (RUzevivur::ZBBlur* b = blur.Get()) b->FadeOut();
}

// The text after "Button" also completes the localisation term of the title, so renaming a main
// button changes both its board and its title. The stats bar is hidden for the endless board,
// which has no use for its selection.
void Leaderboard::onClickMainTab() {
    const std::string main = selected(mainTab.Get());
    const bool endless = main == Endless;
    if (engine::Localize* t = title.Get()) t->SetTerm(endless ? "Interface/PopUp/Endless/Title" : "HeroStats/Name/" + main);
    if (RUzevivur::UI::TabSystem* s = statsTab.Get()) s->Owner().SetActive(!endless);
    updatestatsEntryList();
}

void Leaderboard::onClickStats() { updatestatsEntryList(); }

void Leaderboard::onClickSort() { updatestatsEntryList(); }

void Leaderboard::updatestatsEntryList() {
    if (ScoreEntryList* list = scoreEntryList.Get()) list->UpdateView(BoardId(), Filter());
}
