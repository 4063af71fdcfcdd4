#pragma once
// Resource path constants and the skeleton of any character.

#include <string>

#include "ids/NpcId.h"

class ResourcePath {
public:
    ResourcePath() = delete;

    static constexpr const char* CombatActions = "Combat/Actions/";
    static constexpr const char* Training = "Training/";
    static constexpr const char* TrainingElements = "Training/Elements/";
    static constexpr const char* SpritesBooks = "Sprites/Books/";
    static constexpr const char* SpritesPurse = "Sprites/Purse/";
    static constexpr const char* SpritesResources = "Sprites/Resources/";
    static constexpr const char* SpriteStats = "Sprites/StatsIcons/";
    static constexpr const char* SpriteCards = "Sprites/Cards/";
    static constexpr const char* Bow = "Animation/Bow/Bow_SkeletonData";
    static constexpr const char* Fish = "Animation/Fish/";
    static constexpr const char* Items = "Animation/Character/Vize/Skin/Items/";
    static constexpr const char* Character = "Animation/Character/";
    static constexpr const char* VizeAnim = "Animation/Character/Vize/Vize_SkeletonData";
    static constexpr const char* VizeSkin = "Animation/Character/Vize/Skin/";
    static constexpr const char* Sets = "Animation/Character/Vize/Skin/Sets/";

    /// Kinds that share a skeleton (creature families, every Vize) use their family's; any other
    /// id uses the skeleton of its whole name.
    static std::string GetSkeleton(NpcId id);
    static std::string GetSkeleton(const std::string& name);
};
