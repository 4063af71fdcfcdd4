/*
 * Answers input queries by action id from two run-scoped tables, one holding keys and one holding
 * mouse buttons. InputIds::SetBindings fills them for a keyboard layout, and a later SetBinding
 * can replace the list of one id. GetDown and GetHold both go through Test, which looks up the
 * id's lists and asks the engine about each entry until one is active; GetUp does the same for
 * keys alone. Until an id is bound these polls answer false, except that "any" also reads the
 * engine's any-key state.
 */
#include "library/ZBInput.h"

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/RunState.h"
#include "library/GlobalManager.h"
#include "library/ZBExtString.h"

namespace RUzevivur {

using engine::Input;
using engine::KeyCode;

namespace {
// An id may stand in both maps at once, and each map is set and looked up on its own.
struct Bindings {
    std::unordered_map<std::string, std::vector<KeyCode>> keys;
    std::unordered_map<std::string, std::vector<ZBMouseButton>> mouse;
};
// The bindings belong to the run: each run sets them from its user settings.
engine::RunVar<Bindings> bindings;
Bindings& Table() { return bindings.Value(); }
}  // namespace

// The id's mouse buttons stay as they are. An empty list still makes an entry, so KeysOf then
// gives a non-null pointer to an empty list.
void ZBInput::SetBinding(std::string_view id, std::vector<KeyCode> keyCode) {
    Table().keys[std::string(id)] = std::move(keyCode);
}

void ZBInput::SetBinding(std::string_view id, std::vector<ZBMouseButton> mouseBtn) {
    Table().mouse[std::string(id)] = std::move(mouseBtn);
}

// Pointers obtained earlier from KeysOf or MouseOf dangle after this.
void ZBInput::ClearBindings() {
    Table().keys.clear();
    Table().mouse.clear();
}

// Points into the table rather than at a copy: a later SetBinding for the same id changes the list
// behind the pointer, while adding other ids leaves it valid.
const std::vector<KeyCode>* ZBInput::KeysOf(std::string_view id) {
    auto it = Table().keys.find(std::string(id));
    return it == Table().keys.end() ? nullptr : &it->second;
}

const std::vector<ZBMouseButton>* ZBInput::MouseOf(std::string_view id) {
    auto it = Table().mouse.find(std::string(id));
    return it == Table().mouse.end() ? nullptr : &it->second;
}

// Any one active entry is enough; an id's keys and buttons are alternatives, not a combination.
bool ZBInput::Test(std::string_view id, bool blockIfGamePaused, bool held) {
    // Comes before everything else, so a blocked query is false even for "any".
    if (GlobalManager::GamePaused() && blockIfGamePaused) return false;
    // When no key is active, "any" goes on to the lists like other ids, so it may have bindings of
    // its own.
    if (id == Any && (held ? Input::AnyKey() : Input::AnyKeyDown())) return true;
    if (auto* keys = KeysOf(id))
        for (KeyCode k : *keys)
            if (held ? Input::GetKey(k) : Input::GetKeyDown(k)) return true;
    if (auto* mouse = MouseOf(id))
        for (ZBMouseButton b : *mouse) {
            // The enum value is passed on without a mapping: Wheel is asked for as button 2.
            int n = static_cast<int>(b);
            if (held ? Input::GetMouseButton(n) : Input::GetMouseButtonDown(n)) return true;
        }
    return false;
}

bool ZBInput::GetDown(std::string_view id, bool blockIfGamePaused) { return Test(id, blockIfGamePaused, false); }
bool ZBInput::GetHold(std::string_view id, bool blockIfGamePaused) { return Test(id, blockIfGamePaused, true); }

// With the bindings InputIds sets, Block and Dodge have mouse buttons only and so give false here.
bool ZBInput::GetUp(std::string_view id) {
    if (auto* keys = KeysOf(id))
        for (KeyCode k : *keys)
            if (Input::GetKeyUp(k)) return true;
    return false;
}

// The order of the list is the priority: if two of the ids go down in the same frame, the earlier
// one is returned.
std::string ZBInput::GetWhichIsDown(const std::vector<std::string>& ids) {
    for (const auto& id : ids)
        if (GetDown(id, true)) return id;
    return {};
}

// The result views the caller's own characters, so the names must be non-null and must outlive it.
std::string_view ZBInput::GetWhichIsDown(std::span<const char* const> ids) {
    for (const char* id : ids)
        if (GetDown(id, true)) return id;
    return {};
}

// Asks the engine directly, whatever the bindings or the pause flag say.
bool ZBInput::AnyMouseButtonDown() {
    for (ZBMouseButton b : engine::EnumValues<ZBMouseButton>())
        if (Input::GetMouseButtonDown(static_cast<int>(b))) return true;
    return false;
}

KeyCode ZBInput::GetKeyCode(std::string_view id, int inputIndex) {
    auto* keys = KeysOf(id);
    // The null test has to come first, as the size test dereferences the list. With two keys
    // bound, indices 0 and 1 pass; -1 and 2 are logged.
    if (!keys || inputIndex < 0 || static_cast<size_t>(inputIndex) >= keys->size()) {
        engine::Log::Error("No key binding " + std::to_string(inputIndex) + " for the input " + std::string(id));
        return KeyCode::None;
    }
    return (*keys)[static_cast<size_t>(inputIndex)];
}

// Indices count within one kind: for Fishing, index 0 is the left button here and Space in
// GetKeyCode.
ZBMouseButton ZBInput::GetMouseBtn(std::string_view id, int inputIndex) {
    auto* mouse = MouseOf(id);
    if (!mouse || inputIndex < 0 || static_cast<size_t>(inputIndex) >= mouse->size()) {
        engine::Log::Error("No mouse binding " + std::to_string(inputIndex) + " for the input " + std::string(id));
        return ZBMouseButton::None;
    }
    return (*mouse)[static_cast<size_t>(inputIndex)];
}

// Unlike GetKeyCode and GetMouseBtn, a bad index is answered without an error line.
std::string ZBInput::GetInputName(std::string_view id, bool compact, int index) {
    auto inRange = [index](const auto* list) { return index >= 0 && static_cast<size_t>(index) < list->size(); };
    if (auto* keys = KeysOf(id)) {
        // An index past the keys does not carry on into the mouse list: Fishing at index 1 is
        // "None", although a button is bound too.
        if (!inRange(keys)) return "None";
        KeyCode key = (*keys)[static_cast<size_t>(index)];
        std::string name = engine::Str(key);
        // Drops the five letters of "Alpha", so Alpha1 shows as "1" in both the compact and the
        // long form.
        if (name.starts_with("Alpha")) return name.substr(5);
        // Only these six keys have a short form; other keys get the same name in either mode.
        if (compact) {
            switch (key) {
                case KeyCode::RightArrow: return "Right";
                case KeyCode::LeftArrow: return "Left";
                case KeyCode::RightShift: return "ShiftR";
                case KeyCode::LeftShift: return "Shift";
                case KeyCode::RightControl: return "CtrlR";
                case KeyCode::LeftControl: return "Ctrl";
                default: break;
            }
        }
        return ZBExtString::CamelSpace(name);
    }
    // Reached only when the id has no key entry at all.
    if (auto* mouse = MouseOf(id)) {
        if (!inRange(mouse)) return "None";
        switch ((*mouse)[static_cast<size_t>(index)]) {
            case ZBMouseButton::Left: return compact ? "L.Click" : "Left Mouse Button";
            case ZBMouseButton::Right: return compact ? "R.Click" : "Right Mouse Button";
            case ZBMouseButton::Wheel: return compact ? "Wheel" : "Mouse Wheel";
            case ZBMouseButton::None: return "None";
        }
    }
    return "None";
}

}  // namespace RUzevivur

// Overwrites id by id without clearing first, so it can be called again when the layout changes,
// and bindings under other ids survive.
void InputIds::SetBindings(UserSettings::KeyboardLayoutType layout) {
    using RUzevivur::ZBInput;
    using RUzevivur::ZBMouseButton;
    using engine::KeyCode;
    using K = std::vector<KeyCode>;
    using M = std::vector<ZBMouseButton>;
    if (layout == UserSettings::KeyboardLayoutType::QWERTY) {
        ZBInput::SetBinding(Skill1, K{KeyCode::Q});
        ZBInput::SetBinding(Skill2, K{KeyCode::W});
        ZBInput::SetBinding(Skill3, K{KeyCode::E});
        ZBInput::SetBinding(Skill4, K{KeyCode::R});
        ZBInput::SetBinding(Skill5, K{KeyCode::A});
        ZBInput::SetBinding(Skill6, K{KeyCode::S});
        ZBInput::SetBinding(Skill7, K{KeyCode::D});
        ZBInput::SetBinding(Skill8, K{KeyCode::F});
        // Movement shares letters with the skills: D is both Skill7 and Right, so one press
        // answers for both ids and the caller must decide which applies.
        ZBInput::SetBinding(ZBInput::Right, K{KeyCode::RightArrow, KeyCode::D});
        ZBInput::SetBinding(ZBInput::Left, K{KeyCode::LeftArrow, KeyCode::A});
        ZBInput::SetBinding(ZBInput::Up, K{KeyCode::UpArrow, KeyCode::W});
        ZBInput::SetBinding(ZBInput::Down, K{KeyCode::DownArrow, KeyCode::S});
    } else if (layout == UserSettings::KeyboardLayoutType::AZERTY) {
        // Q and A, and W and Z, trade places against QWERTY, which keeps the skills and the
        // movement keys at the same physical positions.
        ZBInput::SetBinding(Skill1, K{KeyCode::A});
        ZBInput::SetBinding(Skill2, K{KeyCode::Z});
        ZBInput::SetBinding(Skill3, K{KeyCode::E});
        ZBInput::SetBinding(Skill4, K{KeyCode::R});
        ZBInput::SetBinding(Skill5, K{KeyCode::Q});
        ZBInput::SetBinding(Skill6, K{KeyCode::S});
        ZBInput::SetBinding(Skill7, K{KeyCode::D});
        ZBInput::SetBinding(Skill8, K{KeyCode::F});
        ZBInput::SetBinding(ZBInput::Right, K{KeyCode::RightArrow, KeyCode::D});
        ZBInput::SetBinding(ZBInput::Left, K{KeyCode::LeftArrow, KeyCode::Q});
        ZBInput::SetBinding(ZBInput::Up, K{KeyCode::UpArrow, KeyCode::Z});
        ZBInput::SetBinding(ZBInput::Down, K{KeyCode::DownArrow, KeyCode::S});
    }
    // From here on the bindings do not depend on the layout. Several ids share an input, such as
    // Tab for Inventory and SwitchTarget, and nothing here makes them exclusive.
    ZBInput::SetBinding(Prompt, M{ZBMouseButton::Left});
    ZBInput::SetBinding(Inventory, K{KeyCode::Tab});
    ZBInput::SetBinding(ZBInput::Pause, K{KeyCode::Escape});
    ZBInput::SetBinding(AtkBow, K{KeyCode::Space});
    ZBInput::SetBinding(Block, M{ZBMouseButton::Left});
    ZBInput::SetBinding(Dodge, M{ZBMouseButton::Right});
    ZBInput::SetBinding(Fishing, K{KeyCode::Space});
    // Adds to the Space binding above instead of replacing it, because buttons are kept in their
    // own table.
    ZBInput::SetBinding(Fishing, M{ZBMouseButton::Left});
    ZBInput::SetBinding(SwitchTarget, K{KeyCode::Tab});
    ZBInput::SetBinding(Potion1, K{KeyCode::Alpha1});
    ZBInput::SetBinding(Potion2, K{KeyCode::Alpha2});
    ZBInput::SetBinding(Potion3, K{KeyCode::Alpha3});
    ZBInput::SetBinding(Flute, K{KeyCode::Alpha4});
}
