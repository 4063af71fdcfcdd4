#pragma once
// ColorPicker: a grid of the 30 palette colours (ten a row, in palette order), built from the
// first ButtonColor among its children. Hovering a button previews its colour through OnChange;
// leaving the picker's area (its own rectangle, a raycast target behind the buttons, or its
// MouseListener's collider) shows the selected colour again; a selection (by click or by code,
// through the radio group) sets Color and raises OnChange. The selected button shows its frame.

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventSystem.h"
#include "hero/ButtonColor.h"
#include "library/ZBBehaviour.h"
#include "ui/MouseListener.h"
#include "ui/ZBButtonGroup.h"

namespace Hero {

class ColorPicker : public RUzevivur::ZBBehaviour, public engine::IPointerExitHandler {
    ENGINE_TYPE(ColorPicker, RUzevivur::ZBBehaviour)
public:
    using ColorHandler = engine::Event<engine::Color>;

    /// Grid spacing of the buttons, in the template's local units.
    static constexpr float ColumnStep = 40;
    static constexpr float RowStep = 48;

    /// Selects the first button and reports it, so that the figure wears the colour the palette
    /// shows; a later Init reports nothing when the first button is the selection already.
    /// Asked before the grid is built, it runs once the grid is.
    void Init();
    /// Selects the buttons whose colour equals `color` (sum of squared differences below 1e-10);
    /// nothing for a colour off the palette or for the current selection.
    void ForceSelectButton(engine::Color color);
    void RandomizeColor();
    /// Enables or disables the area listener (disabled, leaving no longer restores the colour).
    void SetAvailable(bool available);

    engine::Color Color = engine::Color::White();
    std::vector<engine::Ref<ButtonColor>> Buttons;
    engine::Ref<ColorPicker> Child;
    ColorHandler OnChange;

    static bool SameColor(engine::Color a, engine::Color b);

    /// The pointer left the picker's rectangle: back to the selected colour.
    void OnPointerExit(engine::PointerEventData& data) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void onEnter(RUzevivur::UI::ZBButton* button);
    void onExit(engine::SceneObject& object);
    void onSelect(RUzevivur::UI::ZBButton* button);

    engine::Ref<RUzevivur::UI::ZBButtonGroup> btnGroup;
    engine::Ref<RUzevivur::UI::MouseListener> mouseListener;
    bool reported_ = false;     // OnChange has told the selected colour at least once
    bool built_ = false;        // the grid exists
    bool initPending_ = false;  // Init was asked for before the grid
};

/// An image whose colour can be read and written.
class ColorSwatch : public RUzevivur::ZBBehaviour {
    ENGINE_TYPE(ColorSwatch, RUzevivur::ZBBehaviour)
public:
    static void Reflect(engine::TypeBuilder<ColorSwatch>& t);
    engine::Color Color() const;
    void SetColor(engine::Color color);
    engine::Ref<engine::Image> colorSlot;
};

}  // namespace Hero
