#pragma once
// A skin: what a skeletal character wears and shows, as a table from slot name to slot state in
// the order the slots were added. Code builds it slot by slot, edits it, and applies it to an
// animated character after each batch of changes.

#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/core/Service.h"
#include "library/SlotState.h"

namespace RUzevivur {
class ZBAnimation;
}

namespace RUzevivur::Animation {

using SlotStateTable = engine::OrderedMap<std::string, SlotState>;

class ZBSkin : public engine::Service {
public:
    static constexpr const char* AttachmentNone = "none";
    static constexpr const char* AttachmentVoid = "";

    ZBSkin() = default;
    virtual ~ZBSkin() = default;

    /// The whole table (the same object; replacing it copies nothing else and applies nothing).
    SlotStateTable& SlotState() { return slots_; }
    const SlotStateTable& SlotState() const { return slots_; }
    void SetSlotState(SlotStateTable table) { slots_ = std::move(table); }

    void AddSlot(const std::string& slot, const std::string& attachment, const std::string& slotSource = "");
    void AddSlot(const std::string& slot, int attachment, const std::string& slotSource = "");
    void AddManySlot(const std::vector<std::string>& slots, const std::string& attachment);
    bool HasSlot(const std::string& slot) const { return slots_.ContainsKey(slot); }

    /// The slot's state itself, or nullptr (logged) for a slot the table lacks.
    Animation::SlotState* GetSlotState(const std::string& slot);
    std::string GetAttachment(const std::string& slot);
    std::string GetPreviousAttachment(const std::string& slot);
    engine::Color GetColor(const std::string& slot);
    bool IsHidden(const std::string& slot);
    bool IsOverHide(const std::string& slot);
    bool IsOverShow(const std::string& slot);
    /// Whether the slot's attachment begins with `type` ("Daggers" for "DaggersIron").
    bool IsType(const std::string& slot, const std::string& type);
    void SetAttachment(const std::string& slot, const std::string& attachment);
    /// Shows the slot's previous attachment again.
    void RevertAttachment(const std::string& slot);
    /// The previous attachment, or `defaultAttachment` when that is "none" or "".
    void RevertAttachmentSafe(const std::string& slot, const std::string& defaultAttachment);
    void SetColor(const std::string& slot, engine::Color color);
    void SetHidden(const std::string& slot, bool hidden);
    void Hide(const std::string& slot) { SetHidden(slot, true); }
    void Show(const std::string& slot) { SetHidden(slot, false); }
    void HideMany(const std::vector<std::string>& slots) { SetManyHidden(true, slots); }
    void ShowMany(const std::vector<std::string>& slots) { SetManyHidden(false, slots); }
    void SetManyHidden(bool hidden, const std::vector<std::string>& slots);
    void SetOverHide(const std::string& slot, bool active);
    void SetOverShow(const std::string& slot, bool active);
    void SetManyOverHide(bool overhide, const std::vector<std::string>& slots);

    virtual std::string ToString() const;

    /// Writes every slot to the figure: the attachment it resolves to (its own, or its source
    /// slot's) when the figure has it, else a forced hide; hidden slots are tinted transparent.
    /// A tint that is not a colour (NaN, or outside 0..1, as a damaged save may hold) is clamped
    /// on the figure, NaN reading as 1; the table keeps what it holds.
    virtual void Apply(ZBAnimation* anim, bool debug);

protected:
    /// The slot's state, or nullptr after logging "SlotState doesn't contains key <slot>".
    Animation::SlotState* check(const std::string& slot);

private:
    SlotStateTable slots_;
};

}  // namespace RUzevivur::Animation
