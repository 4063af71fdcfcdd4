#pragma once
// MainHeroCreation: the scene where the hero of a new save slot is made. Six sliders set the face
// parts, two palettes the hair and beard colours, a field takes the name (or the name pools draw
// one for the gender the face suggests), and Proceed hands the hero to the tutorial. The choices
// live in the shared hero skin and the hero's name; nothing is saved here.

#include <map>
#include <string>

#include "scenes/MainBase.h"
#include "engine/core/Ref.h"
#include "engine/core/Service.h"
#include "ids/Gender.h"

class Tutorial;
namespace engine {
class InputField;
struct Color;
}  // namespace engine
namespace RUzevivur {
class ParalaxManager;
class ZBBlur;
namespace UI {
class ZBButton;
class ZBUIElement;
}  // namespace UI
}  // namespace RUzevivur

namespace Hero {

class HeroDisplay;
class SkinSelector;
class ColorPicker;

class MainHeroCreation : public MainBase {
    ENGINE_TYPE(MainHeroCreation, MainBase)
public:
    /// Face slots whose last attachments are kept for the extra-parts build: 4 accessories, 2 tattoos.
    static constexpr int AccessoryKept = 4;
    static constexpr int TattooKept = 2;

    void Init(engine::Ref<HeroDisplay> hero, Tutorial& tutorial);

    /// The click predicate of Proceed: a name is typed; an empty field shakes red instead.
    bool CheckName();
    /// From the Eyes and Hair attachments of the hero's skin; a text that is no number counts as not female.
    Gender deduceGender() const;
    static Gender GenderOf(const std::string& eyes, const std::string& hair);

    SkinSelector* Selector(const std::string& slot) const;
    HeroDisplay* Hero() const { return hero.Get(); }
    engine::InputField* NameInput() const { return nameInput.Get(); }
    RUzevivur::ZBBlur* Blur() const { return blur.Get(); }
    ColorPicker* ColorsHair() const { return colorsHair.Get(); }
    ColorPicker* ColorsBeard() const { return colorsBeard.Get(); }

    void setRandomName(RUzevivur::UI::ZBButton* button = nullptr);
    void setRandomSkin(RUzevivur::UI::ZBButton* button = nullptr);

protected:
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void setUp();
    void startIntro(RUzevivur::UI::ZBButton* button);
    void setSkinColorHair(engine::Color color);
    void setSkinColorBeard(engine::Color color);
    void updateHeroSkin(const std::string& slot, int index);
    void setHeroName(const std::string& text);
    void shakeName();

    std::map<std::string, engine::Ref<SkinSelector>> skinSelectors;
    engine::Ref<RUzevivur::UI::ZBButton> btnRandomName;
    engine::Ref<RUzevivur::UI::ZBButton> btnRandomSkin;
    engine::Ref<RUzevivur::UI::ZBButton> btnBack;
    engine::Ref<RUzevivur::UI::ZBButton> btnProceed;
    engine::Ref<ColorPicker> colorsHair;
    engine::Ref<ColorPicker> colorsBeard;
    engine::Ref<engine::InputField> nameInput;
    engine::Ref<RUzevivur::ParalaxManager> background;
    engine::Ref<RUzevivur::ZBBlur> blur;
    engine::Ref<RUzevivur::UI::ZBUIElement> ui;
    engine::Ref<HeroDisplay> hero;
    engine::ServiceRef<Tutorial> tutorial;
    bool setUp_ = false;
};

}  // namespace Hero
