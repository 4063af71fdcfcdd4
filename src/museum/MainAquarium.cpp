/*
 * Runs the tank and, separately, the panel with the fish book. MainAquarium fills the tank once in
 * Start, then Update turns the pointer into a pick-up, a hold on each frame and one release, with
 * held_ carrying the grabbed fish between frames. AquariumUI ties the book, the blur and the open
 * button together: open and close change the book first or last as needed, then
 * updateButtonPosition reads the book's state to place the button. The two classes don't call each
 * other.
 */
#include "museum/MainAquarium.h"

#include <algorithm>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Reflect.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Injection.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "library/GameStats.h"
#include "library/ZBExtCameraOrtho.h"
#include "museum/BookOpen.h"
#include "museum/FishDisplayer.h"
#include "presentation/ZBBlur.h"
#include "state/FishAIData.h"
#include "state/FishingData.h"
#include "ui/FishCollectionDisplayer.h"
#include "ui/UIAnimation.h"
#include "ui/UISettings.h"
#include "ui/ZBButton.h"

ENGINE_REGISTER(Museum::MainAquarium)
ENGINE_INJECT(Museum::MainAquarium)
ENGINE_REGISTER(Museum::AquariumUI)

void Museum::MainAquarium::Reflect(engine::TypeBuilder<Museum::MainAquarium>& t) {
    t.Field("fishDisplayer", &MainAquarium::fishDisplayer);
}

void Museum::AquariumUI::Reflect(engine::TypeBuilder<Museum::AquariumUI>& t) {
    t.Field("book", &AquariumUI::book).Field("blur", &AquariumUI::blur).Field("buttonOpenBook", &AquariumUI::buttonOpenBook);
}

namespace Museum {

using Fishing::CatchId;
using Fishing::FishingData;
using Fishing::FishingHelper;
using RUzevivur::UI::ZBButton;

void MainAquarium::Init(FishAIData& fishAIData) { fishAIData_ = &fishAIData; }

int MainAquarium::FishCount(CatchId id) {
    const int places = FishingData::GetCatch(id).AquariumSlot;
    const float caught = RUzevivur::GameStats::Get(FishingHelper::CaughtKey(id));
    // The cast drops any fraction, and the inner max keeps the upper bound at or above 0, which
    // std::clamp requires. With 3 places, 7 caught gives 3 figures and 2 caught gives 2; with no
    // places it gives 0.
    return std::clamp(static_cast<int>(caught), 0, std::max(0, places));
}

void MainAquarium::Start() {
    MainRoom::Start();
    // The tank is filled only when bootedFrom() is None and Init has supplied the fish data.
    if (bootedFrom() != ScenesId::None || !fishAIData_) return;
    // Half the camera's extent each way, so the random start positions lie in a view-sized
    // rectangle centred on the origin.
    const float halfW = (::ZBExtCameraOrtho::Right() - ::ZBExtCameraOrtho::Left()) / 2;
    const float halfH = (::ZBExtCameraOrtho::Top() - ::ZBExtCameraOrtho::Bottom()) / 2;
    for (CatchId id : engine::EnumValues<CatchId>()) {
        if (!FishingHelper::IsFish(id)) continue;
        const int n = FishCount(id);
        for (int i = 0; i < n; ++i) {
            engine::SceneObject* figure = engine::Instantiate(fishDisplayer, &Owner());
            // A template that fails once would fail for each fish, so the whole fill stops here
            // instead of logging the same error again and again.
            if (!figure) return;
            figure->GetTransform().SetPosition(
                {engine::Random::Range(-halfW, halfW), engine::Random::Range(-halfH, halfH), 0});
            auto* fish = figure->GetComponent<FishDisplayer>();
            if (!fish) {
                engine::Log::Error("The aquarium's fish template has no FishDisplayer", &Owner());
                return;
            }
            fish->Set(id, fishAIData_->Get(id));
            fish_.emplace_back(fish);
        }
    }
}

FishDisplayer* MainAquarium::fishUnder(engine::Vector2 point) const {
    // The collider may sit on a child of the figure, hence the search through parents. Where fish
    // overlap, the first one in the query's order wins.
    for (engine::Collider2D* c : engine::Physics2D::System().OverlapPointAll(point))
        if (auto* fish = c->Owner().GetComponentInParent<FishDisplayer>()) return fish;
    return nullptr;
}

void MainAquarium::Update() {
    MainRoom::Update();
    engine::Camera* cam = engine::Camera::Main();
    if (!cam) return;
    const engine::Vector2 m = engine::Input::MousePosition();
    const engine::Vector3 w = cam->ScreenToWorldPoint({m.x, m.y, 0});
    FishDisplayer* held = held_.Get();
    // The UI check applies only to the press. Once a fish is held, it stays held until the button
    // is up, whatever the UI does meanwhile.
    if (!held && engine::Input::GetMouseButtonDown(0) && RUzevivur::UI::UISettings::UIClearAndUnpaused()) {
        held = fishUnder({w.x, w.y});
        held_ = held;
    }
    if (!held) return;
    if (engine::Input::GetMouseButton(0)) {
        held->Hold({w.x, w.y});
    } else {
        held->Release();
        // Clearing held_ makes Release run once per throw and allows the next pick-up.
        held_ = nullptr;
    }
}

void AquariumUI::Awake() {
    ZBUIElement::Awake();
    if (RUzevivur::ZBBlur* b = blur.Get()) b->Owner().SetActive(false);
    if (BookOpenFish* b = book.Get()) b->Disable();
    // The resting height is read here, before a tween can move the button, because closing the
    // book sends it back to this value.
    if (ZBButton* b = buttonOpenBook.Get())
        if (engine::RectTransform* r = b->Rect()) buttonOriginY_ = r->AnchoredPosition().y;
    // The flag keeps a repeated Awake from binding the handlers twice, and tells OnDestroy whether
    // there is anything to unbind.
    if (!subscribed_) {
        if (BookOpenFish* b = book.Get()) b->Clicked.Add(this, &AquariumUI::close);
        if (ZBButton* b = buttonOpenBook.Get()) b->Clicked.Add(this, &AquariumUI::open);
        subscribed_ = true;
    }
}

void AquariumUI::Start() {
    ZBUIElement::Start();
    fillCards();
}

void AquariumUI::fillCards() {
    for (CatchId id : engine::EnumValues<CatchId>()) {
        if (!FishingHelper::IsFish(id)) continue;
        const std::string name(engine::Str(id));
        // Cards are matched by name: each fish id needs a descendant object named exactly like it.
        // A missing card is logged and the others are still filled.
        engine::SceneObject* card = Owner().FindChild(name, true);
        FishCollectionDisplayer* view = card ? card->GetComponent<FishCollectionDisplayer>() : nullptr;
        if (!view) {
            engine::Log::Error("Please add " + name + " in the FishCollectionDisplayer tab", &Owner());
            continue;
        }
        view->Set(id);
    }
}

void AquariumUI::OnDestroy() {
    if (subscribed_) {
        if (BookOpenFish* b = book.Get()) b->Clicked.Remove(this, &AquariumUI::close);
        if (ZBButton* b = buttonOpenBook.Get()) b->Clicked.Remove(this, &AquariumUI::open);
        subscribed_ = false;
    }
    ZBUIElement::OnDestroy();
}

void AquariumUI::open(ZBButton* button) {
    BookOpenFish* b = book.Get();
    if (!b || !button || b->Opened()) return;
    b->Open(button->Owner().GetTransform());
    // Showing the book turns its pictures back on: the cards take their own look again.
    fillCards();
    if (RUzevivur::ZBBlur* bl = blur.Get()) bl->FadeIn();
    // Has to follow Open, as the target height depends on Opened().
    updateButtonPosition();
}

void AquariumUI::close(ZBButton*) {
    BookOpenFish* b = book.Get();
    if (!b || !b->Opened()) return;
    if (RUzevivur::ZBBlur* bl = blur.Get()) bl->FadeOut();
    b->Close();
    updateButtonPosition();
}

void AquariumUI::updateButtonPosition() {
    ZBButton* button = buttonOpenBook.Get();
    BookOpenFish* b = book.Get();
    engine::RectTransform* r = button ? button->Rect() : nullptr;
    if (!r || !b) return;
    // Ends a move still under way, so that opening and closing in quick succession doesn't leave
    // two tweens pulling the same rectangle to different heights.
    engine::Tweens::KillTarget(r);
    engine::Tweens::AnchorMoveY(*r, b->Opened() ? 0.0f : buttonOriginY_, 0.45f)
        .SetEase(RUzevivur::UI::UIAnimation::EaseSmooth());
}

}  // namespace Museum
