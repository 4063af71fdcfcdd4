/*
 * Builds a slot's state, tracks attachment changes, and lists the fields for saving and the text
 * form.
 */
#include "library/SlotState.h"

#include "engine/core/Reflect.h"

namespace RUzevivur::Animation {

SlotState::SlotState(std::string attachment_, std::string source) : defaultAttachment(attachment_) {
    SetAttachment(std::move(attachment_));
    hidden = false;
    sourceSlot = std::move(source);
    // Left empty so that PreviousAttachment() falls back to the default until a first change.
    previousAttachment = "";
    color = engine::Color::White();
    overHide = false;
    overShow = false;
}

void SlotState::SetAttachment(std::string value) {
    // "none" is never remembered, so hiding a slot keeps the way back: from "hat" to "none" to
    // "cap", the previous one is still "hat".
    if (attachment != None) previousAttachment = attachment;
    attachment = std::move(value);
}

std::string SlotState::ToString() const {
    auto b = [](bool v) { return v ? "True" : "False"; };
    return attachment + ", default = " + defaultAttachment + ", previous = " + previousAttachment +
           ", overHide = " + b(overHide) + ", overShow = " + b(overShow) + ", hidden = " + b(hidden);
}

}  // namespace RUzevivur::Animation

void RUzevivur::Animation::SlotState::Rgba::Reflect(engine::StructFields<RUzevivur::Animation::SlotState::Rgba>& f) {
        f.Field("r", &Rgba::r).Field("g", &Rgba::g).Field("b", &Rgba::b).Field("a", &Rgba::a);
    }

// The strings are the saved keys, so renaming one stops it matching entries already stored. The
// colour is written through Rgba's own list above.
void RUzevivur::Animation::SlotState::Reflect(engine::StructFields<RUzevivur::Animation::SlotState>& f) {
    f.Field("attachment", &SlotState::attachment)
        .Field("defaultAttachment", &SlotState::defaultAttachment)
        .Field("previousAttachment", &SlotState::previousAttachment)
        .Field("sourceSlot", &SlotState::sourceSlot)
        .Field("color", &SlotState::color)
        .Field("hidden", &SlotState::hidden)
        .Field("overHide", &SlotState::overHide)
        .Field("overShow", &SlotState::overShow);
}
