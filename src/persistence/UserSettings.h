#pragma once
// The user's own settings, as far as the input bindings read them: the keyboard layout.

class UserSettings {
public:
    enum class KeyboardLayoutType { QWERTY = 0, AZERTY = 1 };
};
