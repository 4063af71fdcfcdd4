#pragma once
// The hero's skin (the figure bound under "SkinHero") in the save record, on HeroSkinDefault.

#include <memory>

#include "engine/di/Injection.h"
#include "persistence/SaveSection.h"

namespace AnimationArmature {
class VizeSkin;
}

namespace Hero {

class HeroSkinSection final : public System::EntrySection {
public:
    using InjectConstructor = void(std::shared_ptr<System::SaveSections>,
                                   engine::Id<"SkinHero", AnimationArmature::VizeSkin&>);
    HeroSkinSection(std::shared_ptr<System::SaveSections> sections, AnimationArmature::VizeSkin& heroSkin);
};

}  // namespace Hero
