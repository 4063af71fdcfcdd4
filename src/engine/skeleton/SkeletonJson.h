#pragma once
// Reading skeleton data files, our own JSON format (version 1), written by tools/rigs:
//
// {
//   "skeleton": {"format": "vize-skeleton", "version": 1, "name": "Vize"},
//   "bones": [{"name": "root"},
//             {"name": "Hips", "parent": "root", "x": 0, "y": 0.9, "rotation": 0,
//              "scaleX": 1, "scaleY": 1, "length": 0.3}, ...],          parents before children
//   "slots": [{"name": "Body", "bone": "Chest", "color": "ffffffff", "attachment": "Basic"}, ...],
//                                                                     in draw order, back first
//   "skins": [{"name": "default",
//              "attachments": {"Body": {"Basic": {"sprite": "Animation/.../BodyBasic", "x": 0,
//                  "y": 0, "rotation": 0, "scaleX": 1, "scaleY": 1, "width": 0.6,
//                  "height": 0.7, "color": "ffffffff"}}}}, ...],  "default" first (or absent)
//   "events": [{"name": "go", "int": 0, "float": 1, "string": "Front"}, ...],
//   "mix": {"default": 0.1, "pairs": [["idle", "walk", 0.2], ...]},
//   "animations": [{"name": "idle", "duration": 1.2,
//       "bones": {"Hips": {"rotate": [[0, 5], [0.6, -5, "stepped"], [1.2, 5, [0.25, 0, 0.75, 1]]],
//                          "translate": [[0, 0, 0], [0.6, 0, 0.05]],
//                          "scale": [[0, 1, 1]]}},
//       "slots": {"Lid": {"attachment": [[0, "LidShut"], [0.5, null]],
//                         "color": [[0, "ffffffff"], [0.3, "ff0000ff"]]}},
//       "events": [{"time": 0.3, "name": "go", "string": "Front", "float": 1}]}, ...]
// }
//
// Keys are [time, value(s), curve?] with the curve "linear" (default), "stepped" or a Bezier
// [cx1, cy1, cx2, cy2]; times ascend. Colours are "rrggbb(aa)" or [r, g, b(, a)] in 0-1. An
// animation's duration defaults to its last key. Event keys take the event's payloads unless
// they give their own. Unknown members are ignored, so newer tools can add optional data; a file
// of a newer version is refused.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/JsonFwd.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

class SkeletonJson {
public:
    static constexpr const char* kFormatName = "vize-skeleton";

    /// Builds skeleton data from a document; nullptr with the reason in `error` on a fault.
    static std::shared_ptr<const SkeletonData> Read(const Json& document, std::string source, std::string* error);
    static std::shared_ptr<const SkeletonData> ReadFile(const std::filesystem::path& file, std::string* error);

    /// Skeleton data by resource path ("Animation/Character/Vize/Vize_SkeletonData" is
    /// assets/Resources/Animation/Character/Vize/Vize_SkeletonData.json), read once and shared.
    /// nullptr, with an error logged, when the file is missing or faulty.
    static std::shared_ptr<const SkeletonData> Load(std::string_view resourcePath);
    /// Forgets every loaded file (tests that rewrite content).
    static void ClearCache();
    /// The skeleton data loaded and kept, and about what it holds on the heap (measured as each
    /// was built; 0 where the allocator does not tell).
    struct Kept {
        size_t rigs = 0, bytes = 0;
    };
    static Kept CacheSize();
};

}  // namespace engine
