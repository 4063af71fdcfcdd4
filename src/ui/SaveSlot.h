#pragma once
// SaveSlot: the title screen's button for one save slot. It shows an empty slot, or the hero
// stored in it (name, level, play time and the figure dressed in the saved skin), and carries a
// delete button that empties the slot after a confirmation. The title screen fills it from the
// slot's file and handles the click.

#include <string>

#include "engine/core/Ref.h"
#include "state/VizeSkin.h"
#include "library/ZBAnimation.h"
#include "ui/ButtonNavigate.h"
#include "ui/PopupConfirmation.h"

namespace RUzevivur {

class SaveSlot : public UI::ButtonNavigate {
    ENGINE_TYPE(SaveSlot, UI::ButtonNavigate)
public:
    int slotIndex = 0;
    engine::Ref<engine::Text> heroName;
    engine::Ref<engine::Text> heroLevel;
    engine::Ref<engine::Text> timePlayed;
    engine::Ref<ZBAnimation> anim;
    engine::Ref<UI::ZBButton> btnDelete;
    engine::Ref<engine::SceneObject> empty;
    engine::Ref<engine::SceneObject> content;

    static void Reflect(engine::TypeBuilder<SaveSlot>& t);

    /// Injection: the shared confirmation popup.
    void Init(engine::Ref<UI::PopupConfirmation> popupConfirmation) {
        popupConfirmation_ = popupConfirmation;
    }

    int SlotIndex() const { return slotIndex; }
    const std::string& TimePlayed() const;

    /// The empty look: localised "Empty", no level, "---", no delete button, no figure.
    void ClearInfo();
    /// A filled slot: name, level, play time and the figure dressed in the skin.
    void SetInfo(const std::string& name, int level, const std::string& time,
                 AnimationArmature::VizeSkin& skin);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void onClickDelete(UI::ZBButton* b);
    void deleteSlot();

    engine::Ref<UI::PopupConfirmation> popupConfirmation_;
};

}  // namespace RUzevivur
