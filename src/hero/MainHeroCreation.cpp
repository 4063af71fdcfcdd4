/*
 * Runs the hero creation scene: it wires the sliders, palettes, name field and buttons to the
 * shared hero skin and the stored hero name. Init collects the references, and the first OnEnable
 * then hooks the handlers and sets the starting look. From there a slider or palette reports a
 * change, a handler writes it to the skin, and Apply puts it on the figure. Random names depend on
 * that same skin, because the gender is read back from its attachments. Proceed is gated by a name
 * check and ends in startIntro, which closes the inputs and hands the hero to the tutorial.
 */
#include "hero/MainHeroCreation.h"

#include <charconv>

#include "library/BuildSettings.h"
#include "scenes/EscapeMenu.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "hero/ColorPicker.h"
#include "presentation/HeroDisplay.h"
#include "state/HeroNames.h"
#include "state/HeroState.h"
#include "hero/SkinSelector.h"
#include "library/Maths.h"
#include "library/ZBDebug.h"
#include "library/ZBExtWorldObject.h"
#include "presentation/Ambient.h"
#include "presentation/Music.h"
#include "presentation/ParalaxManager.h"
#include "ids/VizeArmature.h"
#include "state/VizeSkin.h"
#include "library/ZBAnimation.h"
#include "presentation/ZBBlur.h"
#include "state/Tutorial.h"
#include "ui/ButtonShowHide.h"
#include "ui/UISettings.h"
#include "ui/ZBButton.h"
#include "ui/ZBUIElement.h"

ENGINE_REGISTER(Hero::MainHeroCreation)
ENGINE_INJECT(Hero::MainHeroCreation)

namespace Hero {

using RUzevivur::ZBExtWorldObject;
using RUzevivur::UI::ZBButton;
using V = AnimationArmature::VizeArmature;

namespace {

/// The number a face attachment names, or nullopt for a text that is no number.
std::optional<int> FaceIndex(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole text has to be a number: "12" gives 12, while "12a" stops before the end and an
    // empty or overflowing text also yields nullopt.
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return value;
}

}  // namespace

// Has to run before the first OnEnable: setUp runs only once and skips references that are still
// empty, so their handlers would never be hooked.
void MainHeroCreation::Init(engine::Ref<HeroDisplay> heroDisplay, Tutorial& tutorialRef) {
    hero = heroDisplay;
    tutorial = &tutorialRef;
    engine::SceneObject& root = Owner();
    btnRandomName = ZBExtWorldObject::GetComponentNamed<ZBButton>(root, "RandomizeName", true);
    btnRandomSkin = ZBExtWorldObject::GetComponentNamed<ZBButton>(root, "RandomizeSkin", true);
    btnBack = ZBExtWorldObject::GetComponentNamed<ZBButton>(root, "ButtonBack", true);
    btnProceed = ZBExtWorldObject::GetComponentNamed<ZBButton>(root, "ButtonProceed", true);
    colorsHair = ZBExtWorldObject::GetComponentNamed<ColorPicker>(root, "ColorPaletteHair", true);
    colorsBeard = ZBExtWorldObject::GetComponentNamed<ColorPicker>(root, "ColorPaletteBeard", true);
    nameInput = ZBExtWorldObject::GetComponentNamed<engine::InputField>(root, "NameInput", true);
    background = GetComponentInChildren<RUzevivur::ParalaxManager>(true);
    blur = GetComponentInChildren<RUzevivur::ZBBlur>(true);
    ui = ZBExtWorldObject::GetComponentNamed<RUzevivur::UI::ZBUIElement>(root, "UI", true);

    HeroDisplay* display = hero.Get();
    engine::SceneObject* ground = background ? background->Owner().FindChild("Ground", true) : nullptr;
    // The ground under the parallax background is preferred; the search over the whole scene is
    // the fallback.
    if (!ground) ground = root.FindChild("Ground", true);
    if (display && ground)
        display->Display().Set(&ground->GetTransform(), {0, -2, 0}, {0.6f, 0.6f, 0.6f},
                               RUzevivur::ZBDisplay::KeepAngle, true);
    else if (!display)
        engine::Log::Error("MainHeroCreation: no hero figure was injected");
}

void MainHeroCreation::OnEnable() {
    MainBase::OnEnable();
    // The scene can be enabled again, and a second setUp would add the handlers twice and reset
    // the chosen look.
    if (!setUp_) setUp();
}

void MainHeroCreation::setUp() {
    setUp_ = true;
    // While the boot chain runs the scene is left at once: the sound starts when it comes back.
    if (bootedFrom() == ScenesId::None) {
        Music::Play(Music::Adventure, false);
        Ambient::Play(AmbientId::Sea);
        Ambient::Play(AmbientId::Ship);
    }

    if (ZBButton* b = btnRandomName.Get()) b->Clicked.Add(this, &MainHeroCreation::setRandomName);
    if (ZBButton* b = btnRandomSkin.Get()) b->Clicked.Add(this, &MainHeroCreation::setRandomSkin);
    if (ZBButton* b = btnProceed.Get()) b->Clicked.Add(this, &MainHeroCreation::startIntro);
    if (engine::InputField* field = nameInput.Get()) field->EndEdit.Add(this, &MainHeroCreation::setHeroName);
    if (ColorPicker* p = colorsHair.Get()) p->OnChange.Add(this, &MainHeroCreation::setSkinColorHair);
    if (ColorPicker* p = colorsBeard.Get()) p->OnChange.Add(this, &MainHeroCreation::setSkinColorBeard);

    HeroDisplay* display = hero.Get();
    if (display) display->SetUpFigure();
    RUzevivur::ZBAnimation* anim = display ? display->Anim() : nullptr;
    for (const std::string& slot : V::FaceSkin) {
        auto* selector = ZBExtWorldObject::GetComponentNamed<SkinSelector>(Owner(), slot, true);
        // Without an animation the count is 0, so each slot takes the error path below instead of
        // getting a range that means nothing.
        const int count = anim ? anim->GetNbAttachment(slot) : 0;
        if (!selector || count <= 0) {
            // Left out; the other selectors and Proceed still work.
            engine::Log::Error("MainHeroCreation: the face slot " + slot +
                               (selector ? " has no attachments" : " has no selector"));
            continue;
        }
        // Indices start at 0, so 12 attachments give a highest index of 11. Where the kept parts
        // are held back, 12 accessories give 12 - 1 - 4 = 7.
        int max = count - 1;
        if (BuildSettings::GameStore() != ::GameStore::Kartridge) {
            if (slot == V::Accessory) max = count - 1 - AccessoryKept;
            if (slot == V::Tattoo) max = count - 1 - TattooKept;
        }
        // A slot with fewer attachments than are held back would go negative: 3 accessories give 3
        // - 1 - 4 = -2, which becomes 0, a single choice.
        selector->Init(std::max(0, max));
        // Hooked before the starting values are set below, so that those values reach the hero's
        // skin as well.
        selector->OnChangeSkin.Add(this, &MainHeroCreation::updateHeroSkin);
        skinSelectors[slot] = selector;
    }
    // SetValue reports the index even when it has not changed, so the zeros are written to the
    // skin too and replace what it held before.
    for (auto [slot, value] : {std::pair<const char*, int>{V::Accessory, 0}, {V::Tattoo, 0}, {V::Beard, 0},
                               {V::Eyes, 0}, {V::Mouth, 0}, {V::Hair, 1}})
        if (SkinSelector* s = Selector(slot)) s->SetValue(value);

    if (ZBButton* b = btnProceed.Get()) {
        engine::Ref<MainHeroCreation> self(this);
        // Closed while the UI gate is (the scene still fading in): the navigator would drop the
        // tutorial's way to the town and leave the scene without inputs.
        b->SetClickable([self] { return self && RUzevivur::UI::UISettings::UIClear() && self->CheckName(); });
    }
    if (display) display->IdleFight();
    HeroNames::Init();
    if (ColorPicker* p = colorsHair.Get()) p->Init();
    if (ColorPicker* p = colorsBeard.Get()) p->Init();
    if (engine::InputField* field = nameInput.Get()) field->SetText(RUzevivur::ZBDebug::DebugOn() ? "Player" : "");
    if (RUzevivur::ParalaxManager* bg = background.Get()) bg->ScrollBackAndForth(0.45f, 0.35f, 10, 4.5f);
}

// Returns null for a slot that setUp left out, so callers test the result before using it.
SkinSelector* MainHeroCreation::Selector(const std::string& slot) const {
    auto it = skinSelectors.find(slot);
    return it == skinSelectors.end() ? nullptr : it->second.Get();
}

// Holds the typed name to what HeroNames::Clamp allows. The text is written back only when it
// differs, and without notifying, so the correction does not act as an edit of its own.
void MainHeroCreation::Update() {
    engine::InputField* field = nameInput.Get();
    if (!field) return;
    const std::string clamped = HeroNames::Clamp(field->GetText());
    if (clamped != field->GetText()) field->SetTextWithoutNotify(clamped);
}

// A missing field counts as a missing name, so Proceed stays closed; shakeName then does nothing.
bool MainHeroCreation::CheckName() {
    engine::InputField* field = nameInput.Get();
    if (field && !field->GetText().empty()) return true;
    shakeName();
    return false;
}

void MainHeroCreation::shakeName() {
    engine::InputField* field = nameInput.Get();
    if (!field) return;
    engine::Transform& t = field->GetTransform();
    // A second click can come while the last shake still runs. The old tweens are stopped and the
    // colour and rotation reset first, or the new shake would start from a tilted field.
    engine::Tweens::KillTarget(t);
    if (auto* image = field->Owner().GetComponent<engine::Image>()) {
        engine::Tweens::KillTarget(image);
        image->SetColor(engine::Color::White());
        // Starts at red and fades to white, the colour set just above.
        engine::Tweens::ColorTo(*image, engine::Color::White(), 0.35f).From(engine::Color{1, 0, 0, 1});
    }
    t.SetLocalEulerAngles({0, 0, 0});
    engine::Tweens::PunchRotation(t, {0, 0, 5}, 0.6f, 10, 1);
}

// Closes the inputs first, then stores the name and clears the screen, and starts the tutorial
// last, when the scene is ready for it.
void MainHeroCreation::startIntro(ZBButton*) {
    SetEnabled(false);
    for (ZBButton* b : {btnProceed.Get(), btnBack.Get(), btnRandomName.Get(), btnRandomSkin.Get()})
        if (b) b->SetEnabled(false);
    if (engine::InputField* field = nameInput.Get()) {
        // Read straight from the field, so the stored name matches the visible text even if no
        // EndEdit came before the click.
        setHeroName(field->GetText());
        field->SetEnabled(false);
    }
    // The panels go: the Sailor speaks over the bare deck.
    if (RUzevivur::UI::ZBUIElement* element = ui.Get()) element->Disable();
    // The next scene shows it again (the town does at its start).
    if (EscapeMenu* menu = escapeMenu.Get())
        if (RUzevivur::ButtonShowHide* pause = menu->BtnEscapeMenu()) pause->Disable();
    if (RUzevivur::ZBBlur* b = blur.Get()) b->FadeOut(-1);
    if (tutorial && hero) {
        // The tutorial gets the skin before Start, so it is in place when the tutorial begins.
        tutorial->SetHeroSkin(hero->Skin());
        tutorial->Start(hero.Get());
    }
}

// Draws a name for the gender the current face suggests, so the result depends on the Eyes and
// Hair chosen at that moment. The field is filled without notifying, which is why the name is also
// stored here directly.
void MainHeroCreation::setRandomName(ZBButton*) {
    const std::string name = HeroNames::GetName(deduceGender());
    if (engine::InputField* field = nameInput.Get()) field->SetTextWithoutNotify(name);
    HeroState::SetName(name);
}

void MainHeroCreation::setRandomSkin(ZBButton*) {
    for (const char* slot : {V::Accessory, V::Tattoo, V::Eyes, V::Hair})
        if (SkinSelector* s = Selector(slot)) s->Randomize();
    for (const char* slot : {V::Mouth, V::Beard})
        if (SkinSelector* s = Selector(slot)) {
            // The flip sends some clicks straight to index 0, and Randomize may land there too, so
            // 0 comes up more often than the other mouths and beards.
            if (RUzevivur::Maths::FlipCoin()) s->SetValue(0);
            else s->Randomize();
        }
    const float draw = RUzevivur::Maths::Rand();
    ColorPicker* hair = colorsHair.Get();
    ColorPicker* beard = colorsBeard.Get();
    // Hair goes before beard: the hair handler passes its colour on to the beard, so a beard
    // colour drawn earlier would be overwritten.
    if (hair) hair->RandomizeColor();
    if (!beard) return;
    // A draw of 0.5 gives the beard the new hair colour; a draw of 0.9 lets it pick its own.
    // Without a hair palette the beard picks its own in either case.
    if (draw < 0.85f && hair) beard->ForceSelectButton(hair->Color);
    else beard->RandomizeColor();
}

// Colours the four hair slots together so that front, back and top match, then makes the beard
// follow. A beard colour picked earlier is lost; to differ, it has to be chosen after the hair.
void MainHeroCreation::setSkinColorHair(engine::Color color) {
    HeroDisplay* d = hero.Get();
    if (!d || !d->Skin()) return;
    for (const char* slot : {V::Hair, V::HairBack, V::HairBack2, V::HairTop}) d->Skin()->SetColor(slot, color);
    d->Skin()->Apply(d->Anim(), false);
    setSkinColorBeard(color);
    // Moves the beard palette's selection along, so that it shows the colour the beard now has.
    if (ColorPicker* beard = colorsBeard.Get(); beard && colorsHair) beard->ForceSelectButton(colorsHair->Color);
}

// The beard has a front and a back slot, which need the same colour. Also called by
// setSkinColorHair.
void MainHeroCreation::setSkinColorBeard(engine::Color color) {
    HeroDisplay* d = hero.Get();
    if (!d || !d->Skin()) return;
    d->Skin()->SetColor(V::Beard, color);
    d->Skin()->SetColor(V::BeardBack, color);
    d->Skin()->Apply(d->Anim(), false);
}

// Attachments are named by their index in decimal, so slider index 8 selects "8". GenderOf relies
// on the same naming when it turns the text back into a number.
void MainHeroCreation::updateHeroSkin(const std::string& slot, int index) {
    HeroDisplay* d = hero.Get();
    if (!d || !d->Skin()) return;
    d->Skin()->SetAttachment(slot, std::to_string(index));
    d->Skin()->Apply(d->Anim(), false);
}

void MainHeroCreation::setHeroName(const std::string& text) {
    HeroState::SetName(text);
}

// Either feature is enough: eyes "8" give Female with any hair, and eyes "3" with hair "17" do
// too, while eyes "3" with hair "15" give Male. The numbers are attachment indices, so reordering
// the face attachments changes the result.
Gender MainHeroCreation::GenderOf(const std::string& eyes, const std::string& hair) {
    const std::optional<int> e = FaceIndex(eyes);
    const std::optional<int> h = FaceIndex(hair);
    if (e && *e >= 7 && *e <= 10) return Gender::Female;
    if (h && (*h == 14 || *h == 17 || *h == 18)) return Gender::Female;
    return Gender::Male;
}

// Falls back to Male while there is no figure or skin to read.
Gender MainHeroCreation::deduceGender() const {
    HeroDisplay* d = hero.Get();
    if (!d || !d->Skin()) return Gender::Male;
    return GenderOf(d->Skin()->GetAttachment(V::Eyes), d->Skin()->GetAttachment(V::Hair));
}

// Takes the name and button handlers off before the base class tears down; each reference is
// tested, as its object may already be gone.
void MainHeroCreation::OnDestroy() {
    if (engine::InputField* field = nameInput.Get()) field->EndEdit.Remove(this, &MainHeroCreation::setHeroName);
    if (ZBButton* b = btnRandomName.Get()) b->Clicked.Remove(this, &MainHeroCreation::setRandomName);
    if (ZBButton* b = btnRandomSkin.Get()) b->Clicked.Remove(this, &MainHeroCreation::setRandomSkin);
    if (ZBButton* b = btnProceed.Get()) b->Clicked.Remove(this, &MainHeroCreation::startIntro);
    MainBase::OnDestroy();
}

}  // namespace Hero
