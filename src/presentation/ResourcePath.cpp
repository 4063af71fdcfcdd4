/*
 * Builds the path of a character's skeleton, whose folder and file share one name: "Vize" gives
 * "Animation/Character/Vize/Vize_SkeletonData", the same as VizeAnim.
 */
#include "presentation/ResourcePath.h"

#include "state/NpcHelper.h"
#include "state/NpcSkinData.h"

std::string ResourcePath::GetSkeleton(NpcId id) {
    const bool shared = NpcSkinData::IsSkinnable(id) || NpcHelper::IsVize(id);
    return GetSkeleton(shared ? NpcHelper::GetRadical(id) : engine::Str(id));
}

std::string ResourcePath::GetSkeleton(const std::string& name) {
    return std::string(Character) + name + "/" + name + "_SkeletonData";
}
