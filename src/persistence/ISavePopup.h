#pragma once
// What the save manager asks of the saving indicator: to show itself after a completed save.
// The indicator is a screen element; the save manager reaches it through a Ref, so a save works
// (without indicator) when there is none or it is gone.

class ISavePopup {
public:
    virtual ~ISavePopup() = default;
    virtual void Appear() = 0;
};
