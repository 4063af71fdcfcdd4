/*
 * Finds the texts of a dialog: the speaker picks a sheet, the sheet and ids form a term, and the
 * term is looked up whole or as numbered lines.
 */
#include "story/Dialog.h"

#include "engine/loc/Localization.h"
#include "story/NpcTownId.h"
#include "ui/UIGateFlags.h"

ENGINE_REGISTER(Dialog)

namespace {
// The initialiser registers the gate during static initialisation; the comma drops the call's
// result and leaves true.
const bool kGateFlag = (RUzevivur::UI::UIGateFlags::Provide(RUzevivur::UI::UIGateFlag::DialogRunning,
                                                            [] { return Dialog::Running(); }),
                        true);
}

std::string Dialog::GetSheet(std::string_view speakerId) {
    if (speakerId == "Barman") return "DialogHops";
    if (speakerId.starts_with("VizeMerc")) return "DialogMerc";
    if (engine::TryToEnum<NpcTownId>(speakerId)) return "DialogNpcTown";
    return "DialogEnemy";
}

std::string Dialog::GetTerm(std::string_view speakerId, std::string_view dialogId, bool speakerInTerm) {
    std::string term = GetSheet(speakerId) + "/";
    // "Barman" and "Hello" give "DialogHops/Barman/Hello", or "DialogHops/Hello" without the
    // speaker.
    if (speakerInTerm) term.append(speakerId).append("/");
    return term.append(dialogId);
}

std::vector<std::string> Dialog::GetLines(std::string_view speakerId, std::string_view dialogId, bool speakerInTerm) {
    const std::string term = GetTerm(speakerId, dialogId, speakerInTerm);
    if (auto whole = engine::Localization::Find(term)) return {*whole};
    std::vector<std::string> lines;
    for (int n = 1; n <= 99; ++n) {
        auto line = engine::Localization::Find(term + "-" + std::to_string(n));
        // A gap ends the dialog: with "-1", "-2" and "-4" present, two lines come back.
        if (!line) break;
        lines.push_back(std::move(*line));
    }
    return lines;
}
