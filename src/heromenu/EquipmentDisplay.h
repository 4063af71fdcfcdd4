#pragma once
// EquipmentDisplay: a stand-alone icon of one equipment piece (daggers shown twice, crossed),
// shown only when the hero owns the piece. Made on request from the template
// "UI/EquipmentDisplay".

#include <string>

#include "engine/core/Ref.h"
#include "state/EquipmentPieceState.h"
#include "ids/SetId.h"
#include "ui/ZBUIElement.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine

class EquipmentDisplay : public RUzevivur::UI::ZBUIElement {
    ENGINE_TYPE(EquipmentDisplay, RUzevivur::UI::ZBUIElement)
public:
    static constexpr const char* TemplatePath = "UI/EquipmentDisplay";

    bool UseNativeSize = true;
    float DaggerOffset = 12;

    static void Reflect(engine::TypeBuilder<EquipmentDisplay>& t);

    /// Places the display under parent (when given) at local zero and the scale, shows the piece
    /// and shows the display exactly when the piece is owned.
    void Set(engine::Transform* parent, SetId setId, const std::string& part, const std::string& iconFile, float scale,
             const EquipmentPieceState& state);
    /// With updateOwned: the display's object is active exactly when its piece is owned.
    void UpdateState(bool updateOwned);

    SetId GetSetId() const { return setId_; }
    const std::string& Part() const { return part_; }
    const std::string& File() const { return file_; }
    engine::Image* Icon() const { return icon_.Get(); }
    engine::Image* IconBis() const { return iconBis_.Get(); }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void refreshSprite();

    SetId setId_ = SetId::Basic;
    std::string part_;
    std::string file_;
    EquipmentPieceState state_;
    bool hasState_ = false;
    engine::Ref<engine::Image> icon_;
    engine::Ref<engine::Image> iconBis_;
};
