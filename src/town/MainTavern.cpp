/*
 * Deals one hire card to each unlocked mercenary and reacts to the dialogs that end in the tavern.
 * Awake fills the cards, lays out the fan and subscribes; Start plays the entrance. A hire goes
 * into MercState, whose MercChanged event leads back to refreshCards, so prices and availability
 * are always worked out from that state. Hiring and help both speak through the same Dialog, and
 * onDialogCompleted tells by the dialog's id which endings concern it.
 */
#include "town/MainTavern.h"

#include "engine/core/Reflect.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Injection.h"
#include "engine/loc/Localization.h"
#include "engine/ui/RectTransform.h"
#include "ids/AmbientId.h"
#include "ids/ParticleId.h"
#include "library/GameStats.h"
#include "library/ProjectService.h"
#include "library/ZBExtString.h"
#include "presentation/Ambient.h"
#include "presentation/Music.h"
#include "presentation/Particles.h"
#include "scenes/CreditsEntry.h"
#include "scenes/Dialog.h"
#include "scenes/ScenesManager.h"
#include "scenes/TutorialExtra.h"
#include "state/MercData.h"
#include "state/MercState.h"
#include "state/MoneySettings.h"
#include "state/NpcFighterData.h"
#include "state/NpcFighterDataStru.h"
#include "state/NpcSkinData.h"
#include "state/StagesState.h"
#include "ids/DialogId.h"
#include "persistence/SaveManager.h"
#include "town/ButtonHireMerc.h"
#include "ui/PopupChapter.h"
#include "ui/UIAnimation.h"
#include "ui/UIHelper.h"
#include "ui/UISettings.h"

ENGINE_REGISTER(Town::MainTavern)
ENGINE_INJECT(Town::MainTavern)

namespace Town {

void MainTavern::Reflect(engine::TypeBuilder<MainTavern>& t) { t.Field("intervalCard", &MainTavern::intervalCard); }

void MainTavern::Init(Merc::MercState& mercState, engine::Ref<Dialog> dialog,
                      engine::Ref<resources::MoneySettings> moneySettings,
                      engine::Ref<RUzevivur::UI::PopupChapter> chapterJingle, Map::StagesState& stagesState) {
    mercState_ = &mercState;
    dialog_ = dialog;
    moneySettings_ = moneySettings;
    chapterJingle_ = chapterJingle;
    stagesState_ = &stagesState;
}

void MainTavern::Awake() {
    MainRoom::Awake();
    buttonsMerc_.clear();
    for (ButtonHireMerc* card : Owner().GetComponentsInChildren<ButtonHireMerc>(true)) buttonsMerc_.emplace_back(card);
    if (engine::SceneObject* ui = Ui()) ui->SetActive(true);
    if (RUzevivur::UI::PopupChapter* card = chapterJingle_.Get()) card->Owner().SetActive(false);
    if (!mercState_) return;

    const std::vector<NpcId> unlocked = mercState_->MercsUnlocked();
    std::vector<IDisplay*> fan;
    // Card i shows the mercenary at place i of the unlocked list. With 5 cards and 3 unlocked,
    // cards 0 to 2 are filled and cards 3 and 4 are switched off; mercenaries beyond the last card
    // would not be shown.
    for (size_t i = 0; i < buttonsMerc_.size(); ++i) {
        ButtonHireMerc* card = buttonsMerc_[i].Get();
        if (!card) continue;
        if (i >= unlocked.size()) {
            card->Owner().SetActive(false);
            continue;
        }
        const NpcId id = unlocked[i];
        card->Owner().SetActive(true);
        card->ForceAwake();
        const resources::MoneySettings* prices = moneySettings_.Get();
        card->Set(id, NpcSkinData::Get(id), prices ? prices->GetHireMerc(id, *mercState_) : 0);
        // Position and scale go back to neutral so that the arc below starts from the same state
        // for each card.
        if (engine::RectTransform* r = card->Rect()) {
            r->SetAnchoredPosition({0, 0});
            card->GetTransform().SetLocalScale({1, 1, 1});
        }
        card->Bought.Add(this, &MainTavern::onHire);
        if (RUzevivur::UI::ZBButton* help = card->Help()) help->Clicked.Add(this, &MainTavern::onHelp);
        fan.push_back(card);
    }
    // Only filled cards are in the fan, so the hidden ones leave no gap in the arc.
    RUzevivur::UI::UIHelper::DistributeInArc(fan, intervalCard, RUzevivur::UI::UISettings::CardFanLayoutY(), 2, 0,
                                             false, {120, 0});
    refreshCards();
    Dialog::Completed.Add(this, &MainTavern::onDialogCompleted);
    mercState_->MercChanged.Add(this, &MainTavern::onMercChanged);
    subscribed_ = true;
    // The hire tutorial is asked for only when some mercenary is unlocked.
    if (!unlocked.empty())
        if (TutorialExtra* extra = RUzevivur::ProjectService<TutorialExtra>())
            extra->Check(GameStatsId::TutoHire, 0.2f, NpcId::VizeMerc1);
}

void MainTavern::Start() {
    MainRoom::Start();
    if (bootedFrom() != ScenesId::None) return;
    Music::FadeInside(0.4f);
    Ambient::Play(AmbientId::Tavern);
    Ambient::Play(AmbientId::TavernFire);
    // Counts the active cards only, so the entrance has no pause for a hidden one.
    int i = 0;
    for (const auto& ref : buttonsMerc_) {
        ButtonHireMerc* card = ref.Get();
        if (!card || !card->Owner().ActiveSelf()) continue;
        RUzevivur::UI::UIAnimation::CardIn(i++, *card, 1, true, true);
    }
}

void MainTavern::OnDestroy() {
    // The flag is set at the end of Awake's setup, so nothing is unlinked if Awake left early for
    // want of a MercState.
    if (subscribed_) {
        Dialog::Completed.Remove(this, &MainTavern::onDialogCompleted);
        if (mercState_) mercState_->MercChanged.Remove(this, &MainTavern::onMercChanged);
        for (const auto& ref : buttonsMerc_) {
            ButtonHireMerc* card = ref.Get();
            if (!card) continue;
            card->Bought.Remove(this, &MainTavern::onHire);
            if (RUzevivur::UI::ZBButton* help = card->Help()) help->Clicked.Remove(this, &MainTavern::onHelp);
        }
        subscribed_ = false;
    }
    MainRoom::OnDestroy();
}

// All cards are refreshed, not just the changed mercenary's, because one hire makes the others
// unavailable too.
void MainTavern::onMercChanged(Merc::MercStateStru&) { refreshCards(); }

void MainTavern::refreshCards() {
    if (!mercState_) return;
    for (const auto& ref : buttonsMerc_) {
        ButtonHireMerc* card = ref.Get();
        if (!card || !card->Owner().ActiveSelf()) continue;
        // The price is asked for again each time since it is worked out from MercState, which a
        // hire or a finished contract may have changed. Without price settings the card keeps the
        // price it has.
        if (const resources::MoneySettings* prices = moneySettings_.Get())
            card->SetPrice(prices->GetHireMerc(card->Id(), *mercState_));
        const Merc::MercStateStru* record = card->State();
        // A card is free only if nobody is hired and its own mercenary has no rest left. With
        // RestCnt at 2 it is off; at 0 it is on, unless another mercenary is under contract. A
        // missing record also turns it off.
        card->UpdateView(mercState_->Hired() == NpcId::None && record && record->RestCnt() <= 0);
    }
}

void MainTavern::onHire(RUzevivur::ButtonBuy* button) {
    auto* card = dynamic_cast<ButtonHireMerc*>(button);
    if (!card || !mercState_) return;
    RUzevivur::Particles::Play(ParticleId::BuyMerc, card->GetTransform().Position());
    mercState_->Hire(card->Id(), Merc::MercData::ContractDuration);
    const Merc::MercStateStru* record = card->State();
    // The dialog is chosen by the contract about to start: 0 done asks for HireBegin(1), 2 done
    // for HireBegin(3). Without a record it counts as the first.
    if (Dialog* d = dialog_.Get())
        d->Begin(std::string(engine::Str(card->Id())), DialogId::HireBegin((record ? record->NbContractDone() : 0) + 1),
                 0.5f, nullptr, 0.5f, true, true);
}

// Joins the attack names into one sentence. For three attacks, i = 0 adds a comma, i = 1 the
// lower-cased "and", i = 2 the full stop: "A, B and C." A single attack gets just the full stop.
std::vector<std::string> MainTavern::HelpLines(NpcId id, int n) {
    const std::vector<Combat::ActionId>& pattern = NpcFighterData::Get(id).Pattern;
    // A negative n is raised to 0 before the cast, which would otherwise turn it into a huge
    // count. A level above the pattern's length lists the whole pattern.
    const size_t count = std::min(pattern.size(), static_cast<size_t>(std::max(n, 0)));
    std::string list;
    for (size_t i = 0; i < count; ++i) {
        list += engine::Localization::Get("Combat/ActionId/" + std::string(engine::Str(pattern[i])));
        if (i + 1 == count) list += ".";
        else if (i + 2 == count) {
            std::string conj = engine::Localization::Get("Common/And");
            for (char& c : conj) c = RUzevivur::ZBExtString::ToLower(c);
            list += " " + conj + " ";
        } else list += ", ";
    }
    const std::string sheet = "DialogMerc/" + std::string(engine::Str(id)) + "/";
    // The help text is looked up by the level n itself, not by the number of attacks listed, so
    // each level reached needs its own entry.
    std::vector<std::string> lines{engine::Localization::Get(sheet + "Help" + std::to_string(n)) + " " + list};
    if (n <= 4) lines.push_back(engine::Localization::Get(sheet + "InfoLearn"));
    return lines;
}

// The relation level comes from the contracts done, with a missing record counting as none. The
// lines are composed here and handed to the dialog directly.
void MainTavern::onHelp(RUzevivur::UI::ZBButton* button) {
    ButtonHireMerc* card = nullptr;
    for (const auto& ref : buttonsMerc_)
        if (ButtonHireMerc* c = ref.Get(); c && c->Help() == button) card = c;
    if (!card) return;
    const Merc::MercStateStru* record = card->State();
    const int n = Merc::MercData::RelationLevel(record ? record->NbContractDone() : 0);
    if (Dialog* d = dialog_.Get())
        d->Begin(std::string(engine::Str(card->Id())), "", 0, nullptr, 0.5f, true, true, HelpLines(card->Id(), n));
}

void MainTavern::onDialogCompleted() {
    Dialog* d = dialog_.Get();
    if (!d) return;
    const std::string& id = d->DialogId();
    // The location moves to the highest unlocked stage even when no title card follows.
    if (id.find("Chapter") != std::string::npos) {
        if (stagesState_) stagesState_->SetLocation(stagesState_->GetHighestStage(Map::StageState::Unlocked));
        const char last = id.empty() ? '0' : id.back();
        // Only the last character gives the chapter: an id ending in "Chapter3" pops card 3 ('3' -
        // '0'). This works for one-digit chapters only, and an id ending in anything but a digit
        // shows no card.
        if (RUzevivur::UI::PopupChapter* card = chapterJingle_.Get(); card && last >= '0' && last <= '9') {
            card->Owner().SetActive(true);
            card->Pop(last - '0');
        }
    } else if (id == "Chat1") {
        // The game is saved and the flag set before the navigation starts, since this scene is
        // being left.
        if (saveManager) saveManager->Save();
        CreditsEntry::fromTavern = true;
        if (ScenesManager* s = sceneManager()) s->NavigateTo(ScenesId::Credits, true, 0, 4);
    }
}

}  // namespace Town
