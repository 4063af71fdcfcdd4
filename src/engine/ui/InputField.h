#pragma once
// InputField: a one-line text the player types into. Pressing it takes the keyboard (the event
// system's selection); typing inserts at the caret or over the selection, Backspace and Delete
// erase, the arrows, Home and End move (with Shift they select), Ctrl+A selects all, Ctrl+C, X
// and V copy, cut and paste. Return ends the edit, Escape ends it restoring the text it started
// with, and pressing elsewhere ends it too; EndEdit is raised with the text each time an edit
// ends. A character limit and an upper-case option clamp what gets in. The field draws its caret
// and selection over its text widget; the placeholder shows while the text is empty.

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Text;

class InputField : public Graphic, public IPointerDownHandler, public IDragHandler {
    ENGINE_TYPE(InputField, Graphic)
public:
    InputField();

    const std::string& GetText() const { return text_; }
    /// Replaces the text (clamped to the limit and case) and raises ValueChanged when it changed.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    /// Characters allowed (code points); 0 means no limit.
    int CharacterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);
    bool UpperCase() const { return upperCase_; }
    void SetUpperCase(bool v);
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool v);

    Text* TextComponent() const { return textComponent_.Get(); }
    void SetTextComponent(Text* t);
    Graphic* Placeholder() const { return placeholder_.Get(); }
    void SetPlaceholder(Graphic* g) { placeholder_ = g; }

    bool IsFocused() const { return focused_; }
    /// Takes the keyboard (selects the whole text, as a click does not).
    void ActivateInputField();
    /// Ends the edit (EndEdit is raised).
    void DeactivateInputField();
    /// Caret and selection anchor, as character indices.
    size_t CaretPosition() const { return caret_; }
    size_t SelectionAnchor() const { return anchor_; }
    void SetSelection(size_t anchor, size_t caret);
    std::string SelectedText() const;
    /// Types text at the caret as the keyboard would (replacing the selection).
    void Insert(std::string_view utf8);

    Event<const std::string&> ValueChanged;
    Event<const std::string&> EndEdit;

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void Populate(UiMesh& mesh) override;

    Color CaretColor() const { return caretColor_; }
    void SetCaretColor(Color c) { caretColor_ = c; }
    Color SelectionColor() const { return selectionColor_; }
    void SetSelectionColor(Color c) { selectionColor_ = c; }

    static void Reflect(TypeBuilder<InputField>& t);

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    std::string Clamp(std::string s) const;
    void Apply(std::string s, bool notify);
    void Erase(bool forward);
    void Move(int delta, bool select, bool toEdge);
    size_t Length() const;
    size_t IndexFromPointer(Vector2 pixel) const;
    void Refresh();

    std::string text_;
    std::string startText_;  // when the edit began (Escape restores it)
    int characterLimit_ = 0;
    bool upperCase_ = false;
    bool interactable_ = true;
    Ref<Text> textComponent_;
    Ref<Graphic> placeholder_;
    Color caretColor_{0.1f, 0.1f, 0.1f, 1};
    Color selectionColor_{0.66f, 0.8f, 1, 0.75f};
    float caretBlinkRate_ = 0.85f;
    bool focused_ = false;
    size_t caret_ = 0, anchor_ = 0;
    double blinkStart_ = 0;
};

namespace ui {
/// The system clipboard (a process-local one when there is no video device).
std::string GetClipboard();
void SetClipboard(const std::string& text);
}  // namespace ui

}  // namespace engine
