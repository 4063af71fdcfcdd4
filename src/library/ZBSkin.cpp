/*
 * Holds the wanted look of a character as a table of slot states and pushes it onto a figure on
 * request. The setters change the table only; nothing shows until Apply walks it, resolves each
 * slot's attachment and writes attachment and tint to the figure. Apply also writes back,
 * recording in overHide whether the figure had the attachment. Access to a single slot goes
 * through check, so a missing slot is logged and then gives a default or no change.
 */
#include "library/ZBSkin.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "library/ZBColors.h"
#include "library/ZBAnimation.h"

namespace RUzevivur::Animation {

namespace {
// A tint as the figure can show it: each channel within 0..1, NaN as 1.
engine::Color Sane(engine::Color c) {
    // NaN needs its own test, since std::clamp would return it unchanged. For example, 1.7 becomes
    // 1 and -0.2 becomes 0.
    auto channel = [](float v) { return std::isnan(v) ? 1.f : std::clamp(v, 0.f, 1.f); };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}
}  // namespace

// The source name is not checked here, so the slot it names may be added later; Apply looks it up
// on every run.
void ZBSkin::AddSlot(const std::string& slot, const std::string& attachment, const std::string& slotSource) {
    slots_.Set(slot, Animation::SlotState(attachment, slotSource));
}

// The number becomes plain decimal text without padding: 7 gives "7".
void ZBSkin::AddSlot(const std::string& slot, int attachment, const std::string& slotSource) {
    AddSlot(slot, std::to_string(attachment), slotSource);
}

void ZBSkin::AddManySlot(const std::vector<std::string>& slots, const std::string& attachment) {
    for (const std::string& slot : slots) AddSlot(slot, attachment, "");
}

// Never creates a slot. Use HasSlot to ask without causing an error line.
Animation::SlotState* ZBSkin::check(const std::string& slot) {
    Animation::SlotState* state = slots_.Find(slot);
    if (!state) engine::Log::Error("SlotState doesn't contains key " + slot);
    return state;
}

Animation::SlotState* ZBSkin::GetSlotState(const std::string& slot) {
    return check(slot);
}

// An empty result can also mean that the slot exists with an empty attachment.
std::string ZBSkin::GetAttachment(const std::string& slot) {
    Animation::SlotState* s = check(slot);
    return s ? s->attachment : std::string();
}

std::string ZBSkin::GetPreviousAttachment(const std::string& slot) {
    Animation::SlotState* s = check(slot);
    return s ? s->PreviousAttachment() : std::string();
}

engine::Color ZBSkin::GetColor(const std::string& slot) {
    Animation::SlotState* s = check(slot);
    return s ? engine::Color(s->color) : engine::Color::White();
}

// False for a missing slot too, as with the two flag queries below.
bool ZBSkin::IsHidden(const std::string& slot) {
    Animation::SlotState* s = check(slot);
    return s && s->hidden;
}

bool ZBSkin::IsOverHide(const std::string& slot) {
    Animation::SlotState* s = check(slot);
    return s && s->overHide;
}

bool ZBSkin::IsOverShow(const std::string& slot) {
    Animation::SlotState* s = check(slot);
    return s && s->overShow;
}

// An empty type matches every slot the table has.
bool ZBSkin::IsType(const std::string& slot, const std::string& type) {
    Animation::SlotState* s = check(slot);
    return s && s->attachment.starts_with(type);
}

void ZBSkin::SetAttachment(const std::string& slot, const std::string& attachment) {
    if (Animation::SlotState* s = check(slot)) s->SetAttachment(attachment);
}

void ZBSkin::RevertAttachment(const std::string& slot) {
    if (Animation::SlotState* s = check(slot)) s->SetAttachment(s->PreviousAttachment());
}

void ZBSkin::RevertAttachmentSafe(const std::string& slot, const std::string& defaultAttachment) {
    Animation::SlotState* s = check(slot);
    if (!s) return;
    // Copied first, so the value tested and passed on does not depend on what SetAttachment does
    // to the state.
    const std::string previous = s->PreviousAttachment();
    s->SetAttachment(previous == AttachmentNone || previous.empty() ? defaultAttachment : previous);
}

void ZBSkin::SetManyHidden(bool hidden, const std::vector<std::string>& slots) {
    for (const std::string& slot : slots) SetHidden(slot, hidden);
}

void ZBSkin::SetManyOverHide(bool overhide, const std::vector<std::string>& slots) {
    for (const std::string& slot : slots) SetOverHide(slot, overhide);
}

void ZBSkin::SetColor(const std::string& slot, engine::Color color) {
    if (Animation::SlotState* s = check(slot)) s->SetColor(color);
}

void ZBSkin::SetHidden(const std::string& slot, bool hidden) {
    Animation::SlotState* s = check(slot);
    if (!s) return;
    // Logged on each such call, even if the body is already hidden.
    if (hidden && slot == "body") engine::Log::Info("HIDE BODY");
    s->SetHidden(hidden);
}

// For a slot the figure has, the next Apply sets this flag anew from whether the attachment was
// found.
void ZBSkin::SetOverHide(const std::string& slot, bool active) {
    if (Animation::SlotState* s = check(slot)) s->SetOverHide(active);
}

// Overrides hidden in Apply, but not overHide.
void ZBSkin::SetOverShow(const std::string& slot, bool active) {
    if (Animation::SlotState* s = check(slot)) s->SetOverShow(active);
}

std::string ZBSkin::ToString() const {
    std::string text;
    for (auto& [slot, state] : slots_) text += "[" + slot + "]" + state.ToString() + "\n";
    return text;
}

// Slots are handled independently in table order; one the figure cannot show does not stop the
// rest.
void ZBSkin::Apply(ZBAnimation* anim, bool debug) {
    for (auto& [slot, state] : slots_) {
        // Precedes the null test, so a table with no named slots accepts a null figure without an
        // error.
        if (slot.empty()) continue;
        if (!anim) {
            engine::Log::Error("The ZBAnimation provided is null, maybe you forgot to SetAnim().");
            return;
        }
        // The state of a slot the figure lacks is left untouched, its overHide included.
        if (!anim->HasSlot(slot)) {
            if (debug) engine::Log::Info("ZBSkin has not slot " + slot);
            continue;
        }
        // Follows one step only: if A names B and B names C, A gets B's own attachment. A source
        // absent from the table falls back to the slot's own attachment without an error line.
        const Animation::SlotState* source = state.sourceSlot.empty() ? nullptr : slots_.Find(state.sourceSlot);
        const std::string& resolved = source ? source->attachment : state.attachment;
        if (debug) {
            engine::Log::Info("Slot = " + slot);
            engine::Log::Info("Data SourceSlot = " + state.sourceSlot);
            engine::Log::Info("Data Attachment = " + state.attachment);
            engine::Log::Info("Attachment = " + resolved);
        }
        if (!resolved.empty() && anim->HasAttachment(slot, resolved)) {
            anim->SetAttachement(slot, resolved);
            state.overHide = false;
            if (debug) engine::Log::Info("slot " + slot + " -> " + resolved);
        } else {
            // The figure keeps the attachment it had before; only the transparent tint below hides
            // it.
            state.overHide = true;
            if (debug) engine::Log::Info("ZBSkin has not attachment " + resolved + " for slot " + slot);
        }
        // overHide wins over everything, then overShow cancels hidden: hidden with overShow is
        // drawn, but adding overHide makes it transparent.
        const bool transparent = state.overHide || (state.hidden && !state.overShow);
        // Written on every run, so a slot that is shown again gets its colour back.
        anim->SetSlotColor(slot, transparent ? RUzevivur::ZBColors::Alpha0 : Sane(state.color));
    }
}

}  // namespace RUzevivur::Animation
