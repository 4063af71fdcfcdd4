#pragma once
// ZBDebug: the game's debug-mode flag, the Space-held test that guards every developer shortcut,
// the time-scale shortcuts, coloured point markers and the on-screen console line writer.
// ZBAssert: two checks that do nothing.

#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/RunState.h"
#include "library/ZBBehaviour.h"

namespace RUzevivur {

class ZBDebug : public ZBBehaviour {
    ENGINE_TYPE(ZBDebug, ZBBehaviour)
public:
    static constexpr const char* MissingWord = "_MissingWord";
    /// The marker template loaded by AddPoint.
    static constexpr const char* DebugPointPath = "RUzevivur/DebugPoint";

    static bool DebugOn() { return debugOn_; }
    static void SetDebugOn(bool on) { debugOn_ = on; }
    static void SetDebugMode(bool activated) { debugOn_ = activated; }
    /// Debug mode and the Space key held.
    static bool IsPressing();
    /// Holding Space and T, the keypad digits and two arrows set the time scale.
    static void HandleTimeScale();
    /// A coloured marker at a world position (debug mode only); (0, 0, 0, 0) means opaque red.
    static void AddPoint(engine::Vector3 pos, engine::Color color = {0, 0, 0, 0}, engine::Transform* parent = nullptr);
    /// Writes in the text of the object named "Console" (debug mode only).
    static void WriteInConsole(std::string_view txt, bool addLine);

protected:
    void Update() override;

private:
    static inline engine::RunVar<bool> debugOn_{false};
};

class ZBAssert {
public:
    template <typename T>
    static void NotInProjectContext(const T*) {}
    template <typename T>
    static void SpriteNotNull(const T*) {}
};

}  // namespace RUzevivur
