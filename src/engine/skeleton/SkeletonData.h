#pragma once
// Skeleton data: the shared, read-only description of a rig, loaded from our own JSON format
// (see SkeletonJson.h). Bones parent-first, slots in draw order, skins that map (slot, attachment
// name) to an attachment, named events and named animations in the file's order.
//
// A skeleton instance (Skeleton.h) and an animation state (AnimationState.h) are made from it;
// both keep it alive through a shared_ptr, so data may be replaced under a component while older
// track entries are still held by game code.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/skeleton/Animation.h"

namespace engine {

struct BoneData {
    std::string name;
    int index = 0;
    int parent = -1;  // index of the parent bone, -1 for a root
    // Setup pose, relative to the parent: position in skeleton units, rotation in degrees.
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    float length = 0;  // for tools and debug drawing only
};

struct SlotData {
    std::string name;
    int index = 0;
    int bone = 0;
    Color color = Color::White();
    std::string attachment;  // setup attachment name, empty for none
};

/// A picture hung on a slot's bone: the sprite (a resource path) drawn as a quad of `width` x
/// `height` skeleton units, centred on (x, y) in the bone's space, rotated and scaled. An
/// attachment without a sprite exists (it can be looked up and counted) but draws nothing.
struct Attachment {
    std::string name;
    std::string sprite;
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, width = 0, height = 0;
    Color color = Color::White();
    /// The quad's corners in the bone's space: bottom-left, bottom-right, top-right, top-left.
    Vector2 corners[4];

    bool Draws() const { return !sprite.empty() && width != 0 && height != 0; }
    void ComputeCorners();
};

/// Attachments by slot and name. A slot's entries keep the file's order.
class Skin {
public:
    explicit Skin(std::string name, size_t slotCount) : name_(std::move(name)), slots_(slotCount) {}

    const std::string& Name() const { return name_; }
    const Attachment* Find(int slotIndex, std::string_view attachmentName) const;
    /// The entries of one slot, in file order.
    const std::vector<std::unique_ptr<Attachment>>& Entries(int slotIndex) const { return slots_[slotIndex].entries; }
    size_t Count(int slotIndex) const { return slots_[slotIndex].entries.size(); }
    /// Adds or replaces; returns the stored attachment.
    Attachment& Add(int slotIndex, Attachment attachment);

private:
    struct StringHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    struct SlotEntries {
        std::vector<std::unique_ptr<Attachment>> entries;
        std::unordered_map<std::string, size_t, StringHash, std::equal_to<>> byName;
    };
    std::string name_;
    std::vector<SlotEntries> slots_;
};

/// A named event with its default payloads; keys may override each payload.
struct EventData {
    std::string name;
    int index = 0;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

class SkeletonData {
public:
    /// Current version of the file format written by tools/rigs and read here.
    static constexpr int kFormatVersion = 1;

    const std::string& Name() const { return name_; }
    /// Where it was read from (a resource path or a file), for messages.
    const std::string& Source() const { return source_; }

    const std::vector<BoneData>& Bones() const { return bones_; }
    const std::vector<SlotData>& Slots() const { return slots_; }
    const std::vector<std::unique_ptr<Skin>>& Skins() const { return skins_; }
    const std::vector<EventData>& Events() const { return events_; }
    /// In the file's order.
    const std::vector<std::unique_ptr<Animation>>& Animations() const { return animations_; }

    const BoneData* FindBone(std::string_view name) const;
    int FindBoneIndex(std::string_view name) const;
    const SlotData* FindSlot(std::string_view name) const;
    int FindSlotIndex(std::string_view name) const;
    const Skin* FindSkin(std::string_view name) const;
    /// Always present (made empty when the file has none).
    const Skin& DefaultSkin() const { return *skins_.front(); }
    const EventData* FindEvent(std::string_view name) const;
    const Animation* FindAnimation(std::string_view name) const;

    /// Default mix duration and per-pair mixes written in the file (copied into each state).
    float DefaultMix() const { return defaultMix_; }
    struct Mix {
        int from, to;
        float duration;
    };
    const std::vector<Mix>& Mixes() const { return mixes_; }

private:
    friend class SkeletonJson;
    std::string name_;
    std::string source_;
    std::vector<BoneData> bones_;
    std::vector<SlotData> slots_;
    std::vector<std::unique_ptr<Skin>> skins_;  // [0] is the default skin
    std::vector<EventData> events_;
    std::vector<std::unique_ptr<Animation>> animations_;
    float defaultMix_ = 0;
    std::vector<Mix> mixes_;
    struct StringHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, int, StringHash, std::equal_to<>> animationIndex_;
};

}  // namespace engine
