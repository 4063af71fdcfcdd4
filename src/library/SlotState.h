#pragma once
// The state of one skin slot: the attachment it should show, the one it was made with, the last
// one a change replaced, the slot whose attachment it copies, its tint and its hide flags. Its
// eight fields are saved by name, in this order, inside the hero's "heroSkin" entry.

#include <string>

#include "engine/core/FieldTraitsFwd.h"
#include "engine/core/Math.h"

namespace RUzevivur::Animation {

class SlotState {
public:
    /// The tint as a record of its own, so that it is saved as {"r", "g", "b", "a"}.
    struct Rgba {
        float r = 1, g = 1, b = 1, a = 1;
        Rgba() = default;
        Rgba(engine::Color c) : r(c.r), g(c.g), b(c.b), a(c.a) {}  // NOLINT: a tint is a colour
        operator engine::Color() const { return {r, g, b, a}; }    // NOLINT
        static void Reflect(engine::StructFields<Rgba>& f);
        bool operator==(const Rgba&) const = default;
    };

    static constexpr const char* None = "none";

    SlotState() = default;
    SlotState(std::string attachment_, std::string source);

    const std::string& Attachment() const { return attachment; }
    /// Stores the name; the name it replaces becomes the previous one unless it is "none".
    void SetAttachment(std::string value);
    const std::string& DefaultAttachment() const { return defaultAttachment; }
    /// The last replaced attachment, or the default one before any change.
    const std::string& PreviousAttachment() const {
        return previousAttachment.empty() ? defaultAttachment : previousAttachment;
    }
    const std::string& SourceSlot() const { return sourceSlot; }
    engine::Color Color() const { return color; }
    void SetColor(engine::Color c) { color = c; }
    bool Hidden() const { return hidden; }
    void SetHidden(bool v) { hidden = v; }
    bool OverHide() const { return overHide; }
    void SetOverHide(bool v) { overHide = v; }
    bool OverShow() const { return overShow; }
    void SetOverShow(bool v) { overShow = v; }

    std::string ToString() const;

    static void Reflect(engine::StructFields<SlotState>& f);
    bool operator==(const SlotState&) const = default;

    std::string attachment;
    std::string defaultAttachment;
    std::string previousAttachment;
    std::string sourceSlot;
    Rgba color;
    bool hidden = false;
    bool overHide = false;
    bool overShow = false;
};

}  // namespace RUzevivur::Animation
