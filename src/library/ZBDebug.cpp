/*
 * Gives developers keyboard shortcuts, markers in the world and text output, all of which do
 * nothing while the debug flag is off. The shortcuts pass through IsPressing, while AddPoint and
 * WriteInConsole test the flag themselves. The marker template, marker container and console text
 * are held in file-level references that are looked up again whenever they read empty. Only the G
 * shortcut needs a live component, since it runs from Update.
 */
#include "library/ZBDebug.h"

#include <array>
#include <utility>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"

ENGINE_REGISTER(RUzevivur::ZBDebug)

namespace RUzevivur {

using engine::Input;
using engine::KeyCode;

bool ZBDebug::IsPressing() { return debugOn_ && engine::World::TryCurrent() && Input::GetKey(KeyCode::Space); }

// Call this every frame, as Update does not: the scale keys count only on the frame they go down.
// A chosen scale stays after the keys are released, until Keypad9 sets 1 again.
void ZBDebug::HandleTimeScale() {
    if (!IsPressing() || !Input::GetKey(KeyCode::T)) return;
    static constexpr std::array<std::pair<KeyCode, float>, 12> table{{
        {KeyCode::Keypad0, 0.f},
        {KeyCode::Keypad1, 0.05f},
        {KeyCode::Keypad2, 0.2f},
        {KeyCode::Keypad3, 0.3f},
        {KeyCode::Keypad4, 0.4f},
        {KeyCode::Keypad5, 0.5f},
        {KeyCode::Keypad6, 0.6f},
        {KeyCode::Keypad7, 0.7f},
        {KeyCode::Keypad8, 0.8f},
        {KeyCode::Keypad9, 1.f},
        {KeyCode::UpArrow, 4.f},
        {KeyCode::RightArrow, 10.f},
    }};
    // If several listed keys go down in one frame, the last row of the table wins.
    for (auto [key, scale] : table)
        if (Input::GetKeyDown(key)) engine::Time::SetTimeScale(scale);
}

namespace {
// Found or made once, then reused; a container destroyed with its scene reads empty and is made again.
engine::Ref<engine::Template> debugPoint;
engine::Ref<engine::SceneObject> pointContainer;
}  // namespace

void ZBDebug::AddPoint(engine::Vector3 pos, engine::Color color, engine::Transform* parent) {
    if (!debugOn_) return;
    if (!debugPoint) debugPoint = engine::Resources::LoadTemplate(DebugPointPath);
    // A failed load leaves the reference empty, so the next call tries again.
    if (!debugPoint) return;
    if (!pointContainer) pointContainer = engine::SceneObject::Create("DebugPoints");
    engine::SceneObject* under = parent ? &parent->Owner() : pointContainer.Get();
    engine::SceneObject* point = engine::Instantiate(*debugPoint, pos, under);
    if (!point) return;
    // All zeros is the default argument, so a fully transparent black marker cannot be asked for.
    if (color == engine::Color{0, 0, 0, 0}) color = {1, 0, 0, 1};
    if (auto* sprite = point->GetComponentInChildren<engine::SpriteRenderer>(true)) sprite->SetColor(color);
}

void ZBDebug::Update() {
    if (IsPressing() && Input::GetKeyDown(KeyCode::G)) {
        // IsPressing has already checked that a world exists, so Current can be used here.
        size_t n = engine::World::Current().FindObjectsOfType<engine::Component>(false).size();
        engine::Log::Info("Scripted components in the scene: " + std::to_string(n));
    }
}

namespace {
engine::Ref<engine::Text> console;  // found on first use
}  // namespace

void ZBDebug::WriteInConsole(std::string_view txt, bool addLine) {
    if (!debugOn_) return;
    if (!console)
        if (engine::SceneObject* o = engine::World::Current().Find("Console")) console = o->GetComponent<engine::Text>();
    engine::Text* text = console.Get();
    if (!text) return;
    text->SetText(addLine ? text->GetText() + "\n" + std::string(txt) : std::string(txt));
}

}  // namespace RUzevivur
