#pragma once
// ZBInput: action ids (texts) bound to keys and mouse buttons; whether a binding went down this
// frame, is held or was released, optionally answering nothing while the game is paused; and the
// short or long on-screen name of a binding.

#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/KeyCode.h"
#include "library/UserSettings.h"

namespace RUzevivur {

/// The value is the engine's mouse-button number.
enum class ZBMouseButton { Left = 0, Right = 1, Wheel = 2, None = 3 };
ENGINE_ENUM_NAMES(ZBMouseButton, Left, Right, Wheel, None)

class ZBInput {
public:
    static constexpr const char* Any = "any";
    static constexpr const char* Up = "Up";
    static constexpr const char* Down = "Down";
    static constexpr const char* Left = "Left";
    static constexpr const char* Right = "Right";
    static constexpr const char* Pause = "Pause";
    static constexpr const char* Prompt = "Prompt";
    static constexpr const char* MouseX = "Mouse X";
    static constexpr const char* MouseY = "Mouse Y";
    static constexpr const char* MouseWheel = "Mouse ScrollWheel";

    /// Replaces the id's keys (or mouse buttons).
    static void SetBinding(std::string_view id, std::vector<engine::KeyCode> keyCode);
    static void SetBinding(std::string_view id, std::vector<ZBMouseButton> mouseBtn);
    /// Forgets every binding (a new run, tests).
    static void ClearBindings();

    static bool GetDown(std::string_view id, bool blockIfGamePaused);
    static bool GetHold(std::string_view id, bool blockIfGamePaused);
    /// A bound key was released this frame (keys only; the pause flag is not looked at). An id
    /// without key bindings answers false.
    static bool GetUp(std::string_view id);
    /// The first id for which GetDown(id, true) holds, or "".
    static std::string GetWhichIsDown(const std::vector<std::string>& ids);
    /// The same over a fixed list of names, without building a list each frame.
    static std::string_view GetWhichIsDown(std::span<const char* const> ids);
    static bool AnyMouseButtonDown();

    /// The binding at the index; KeyCode::None (or ZBMouseButton::None), with an error line, when
    /// the id has no such binding.
    static engine::KeyCode GetKeyCode(std::string_view id, int inputIndex);
    static ZBMouseButton GetMouseBtn(std::string_view id, int inputIndex);

    /// The on-screen name of the binding at the index: key bindings win over mouse bindings;
    /// "None" without any (or with an index outside the bindings).
    static std::string GetInputName(std::string_view id, bool compact, int alernativeInputIndex);

    static const std::vector<engine::KeyCode>* KeysOf(std::string_view id);
    static const std::vector<ZBMouseButton>* MouseOf(std::string_view id);

private:
    static bool Test(std::string_view id, bool blockIfGamePaused, bool held);
};

}  // namespace RUzevivur

/// The game's action ids (each equal to its own name) and their bindings for a keyboard layout.
class InputIds {
public:
    static constexpr const char* AtkBow = "AtkBow";
    static constexpr const char* Block = "Block";
    static constexpr const char* Dodge = "Dodge";
    static constexpr const char* Fishing = "Fishing";
    static constexpr const char* Flute = "Flute";
    static constexpr const char* Inventory = "Inventory";
    static constexpr const char* Potion1 = "Potion1";
    static constexpr const char* Potion2 = "Potion2";
    static constexpr const char* Potion3 = "Potion3";
    static constexpr const char* Prompt = "Prompt";
    static constexpr const char* Skill1 = "Skill1";
    static constexpr const char* Skill2 = "Skill2";
    static constexpr const char* Skill3 = "Skill3";
    static constexpr const char* Skill4 = "Skill4";
    static constexpr const char* Skill5 = "Skill5";
    static constexpr const char* Skill6 = "Skill6";
    static constexpr const char* Skill7 = "Skill7";
    static constexpr const char* Skill8 = "Skill8";
    static constexpr const char* Skill9 = "Skill9";
    static constexpr const char* Skill10 = "Skill10";
    static constexpr const char* SwitchTarget = "SwitchTarget";

    /// Binds every action id of the game on ZBInput; a layout other than QWERTY and AZERTY leaves
    /// the layout-dependent ids as they were.
    static void SetBindings(UserSettings::KeyboardLayoutType layout);
};
