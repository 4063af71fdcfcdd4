/*
 * Explains a training discipline the first time it comes up. Check is the whole path: it reads the
 * flag named by StatKey, sets it, opens the popup and fits the texts, the icon and the input hints
 * to the discipline. Its result tells the caller whether the popup opened.
 */
#include "ui/PopupInstruction.h"

#include "presentation/Icons.h"
#include "engine/core/Reflect.h"
#include "engine/core/SceneObject.h"
#include "library/GameStats.h"
#include "library/TextFormat.h"
#include "library/ZBDebug.h"
#include "library/ZBInput.h"

ENGINE_REGISTER(RUzevivur::UI::PopupInstruction)

void RUzevivur::UI::PopupInstruction::Reflect(engine::TypeBuilder<RUzevivur::UI::PopupInstruction>& t) {
    t.Field("controls", &PopupInstruction::controls)
        .Field("inputKeys", &PopupInstruction::inputKeys)
        .Field("inputMouse", &PopupInstruction::inputMouse)
        .Field("rangeInstruction1", &PopupInstruction::rangeInstruction1)
        .Field("rangeInstruction2", &PopupInstruction::rangeInstruction2)
        .Field("keyLeft", &PopupInstruction::keyLeft)
        .Field("keyDown", &PopupInstruction::keyDown)
        .Field("keyUp", &PopupInstruction::keyUp)
        .Field("keyRight", &PopupInstruction::keyRight);
}

namespace RUzevivur::UI {

// Joins the two names, so Melee gives "MeleeInstructionDone" and each discipline has a flag of its
// own. Renaming either enum value would leave flags already saved unfound.
std::string PopupInstruction::StatKey(MainStats stats) {
    return engine::Str(stats) + engine::Str(GameStatsId::InstructionDone);
}

bool PopupInstruction::Check(MainStats stats) {
    ForceAwake();
    const std::string key = StatKey(stats);
    // Skipping with the debug key leaves the flag unset, so the instruction still comes up on a
    // later call without the key.
    if (GameStats::Get(key) != 0 || ZBDebug::IsPressing()) {
        Owner().SetActive(false);
        return false;
    }
    GameStats::Set(key, 1);
    open(2);
    Enable();
    if (engine::Image* icon = PopupIcon()) icon->SetSprite(Icons::Get(stats));
    const std::string name = engine::Str(stats);
    // Range, for example, takes "Training/Instruction/Range1" as its title and
    // "Training/Instruction/Range2" as its text.
    if (engine::Localize* title = MainTitle()) title->SetTerm("Training/Instruction/" + name + "1");
    if (engine::Text* t = Desc()) t->SetText(Loc::Get("Training/Instruction/" + name + "2"));
    const bool range = stats == MainStats::Range;
    if (engine::SceneObject* o = rangeInstruction1.Get()) o->SetActive(range);
    if (engine::SceneObject* o = rangeInstruction2.Get()) o->SetActive(range);
    // These two are explained with the direction keys and the rest with the mouse, so one of the
    // two hint groups below is active and the other is off.
    const bool keys = stats == MainStats::Melee || stats == MainStats::Agility;
    if (keys) {
        auto name1 = [](const char* id) { return ZBInput::GetInputName(id, true, 1); };
        if (engine::Text* t = keyDown.Get()) {
            t->SetText(name1(ZBInput::Down));
            // The melee drill cuts with three keys: its cap of the down key would ask for a fourth.
            if (engine::SceneObject* cap = t->Owner().Parent()) cap->SetActive(stats != MainStats::Melee);
        }
        if (engine::Text* t = keyUp.Get()) t->SetText(name1(ZBInput::Up));
        if (engine::Text* t = keyLeft.Get()) t->SetText(name1(ZBInput::Left));
        if (engine::Text* t = keyRight.Get()) t->SetText(name1(ZBInput::Right));
    }
    if (engine::SceneObject* o = inputKeys.Get()) o->SetActive(keys);
    if (engine::SceneObject* o = inputMouse.Get()) o->SetActive(!keys);
    // Comes last, when the hint group under the controls has been chosen.
    if (engine::SceneObject* o = controls.Get()) popInfo(*o);
    return true;
}

}  // namespace RUzevivur::UI
