/*
 * Builds a palette grid out of one template button and turns pointer and selection events into a
 * single stream of colours on OnChange. Awake makes the grid, hands it to the button group and
 * hooks the handlers; Init needs that grid and is held back until it exists. A selection travels
 * from the group to onSelect, which stores Color, passes it on to Child and reports it. Hovering
 * reports a colour without storing it, so Color stays the value to return to when the pointer
 * leaves.
 */
#include "hero/ColorPicker.h"

#include "engine/core/Random.h"
#include "engine/core/Reflect.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "state/ColorPalette.h"

ENGINE_REGISTER(Hero::ButtonColor)
ENGINE_REGISTER(Hero::ColorPicker)
ENGINE_REGISTER(Hero::ColorSwatch)

void Hero::ColorSwatch::Reflect(engine::TypeBuilder<Hero::ColorSwatch>& t) { t.Field("colorSlot", &ColorSwatch::colorSlot); }

namespace Hero {

using RUzevivur::UI::ZBButton;

void ButtonColor::SetColor(engine::Color color) {
    engine::SceneObject* child = Owner().FindChild("Slot", true);
    slot = child ? child->GetComponent<engine::Image>() : nullptr;
    color_ = color;
    // With no "Slot" image the colour is still stored, so the button can be picked and compared
    // although nothing is tinted.
    if (engine::Image* image = slot.Get()) image->SetColor(color);
}

// The tolerance absorbs float rounding but still tells neighbouring 8-bit shades apart: one step
// of 1/255 in one channel gives about 1.5e-5, far above 1e-10. Alpha counts as much as the other
// channels.
bool ColorPicker::SameColor(engine::Color a, engine::Color b) {
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

void ColorPicker::Awake() {
    ZBBehaviour::Awake();
    btnGroup = Owner().GetComponent<RUzevivur::UI::ZBButtonGroup>();
    mouseListener = Owner().GetComponent<RUzevivur::UI::MouseListener>();
    ButtonColor* templ = Owner().GetComponentInChildren<ButtonColor>(true);
    // Without a template built_ stays false, so Init does no more than note the request.
    if (!templ) return;
    engine::SceneObject& templObject = templ->Owner();
    engine::SceneObject* parent = templObject.Parent();
    const engine::Vector3 origin = templObject.GetTransform().LocalPosition();
    const auto& colors = ColorPalette::Colors();
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 10; ++c) {
            engine::SceneObject* copy = engine::Instantiate(templObject, parent);
            if (!copy) continue;
            // Name, colour and place share one index: row 2, column 3 becomes "Color23", takes
            // palette entry 23 and sits 120 right of and 96 below the template. The palette must
            // therefore hold at least 30 entries.
            copy->SetName("Color" + std::to_string(10 * r + c));
            copy->SetActive(true);
            engine::Transform& t = copy->GetTransform();
            t.SetLocalScale(1);
            t.SetLocalPosition(origin + engine::Vector3{ColumnStep * c, -RowStep * r, 0});
            auto* button = copy->GetComponent<ButtonColor>();
            button->SetColor(colors[static_cast<size_t>(10 * r + c)]);
            button->Entered.Add(this, &ColorPicker::onEnter);
            Buttons.push_back(button);
        }
    if (RUzevivur::UI::ZBButtonGroup* group = btnGroup.Get()) {
        // The group takes exactly the grid: the template is on its way out.
        group->autoFindButtonChild = false;
        group->buttons.assign(Buttons.begin(), Buttons.end());
        group->OnSelect.Add(this, &ColorPicker::onSelect);
    }
    // Detached first, so that the template is no longer among the picker's children whenever the
    // destruction takes effect.
    templObject.SetParent(nullptr, false);
    engine::World::Current().Destroy(&templObject);
    if (RUzevivur::UI::MouseListener* listener = mouseListener.Get()) listener->Exit.Add(this, &ColorPicker::onExit);
    // Set before the pending request is replayed; otherwise Init would only postpone itself again.
    built_ = true;
    if (initPending_) {
        initPending_ = false;
        Init();
    }
}

// Mirrors the hooks made in Awake. Group, listener and buttons are held by Ref and tested, as some
// may be gone before the picker.
void ColorPicker::OnDestroy() {
    ZBBehaviour::OnDestroy();
    if (RUzevivur::UI::ZBButtonGroup* group = btnGroup.Get()) group->OnSelect.Remove(this, &ColorPicker::onSelect);
    if (RUzevivur::UI::MouseListener* listener = mouseListener.Get()) listener->Exit.Remove(this, &ColorPicker::onExit);
    for (auto& ref : Buttons)
        if (ButtonColor* b = ref.Get()) b->Entered.Remove(this, &ColorPicker::onEnter);
}

void ColorPicker::Init() {
    // The scene sets its palettes up from its own enable, before they wake below it: the first
    // selection then waits for the grid (built at the palette's own wake, once its layout is).
    if (!built_) {
        initPending_ = true;
        return;
    }
    RUzevivur::UI::ZBButtonGroup* group = btnGroup.Get();
    if (!group || Buttons.empty() || !Buttons.front()) return;
    ButtonColor* first = Buttons.front().Get();
    // The group's own set-up makes its first member the selection without a word: the first
    // Init tells it, or the figure would keep the colour it had before the palette came.
    group->Init();
    // The group already holds the first button, so onSelect is not relied on here: Color is copied
    // by hand, and reported_ limits the report to the first time.
    if (group->CurrSelection() == first) {
        Color = first->Color();
        if (!reported_) {
            reported_ = true;
            OnChange.Invoke(Color);
        }
        return;
    }
    group->Select(first);
}

void ColorPicker::ForceSelectButton(engine::Color color) {
    RUzevivur::UI::ZBButtonGroup* group = btnGroup.Get();
    if (!group) return;
    const std::vector<engine::Ref<ButtonColor>> buttons = Buttons;  // a handler may change the list
    // The loop does not stop at a match: buttons sharing the colour are all passed to Select, in
    // grid order.
    for (const auto& ref : buttons)
        if (ButtonColor* b = ref.Get(); b && SameColor(b->Color(), color)) group->Select(b);
}

void ColorPicker::RandomizeColor() {
    RUzevivur::UI::ZBButtonGroup* group = btnGroup.Get();
    if (!group || Buttons.empty()) return;
    // Relies on Range leaving out its upper bound: 30 buttons need an index from 0 to 29. The draw
    // may hit the button already selected.
    group->Select(Buttons[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(Buttons.size())))].Get());
}

void ColorPicker::SetAvailable(bool available) {
    if (RUzevivur::UI::MouseListener* listener = mouseListener.Get()) listener->SetEnabled(available);
}

void ColorPicker::onSelect(ZBButton* button) {
    auto* colorButton = dynamic_cast<ButtonColor*>(button);
    if (!colorButton) return;
    // Color is stored and Child brought into line before OnChange is raised, so a handler that
    // reads either one finds the new selection.
    Color = colorButton->Color();
    reported_ = true;
    if (ColorPicker* child = Child.Get()) child->ForceSelectButton(Color);
    OnChange.Invoke(Color);
}

void ColorPicker::onEnter(ZBButton* button) {
    // Color is left alone here, because onExit and OnPointerExit report it to undo the preview.
    if (auto* colorButton = dynamic_cast<ButtonColor*>(button)) OnChange.Invoke(colorButton->Color());
}

void ColorPicker::onExit(engine::SceneObject&) {
    OnChange.Invoke(Color);
}

void ColorPicker::OnPointerExit(engine::PointerEventData&) {
    // A disabled listener silences this exit as well, so SetAvailable governs both ways of
    // leaving; a picker without a listener always restores.
    if (RUzevivur::UI::MouseListener* listener = mouseListener.Get(); listener && !listener->Enabled()) return;
    OnChange.Invoke(Color);
}

// Reads the image's own tint instead of a stored copy; white stands in when no image is assigned.
engine::Color ColorSwatch::Color() const {
    const engine::Image* image = colorSlot.Get();
    return image ? image->GetColor() : engine::Color::White();
}

void ColorSwatch::SetColor(engine::Color color) {
    if (engine::Image* image = colorSlot.Get()) image->SetColor(color);
}

}  // namespace Hero
