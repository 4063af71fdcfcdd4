#pragma once
// The scripted tutorial. Only its run flag lives here so far: while it is set nothing is saved.

class Tutorial {
public:
    static bool Running() { return running_; }
    static void SetRunning(bool running) { running_ = running; }

private:
    static inline bool running_ = false;
};
