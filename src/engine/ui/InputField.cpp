/*
 * Edits one line of UTF-8 text, with the caret and the anchor counted in characters; the selection
 * is what lies between them. A pointer press or ActivateInputField gives focus and notes the text
 * Escape returns to, and while focused Update turns the frame's keys into Insert, Erase and Move.
 * Edits end in Apply, which clamps, stores and shows the text, and the focus ends in
 * DeactivateInputField, which raises EndEdit. The text itself is drawn by a separate Text
 * component; Populate here adds just the selection or the caret.
 */
#include "engine/ui/InputField.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Input.h"
#include "engine/core/Reflect.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextCase.h"
#include "engine/ui/UiSystem.h"

namespace engine {

ENGINE_REGISTER(InputField)

namespace ui {
namespace {
std::string& LocalClipboard() {
    static std::string text;
    return text;
}
}  // namespace
std::string GetClipboard() {
    // The system clipboard needs SDL's video part running; without it, or when it holds no text,
    // the last text copied in this process is returned.
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_HasClipboardText()) {
        char* t = SDL_GetClipboardText();
        std::string s = t ? t : "";
        SDL_free(t);
        return s;
    }
    return LocalClipboard();
}
void SetClipboard(const std::string& text) {
    LocalClipboard() = text;
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetClipboardText(text.c_str());
}
}  // namespace ui

void InputField::Reflect(TypeBuilder<InputField>& t) {
    t.Property<std::string>("text", [](const InputField& f) { return f.text_; },
                            [](InputField& f, std::string s) { f.SetTextWithoutNotify(std::move(s)); })
        .Field("characterLimit", &InputField::characterLimit_)
        .Field("upperCase", &InputField::upperCase_)
        .Field("interactable", &InputField::interactable_)
        .Field("textComponent", &InputField::textComponent_)
        .Field("placeholder", &InputField::placeholder_)
        .Field("caretColor", &InputField::caretColor_)
        .Field("selectionColor", &InputField::selectionColor_)
        .Field("caretBlinkRate", &InputField::caretBlinkRate_);
}

InputField::InputField() { color_ = Color::White(); }

void InputField::Awake() {
    Graphic::Awake();
    // The limit and the case rule are loaded straight into their fields, so the loaded text is
    // fitted to them here, without ValueChanged.
    text_ = Clamp(text_);
    Refresh();
}

void InputField::OnDisable() {
    if (focused_) DeactivateInputField();
    Graphic::OnDisable();
}

size_t InputField::Length() const { return utf8::Length(text_); }

namespace {
// The plain character a full-width form stands for (what an East Asian keyboard types for Latin
// letters, digits and signs), or the character itself.
char32_t NarrowForm(char32_t c) {
    // U+FF21 less 0xFEE0 is 0x41, the plain A; the wide space lies outside that block and has its
    // own case.
    if (c >= 0xFF01 && c <= 0xFF5E) return c - 0xFEE0;
    if (c == 0x3000) return U' ';
    return c;
}
}  // namespace

std::string InputField::Clamp(std::string s) const {
    // One line: newlines and other control characters do not get in. A character the text's face
    // has no glyph for (it would show as an empty box) becomes its plain form when it is a
    // full-width one the face draws, and is refused otherwise.
    const Text* shown = textComponent_.Get();
    std::string clean;
    for (size_t i = 0; i < s.size();) {
        size_t start = i;
        char32_t c = utf8::Next(s, i);
        if (c < 0x20 || c == 0x7F) continue;
        if (shown && !shown->CanDraw(c)) {
            const char32_t plain = NarrowForm(c);
            if (plain != c && shown->CanDraw(plain)) utf8::Append(clean, plain);
            continue;
        }
        clean.append(s, start, i - start);
    }
    if (upperCase_) clean = ToUpper(clean);
    // The limit comes last and counts characters, not bytes, so the cut falls between two of them;
    // 0 means no limit.
    if (characterLimit_ > 0 && utf8::Length(clean) > static_cast<size_t>(characterLimit_))
        clean.resize(utf8::Offset(clean, static_cast<size_t>(characterLimit_)));
    return clean;
}

// Setters, typing and erasing all end here. The comparison follows the clamping, so a refused
// character raises no event, and the event comes last, when the caret and the shown text already
// match the new value.
void InputField::Apply(std::string s, bool notify) {
    s = Clamp(std::move(s));
    bool changed = s != text_;
    text_ = std::move(s);
    size_t n = Length();
    caret_ = std::min(caret_, n);
    anchor_ = std::min(anchor_, n);
    Refresh();
    if (changed && notify) ValueChanged.Invoke(text_);
}

void InputField::SetText(std::string text) { Apply(std::move(text), true); }
void InputField::SetTextWithoutNotify(std::string text) { Apply(std::move(text), false); }

void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = std::max(0, limit);
    Apply(text_, true);
}

void InputField::SetUpperCase(bool v) {
    upperCase_ = v;
    Apply(text_, true);
}

void InputField::SetInteractable(bool v) {
    interactable_ = v;
    if (!v && focused_) DeactivateInputField();
}

void InputField::SetTextComponent(Text* t) {
    textComponent_ = t;
    Refresh();
}

void InputField::Refresh() {
    if (Text* t = textComponent_.Get()) {
        t->SetSupportRichText(false);  // what the player types is shown as typed
        t->SetText(text_);
    }
    if (Graphic* p = placeholder_.Get()) p->SetEnabled(text_.empty());
}

void InputField::SetSelection(size_t anchor, size_t caret) {
    size_t n = Length();
    anchor_ = std::min(anchor, n);
    caret_ = std::min(caret, n);
    // Restarting the blink shows the caret at once after each move.
    blinkStart_ = Time::UnscaledTimeSinceStart();
}

std::string InputField::SelectedText() const {
    size_t a = std::min(anchor_, caret_), b = std::max(anchor_, caret_);
    size_t ba = utf8::Offset(text_, a), bb = utf8::Offset(text_, b);
    return text_.substr(ba, bb - ba);
}

void InputField::ActivateInputField() {
    if (!interactable_ || !IsActiveAndEnabled()) return;
    // Activating a field already in focus must not replace the text that Escape restores.
    if (!focused_) startText_ = text_;
    focused_ = true;
    EventSystem::Current().SetSelected(&Owner());
    SetSelection(0, Length());
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared first, so a call back into this method from the selection change or an EndEdit
    // handler returns at once.
    focused_ = false;
    anchor_ = caret_;
    if (World* w = World::TryCurrent())
        if (w->FindSystem<UiSystem>() && EventSystem::Current().Selected() == &Owner())
            EventSystem::Current().SetSelected(nullptr);
    EndEdit.Invoke(text_);
}

// Replaces the selection, or inserts at the caret when there is none; an empty string thus deletes
// the selection.
void InputField::Insert(std::string_view utf8) {
    size_t a = std::min(anchor_, caret_), b = std::max(anchor_, caret_);
    size_t ba = utf8::Offset(text_, a), bb = utf8::Offset(text_, b);
    std::string before = text_.substr(0, ba), after = text_.substr(bb);
    std::string typed = Clamp(std::string(utf8));
    // The limit keeps what is there and cuts what is typed.
    if (characterLimit_ > 0) {
        size_t room = static_cast<size_t>(characterLimit_);
        size_t kept = utf8::Length(before) + utf8::Length(after);
        // Limit 10, 8 characters, 2 of them selected: 6 are kept and 4 may be typed. Left to Apply
        // alone, the cut would fall on the end of the text instead.
        room = room > kept ? room - kept : 0;
        if (utf8::Length(typed) > room) typed.resize(utf8::Offset(typed, room));
    }
    size_t newCaret = utf8::Length(before) + utf8::Length(typed);
    Apply(before + typed + after, true);
    // SetSelection clamps again, as a ValueChanged handler may have shortened the text.
    SetSelection(newCaret, newCaret);
}

void InputField::Erase(bool forward) {
    if (anchor_ != caret_) {
        Insert("");
        return;
    }
    size_t n = Length();
    if (forward ? caret_ >= n : caret_ == 0) return;
    // Backspace with the caret at 3 removes character 2 and leaves the caret at 2; Delete removes
    // character 3 and the caret stays.
    size_t from = forward ? caret_ : caret_ - 1;
    size_t ba = utf8::Offset(text_, from), bb = utf8::Offset(text_, from + 1);
    Apply(text_.substr(0, ba) + text_.substr(bb), true);
    SetSelection(from, from);
}

// Without select, a selection from 2 to 5 collapses to 2 on a move left and to 5 on a move right,
// with no further step.
void InputField::Move(int delta, bool select, bool toEdge) {
    size_t n = Length();
    size_t c = caret_;
    if (toEdge) c = delta < 0 ? 0 : n;
    else if (!select && anchor_ != caret_) c = delta < 0 ? std::min(anchor_, caret_) : std::max(anchor_, caret_);
    else if (delta < 0) c = c > 0 ? c - 1 : 0;
    else c = std::min(n, c + 1);
    SetSelection(select ? anchor_ : c, c);
}

void InputField::Update() {
    Graphic::Update();
    if (!focused_) return;
    // Losing the event system's selection to another object ends the edit here, on the next
    // update.
    if (EventSystem::Current().Selected() != &Owner() || !interactable_) {
        DeactivateInputField();
        return;
    }
    bool shift = Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift);
    bool ctrl = Input::GetKey(KeyCode::LeftControl) || Input::GetKey(KeyCode::RightControl) ||
                Input::GetKey(KeyCode::LeftCommand) || Input::GetKey(KeyCode::RightCommand);
    if (Input::GetKeyDown(KeyCode::Escape)) {
        // Restored before the edit ends, so EndEdit reports the restored text.
        SetText(startText_);
        DeactivateInputField();
        return;
    }
    if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter)) {
        DeactivateInputField();
        return;
    }
    // With a control or command key held the typed characters are ignored, so a shortcut's letter
    // does not land in the text.
    if (ctrl) {
        if (Input::GetKeyDown(KeyCode::A)) SetSelection(0, Length());
        if (Input::GetKeyDown(KeyCode::C) && anchor_ != caret_) ui::SetClipboard(SelectedText());
        if (Input::GetKeyDown(KeyCode::X) && anchor_ != caret_) {
            ui::SetClipboard(SelectedText());
            Insert("");
        }
        if (Input::GetKeyDown(KeyCode::V)) Insert(ui::GetClipboard());
    } else if (!Input::InputString().empty()) {
        Insert(Input::InputString());
    }
    // Every press of the frame acts: quick taps come several to a frame.
    for (int n = Input::GetKeyDownCount(KeyCode::Backspace); n > 0; --n) Erase(false);
    for (int n = Input::GetKeyDownCount(KeyCode::Delete); n > 0; --n) Erase(true);
    for (int n = Input::GetKeyDownCount(KeyCode::LeftArrow); n > 0; --n) Move(-1, shift, false);
    for (int n = Input::GetKeyDownCount(KeyCode::RightArrow); n > 0; --n) Move(1, shift, false);
    if (Input::GetKeyDown(KeyCode::Home)) Move(-1, shift, true);
    if (Input::GetKeyDown(KeyCode::End)) Move(1, shift, true);
}

// Goes from the pixel to the canvas plane, then to the text's local space, where its layout finds
// the character; without a text, a canvas or a point on the canvas, the end of the text is used.
size_t InputField::IndexFromPointer(Vector2 pixel) const {
    Text* t = textComponent_.Get();
    Canvas* canvas = GetCanvas();
    if (!t || !canvas) return Length();
    Vector3 world;
    if (!canvas->ScreenToWorld(pixel, world)) return Length();
    Vector3 local = t->GetTransform().InverseTransformPoint(world);
    return std::min(t->Layout().IndexAt({local.x, local.y}), Length());
}

void InputField::OnPointerDown(PointerEventData& data) {
    if (!interactable_) return;
    bool wasFocused = focused_;
    if (!focused_) startText_ = text_;
    focused_ = true;
    EventSystem::Current().SetSelected(&Owner());
    if (data.FromCode()) {
        // Unlike a pointer press, which places the caret, one made by code selects the whole text,
        // and only when it brings the focus.
        if (!wasFocused) SetSelection(0, Length());
        return;
    }
    size_t i = IndexFromPointer(data.position);
    SetSelection(i, i);
}

void InputField::OnDrag(PointerEventData& data) {
    if (!focused_ || data.FromCode()) return;
    // The anchor stays where the press put it, so the drag stretches the selection.
    SetSelection(anchor_, IndexFromPointer(data.position));
}

void InputField::Populate(UiMesh& mesh) {
    Text* t = textComponent_.Get();
    if (!focused_ || !t || !t->IsActiveAndEnabled()) return;
    const TextLayoutResult& L = t->Layout();
    // Text-local points to this widget's local space.
    const Matrix4x4 toLocal = GetTransform().WorldToLocal() * t->GetTransform().LocalToWorld();
    auto map = [&](Vector2 p) {
        Vector3 q = toLocal.MultiplyPoint({p.x, p.y, 0});
        return Vector2{q.x, q.y};
    };
    float lineHeight = L.lines.empty() ? static_cast<float>(t->FontSize()) : L.lines.front().height;
    mesh.Begin(nullptr);
    if (anchor_ != caret_) {
        size_t a = std::min(anchor_, caret_), b = std::max(anchor_, caret_);
        Vector2 pa = L.CaretPosition(a), pb = L.CaretPosition(b);
        // The layout's caret position is taken as the top of the line, so the shapes hang down
        // from it by the line height.
        Vector2 corners[4] = {map({pa.x, pa.y - lineHeight}), map({pb.x, pa.y - lineHeight}), map({pb.x, pa.y}),
                              map({pa.x, pa.y})};
        const Vector2 uv[4] = {};
        mesh.AddQuad(corners, uv, selectionColor_);
        return;
    }
    double period = caretBlinkRate_ > 0 ? 1.0 / caretBlinkRate_ : 0;
    // A rate of 2 gives a period of 0.5 seconds: shown for 0.25, hidden for 0.25. A rate of 0
    // keeps the caret steady.
    if (period > 0 && std::fmod(Time::UnscaledTimeSinceStart() - blinkStart_, period) > period / 2) return;
    Vector2 p = L.lines.empty() ? Vector2{t->GetRectTransform().GetRect().x, t->GetRectTransform().GetRect().YMax()}
                                : L.CaretPosition(caret_);
    // A caret that reads at the text's size: a fourteenth of the line's height wide, 2 at least,
    // centred on the insertion point.
    const float w = std::max(2.f, std::round(lineHeight / 14.f));
    Vector2 corners[4] = {map({p.x - w / 2, p.y - lineHeight}), map({p.x + w / 2, p.y - lineHeight}),
                          map({p.x + w / 2, p.y}), map({p.x - w / 2, p.y})};
    const Vector2 uv[4] = {};
    mesh.AddQuad(corners, uv, caretColor_);
}

}  // namespace engine
