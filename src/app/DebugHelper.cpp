/*
 * Turns developer key combinations into direct changes of the game's state. Each frame Update
 * handles the time scale, then goes on only while ZBDebug reports its key as pressed and the
 * injected services are there. It deals with the day and tutorial keys itself and passes the rest
 * to sceneShortcuts, where the first matching branch wins, often with an effect that depends on
 * the current scene. Branches that change what a scene shows load it again afterwards.
 */
#include "app/DebugHelper.h"

#include <array>
#include <string>
#include <utility>

#include "scenes/EscapeMenu.h"
#include "app/LogoAnim.h"
#include "scenes/ScenesManager.h"
#include "ui/LootFactory.h"
#include "ui/LootManager.h"
#include "state/Money.h"
#include "ids/NpcId.h"
#include "state/XpHero.h"
#include "state/XpPet.h"
#include "engine/core/Enum.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "ids/CatchId.h"
#include "state/EquipmentState.h"
#include "state/ItemHelper.h"
#include "state/ItemState.h"
#include "ids/MainStats.h"
#include "heromenu/HeroMenu.h"
#include "leaderboard/Leaderboard.h"
#include "library/GameStats.h"
#include "library/ZBDebug.h"
#include "state/StagesState.h"
#include "state/VizeSkin.h"
#include "state/Days.h"
#include "state/DialogState.h"
#include "state/Tutorial.h"
#include "state/HomeState.h"
#include "state/MercState.h"
#include "state/PetState.h"
#include "state/TownState.h"
#include "state/TrainingState.h"
#include "ui/ButtonShowHide.h"
#include "ui/MoneyView.h"
#include "ui/UISettings.h"

ENGINE_REGISTER(DebugHelper)
ENGINE_INJECT(DebugHelper)

using engine::Input;
using engine::KeyCode;

// The services are kept as plain pointers and not owned, so they must outlive this component. The
// Ref parameters may be empty, which is why the logo and the escape menu are tested where they are
// used.
void DebugHelper::Init(ScenesManager& scenesManager, engine::Ref<resources::LootManager> lootManager,
                       resources::LootFactory& lootFactory, EquipmentState& equipmentState, Days& days,
                       Map::StagesState& stagesState, Home::HomeState& homeState, Merc::MercState& mercState,
                       Pet::PetState& petState, ItemState& itemState, Training::TrainingState& trainingState,
                       engine::Id<"SkinHero", AnimationArmature::VizeSkin&> heroSkin, Town::TownState& townState,
                       Tutorial& tutorial, resources::Money& money, resources::XpHero& xpHero,
                       resources::XpPet& xpPet, DialogState& npcDialogState, engine::Ref<EscapeMenu> escapeMenu,
                       engine::Ref<LogoAnim> logoAnim) {
    scenesManager_ = &scenesManager;
    lootManager_ = std::move(lootManager);
    lootFactory_ = &lootFactory;
    equipmentState_ = &equipmentState;
    days_ = &days;
    stagesState_ = &stagesState;
    homeState_ = &homeState;
    mercState_ = &mercState;
    petState_ = &petState;
    itemState_ = &itemState;
    trainingState_ = &trainingState;
    // heroSkin is a by-value wrapper that ends with this call, so the address of the skin inside
    // it is kept.
    heroSkin_ = &heroSkin.Get();
    townState_ = &townState;
    tutorial_ = &tutorial;
    money_ = &money;
    xpHero_ = &xpHero;
    xpPet_ = &xpPet;
    npcDialogState_ = &npcDialogState;
    escapeMenu_ = std::move(escapeMenu);
    logoAnim_ = std::move(logoAnim);
}

float DebugHelper::MoneyToAdd(float current) {
    float amount = 0;
    // Held plus adds half the current amount and 10 on each frame: 100 gives 60, then 160 gives
    // 90. The 10 lets it start from zero.
    if (Input::GetKey(KeyCode::KeypadPlus)) amount = current / 2 + 10;
    // The highest key pressed this frame wins.
    static constexpr std::array<std::pair<KeyCode, float>, 7> presses{{
        {KeyCode::Keypad1, 100.f},
        {KeyCode::Keypad2, 1e5f},
        {KeyCode::Keypad3, 1e8f},
        {KeyCode::Keypad4, 1e11f},
        {KeyCode::Keypad5, 1e14f},
        {KeyCode::Keypad6, 1e17f},
        {KeyCode::Keypad7, 1e20f},
    }};
    // A digit replaces the amount from the plus key instead of adding to it: plus with Keypad2
    // gives 1e5.
    for (auto [key, value] : presses)
        if (Input::GetKeyDown(key)) amount = value;
    return amount;
}

void DebugHelper::Update() {
    // Stands before the check, so time scaling depends neither on the debug key nor on the
    // services.
    RUzevivur::ZBDebug::HandleTimeScale();
    if (!RUzevivur::ZBDebug::IsPressing() || !servicesLive()) return;

    if (Input::GetKeyDown(KeyCode::L)) RUzevivur::UI::UISettings::UILockLog();
    // Held keys act on every frame, so the effect follows the frame rate: D adds up to 1 in four
    // frames, H in twenty-five.
    if (Input::GetKey(KeyCode::D)) days_->Increase(0.25f);
    if (Input::GetKey(KeyCode::H)) days_->Increase(0.04f);
    // C held with T pressed skips the tutorial.
    if (Input::GetKey(KeyCode::C) && Input::GetKeyDown(KeyCode::T)) tutorial_->Skip();

    sceneShortcuts();
}

// False until Init has filled the pointers; the shortcuts dereference them without further checks.
// A service added to Init and used by a shortcut needs its test here too. The Ref members are left
// out because they may be empty.
bool DebugHelper::servicesLive() const {
    return scenesManager_ && lootFactory_ && equipmentState_ && days_ && stagesState_ && homeState_ && mercState_ &&
           petState_ && itemState_ && trainingState_ && heroSkin_ && townState_ && tutorial_ && money_ && xpHero_ &&
           xpPet_ && npcDialogState_;
}

// Loads the current scene once more, so that it is set up from the changed state.
void DebugHelper::reload() { scenesManager_->LoadScene(scenesManager_->CurrSceneId()); }

bool DebugHelper::sceneShortcuts() {
    const ScenesId scene = scenesManager_->CurrSceneId();
    auto statOfEvery = [](auto values, const char* suffix) {
        // The statistic's key is the enum value's name with the suffix attached. It is increased
        // rather than set, so each further press counts one more.
        for (auto v : values) RUzevivur::GameStats::Increase(engine::Str(v) + suffix, 1);
    };

    if (Input::GetKeyDown(KeyCode::A)) {
        // An open hero menu goes before the scene: A then unlocks equipment and items, and the
        // scene's own case does not run.
        if (HeroMenu* menu = HeroMenu::Instance(); menu && menu->IsOpen()) {
            equipmentState_->DebugUnlockAll();
            itemState_->DebugUnlockAll();
            menu->Close();
        } else {
            switch (scene) {
                case ScenesId::Home: homeState_->DebugBuildAll(); break;
                case ScenesId::Map: stagesState_->DebugUnlockAll(); break;
                case ScenesId::Museum:
                    for (ItemId book : ItemHelper::Books()) itemState_->Acquire(book);
                    break;
                case ScenesId::Tavern: mercState_->DebugUnlock(); break;
                case ScenesId::Town: townState_->DebugUnlock(); break;
                case ScenesId::Training: {
                    // Find gives a pointer to the stored flag, or null for a stat without an
                    // entry, so only entries that exist are switched on.
                    for (MainStats stat : engine::EnumValues<MainStats>())
                        if (bool* unlocked = trainingState_->Unlocked().Find(engine::Str(stat))) *unlocked = true;
                    for (const char* piece : {"ShieldLeather", "BowBasic", "ThrowBasic"})
                        if (EquipmentPieceState* p = equipmentState_->Get(piece)) p->SetOwned(true);
                    // Owning a piece and wearing it are set separately, so these names must match
                    // the list above.
                    heroSkin_->SetAttachment("Shield", "ShieldLeather");
                    heroSkin_->SetAttachment("Bow", "BowBasic");
                    heroSkin_->SetAttachment("Throw", "ThrowBasic");
                    break;
                }
                case ScenesId::MuseumGallery: statOfEvery(engine::EnumValues<NpcId>(), "Killed"); break;
                case ScenesId::MuseumAquarium: statOfEvery(engine::EnumValues<Fishing::CatchId>(), "Caught"); break;
                case ScenesId::PetsGarden: petState_->DebugUnlockAll(); break;
                default: break;
            }
        }
        // Runs for scenes without a case too, so there A simply reloads the scene.
        reload();
        return true;
    }
    if (Input::GetKeyDown(KeyCode::R)) {
        // T held together with R also resets what the townspeople of this scene have said. At the
        // blacksmith, R alone only reloads.
        const bool t = Input::GetKey(KeyCode::T);
        switch (scene) {
            case ScenesId::Blacksmith:
                if (t) npcDialogState_->DebugResetSaidFor(NpcTownId::Blacksmith);
                break;
            case ScenesId::Home: homeState_->DebugDestructAll(); break;
            case ScenesId::HeroMenu:
                equipmentState_->DebugReset();
                itemState_->DebugReset();
                break;
            case ScenesId::Map: stagesState_->DebugResetAll(); break;
            case ScenesId::Tavern:
                mercState_->DebugReset(Input::GetKey(KeyCode::H));
                if (t) npcDialogState_->DebugResetSaidFor(NpcTownId::Barman);
                break;
            case ScenesId::Market:
                itemState_->DebugReset();
                if (t) {
                    npcDialogState_->DebugResetSaidFor(NpcTownId::Merchant1);
                    npcDialogState_->DebugResetSaidFor(NpcTownId::Merchant2);
                }
                break;
            default: break;
        }
        reload();
        return true;
    }
    if (Input::GetKey(KeyCode::X)) {
        if (Input::GetKey(KeyCode::I)) xpHero_->Increase(static_cast<float>(xpHero_->GetNeededForLevel()) / 30.f);
        if (Input::GetKey(KeyCode::U)) xpHero_->Increase(static_cast<float>(xpHero_->GetNeededForLevel()));
        if (Input::GetKey(KeyCode::P)) xpPet_->Increase(static_cast<float>(xpPet_->GetNeededForLevel()) / 30.f);
        if (Input::GetKey(KeyCode::L)) {
            engine::Log::Info("Xp Pet " + xpPet_->ToString());
            engine::Log::Info("Xp Hero " + xpHero_->ToString());
        }
        return true;
    }
    if (Input::GetKeyDown(KeyCode::I)) {
        if (scene == ScenesId::MuseumAquarium) statOfEvery(engine::EnumValues<Fishing::CatchId>(), "Caught");
        else if (scene == ScenesId::Tavern) mercState_->DebugIncreaseContractDone();
        return true;
    }
    if (Input::GetKey(KeyCode::I)) {
        switch (scene) {
            case ScenesId::Map:
                stagesState_->DebugUnlockNextChapter();
                reload();
                return true;
            case ScenesId::Museum: itemState_->Acquire(ItemId::Clover); return true;
            case ScenesId::Market: itemState_->Acquire(ItemId::Coupon); return true;
            case ScenesId::PetsGarden: itemState_->Acquire(ItemId::PetFood); return true;
            default: break;
        }
    }
    if (Input::GetKeyDown(KeyCode::S)) {
        RUzevivur::GameStats::Log();
        return true;
    }
    if (Input::GetKey(KeyCode::B)) {
        // The number keys and plus count only while B is held. With none of them MoneyToAdd gives
        // 0 and the money is left alone.
        const float amount = MoneyToAdd(money_->Value());
        if (amount != 0) money_->Increase(amount);
        return true;
    }
    if (Input::GetKeyDown(KeyCode::U)) {
        toggleUI();
        return true;
    }
    if (Input::GetKeyDown(KeyCode::Y)) {
        if (LogoAnim* logo = logoAnim_.Get()) logo->Pop();
        return true;
    }
    if (Input::GetKeyDown(KeyCode::K)) {
        // The leaderboard overlay, whose button no store-less build shows.
        if (Leaderboard* board = Leaderboard::Instance()) Leaderboard::IsOpen() ? board->Close() : board->Open();
        return true;
    }
    return false;
}

void DebugHelper::toggleUI() {
    hideUI = !hideUI;
    // Looked up only when hiding; the reference is kept so that the next press can switch the same
    // object on again without searching for it while it is inactive.
    if (hideUI) lastUIHidden = engine::World::Current().Find("UI");
    if (engine::SceneObject* ui = lastUIHidden.Get()) ui->SetActive(!ui->ActiveSelf());
    // The pause button and the money view are flipped separately from the UI object, and whichever
    // is not there is skipped.
    if (EscapeMenu* menu = escapeMenu_.Get())
        if (RUzevivur::ButtonShowHide* pause = menu->BtnEscapeMenu()) pause->SetEnabled(!pause->Enabled());
    if (resources::MoneyView* view = resources::MoneyView::Instance()) view->SetEnabled(!view->Enabled());
}
