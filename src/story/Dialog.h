#pragma once
// Dialog: the one dialog box of the game ("UI/Dialog"). So far only its run flag: set while a
// dialog is on screen, it holds the UI input gate.

#include "ui/ZBUIElement.h"

class Dialog : public RUzevivur::UI::ZBUIElement {
    ENGINE_TYPE(Dialog, RUzevivur::UI::ZBUIElement)
public:
    static bool Running() { return running_; }
    static void SetRunning(bool running) { running_ = running; }

private:
    static inline bool running_ = false;
};
