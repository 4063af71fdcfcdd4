/*
 * Labels a note button once, on Awake, with the key of a skill input.
 */
#include "combat/ButtonNote.h"

#include "engine/ui/Text.h"
#include "library/ZBExtWorldObject.h"
#include "library/ZBInput.h"

ENGINE_REGISTER(Combat::ButtonNote)

namespace Combat {

void ButtonNote::Awake() {
    ZBButton::Awake();
    const std::string& name = Owner().Name();
    if (name.empty()) return;
    // Just the last character counts: a name ending in 3 gives "Skill3".
    if (auto* key = RUzevivur::ZBExtWorldObject::GetComponentNamed<engine::Text>(Owner(), "Key", true))
        key->SetText(RUzevivur::ZBInput::GetInputName("Skill" + name.substr(name.size() - 1), true, 0));
}

}  // namespace Combat
