/*
 * Keeps a table of slot states by name and paints it onto a figure. The setters only change the
 * table; nothing shows until Apply walks through it, works out an attachment and a colour for each
 * slot, and hands them to the ZBAnimation. Slots must be added before they can be changed, since
 * the accessors go through check, which reports an unknown name instead of creating it.
 */
#include "presentation/ZBSkin.h"

#include "engine/core/Log.h"
#include "library/ZBColors.h"
#include "presentation/ZBAnimation.h"

namespace RUzevivur::Animation {

void ZBSkin::AddSlot(const std::string& slot, const std::string& attachment, const std::string& slotSource) {
    slots_.Set(slot, Animation::SlotState(attachment, slotSource));
}

// The number becomes plain decimal text without padding: 7 asks for the attachment named "7".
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

// An empty result can mean either an unknown slot, which is logged, or a slot with no attachment.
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

void ZBSkin::Apply(ZBAnimation* anim, bool debug) {
    for (auto& [slot, state] : slots_) {
        if (slot.empty()) continue;
        // The test sits inside the loop, so a skin without named slots accepts a null figure
        // silently.
        if (!anim) {
            engine::Log::Error("The ZBAnimation provided is null, maybe you forgot to SetAnim().");
            return;
        }
        if (!anim->HasSlot(slot)) {
            if (debug) engine::Log::Info("ZBSkin has not slot " + slot);
            continue;
        }
        // A slot can borrow the attachment of another: if its source holds "3", it gets "3"
        // whatever its own says. Only one step is followed, so the source's own source is ignored,
        // and a source missing from the table leaves the slot its own attachment.
        std::string resolved = state.attachment;
        if (!state.sourceSlot.empty())
            if (const Animation::SlotState* source = slots_.Find(state.sourceSlot))
                resolved = source->attachment;
        if (debug) {
            engine::Log::Info("Slot = " + slot);
            engine::Log::Info("Data SourceSlot = " + state.sourceSlot);
            engine::Log::Info("Data Attachment = " + state.attachment);
            engine::Log::Info("Attachment = " + resolved);
        }
        // SetAttachement does not check that the name exists, so it is checked here.
        if (!resolved.empty() && anim->HasAttachment(slot, resolved)) {
            anim->SetAttachement(slot, resolved);
            // overHide is decided afresh on each pass, so a slot hidden for want of an attachment
            // shows again once one fits.
            state.overHide = false;
            if (debug) engine::Log::Info("slot " + slot + " -> " + resolved);
        } else {
            state.overHide = true;
            if (debug) engine::Log::Info("ZBSkin has not attachment " + resolved + " for slot " + slot);
        }
        // overShow outweighs hidden but not overHide: a slot with nothing to draw stays invisible
        // even when it is forced to show. Hiding works through the colour, so the attachment stays
        // in place.
        const bool transparent = state.overHide || (state.hidden && !state.overShow);
        anim->SetSlotColor(slot, transparent ? RUzevivur::ZBColors::Alpha0 : engine::Color(state.color));
    }
}

}  // namespace RUzevivur::Animation
