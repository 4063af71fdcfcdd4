/*
 * Keeps what one slot shows, with its default, its last attachment other than None and its
 * visibility flags.
 */
#include "presentation/SlotState.h"

namespace RUzevivur::Animation {

SlotState::SlotState(std::string attachment_, std::string source) : defaultAttachment(attachment_) {
    SetAttachment(std::move(attachment_));
    hidden = false;
    sourceSlot = std::move(source);
    // Comes after SetAttachment so that a new slot starts with no previous attachment.
    previousAttachment = "";
    color = engine::Color::White();
    overHide = false;
    overShow = false;
}

void SlotState::SetAttachment(std::string value) {
    // None is not remembered: after "Iron" then None, the previous attachment is still "Iron".
    if (attachment != None) previousAttachment = attachment;
    attachment = std::move(value);
}

std::string SlotState::ToString() const {
    auto b = [](bool v) { return v ? "True" : "False"; };
    return attachment + ", default = " + defaultAttachment + ", previous = " + previousAttachment +
           ", overHide = " + b(overHide) + ", overShow = " + b(overShow) + ", hidden = " + b(hidden);
}

}  // namespace RUzevivur::Animation
