#include "presentation/ZBSkin.h"

#include "engine/core/Log.h"

namespace RUzevivur::Animation {

void ZBSkin::AddSlot(const std::string& slot, const std::string& attachment, const std::string& slotSource) {
    slots_.Set(slot, Animation::SlotState(attachment, slotSource));
}

void ZBSkin::AddSlot(const std::string& slot, int attachment, const std::string& slotSource) {
    AddSlot(slot, std::to_string(attachment), slotSource);
}

void ZBSkin::AddManySlot(const std::vector<std::string>& slots, const std::string& attachment) {
    for (const std::string& slot : slots) AddSlot(slot, attachment, "");
}

Animation::SlotState* ZBSkin::check(const std::string& slot) {
    Animation::SlotState* state = slots_.Find(slot);
    if (!state) engine::Log::Error("SlotState doesn't contains key " + slot);
    return state;
}

Animation::SlotState* ZBSkin::GetSlotState(const std::string& slot) {
    return check(slot);
}

std::string ZBSkin::GetAttachment(const std::string& slot) {
    Animation::SlotState* s = check(slot);
    return s ? s->attachment : std::string();
}

void ZBSkin::SetAttachment(const std::string& slot, const std::string& attachment) {
    if (Animation::SlotState* s = check(slot)) s->SetAttachment(attachment);
}

void ZBSkin::SetColor(const std::string& slot, engine::Color color) {
    if (Animation::SlotState* s = check(slot)) s->SetColor(color);
}

void ZBSkin::SetHidden(const std::string& slot, bool hidden) {
    Animation::SlotState* s = check(slot);
    if (!s) return;
    if (hidden && slot == "body") engine::Log::Info("HIDE BODY");
    s->SetHidden(hidden);
}

void ZBSkin::SetOverHide(const std::string& slot, bool active) {
    if (Animation::SlotState* s = check(slot)) s->SetOverHide(active);
}

void ZBSkin::SetOverShow(const std::string& slot, bool active) {
    if (Animation::SlotState* s = check(slot)) s->SetOverShow(active);
}

std::string ZBSkin::ToString() const {
    std::string text;
    for (auto& [slot, state] : slots_) text += "[" + slot + "]" + state.ToString() + "\n";
    return text;
}

}  // namespace RUzevivur::Animation
