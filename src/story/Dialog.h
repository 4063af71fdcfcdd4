#pragma once
// Dialog: the one dialog box of the game ("UI/Dialog"). So far its run flag (set while a dialog is
// on screen, it holds the UI input gate) and the lookup of a dialog's lines in the term tables.

#include <string>
#include <string_view>
#include <vector>

#include "ui/ZBUIElement.h"

class Dialog : public RUzevivur::UI::ZBUIElement {
    ENGINE_TYPE(Dialog, RUzevivur::UI::ZBUIElement)
public:
    static bool Running() { return running_; }
    static void SetRunning(bool running) { running_ = running; }

    /// The sheet of a speaker: "DialogHops" (the Barman), "DialogMerc" (mercenaries),
    /// "DialogNpcTown" (the other town characters) or "DialogEnemy".
    static std::string GetSheet(std::string_view speakerId);
    /// sheet/speaker/dialog, or sheet/dialog when the speaker is not part of the term.
    static std::string GetTerm(std::string_view speakerId, std::string_view dialogId, bool speakerInTerm = true);
    /// The localised lines of a dialog: the term's own text alone, else its numbered terms "-1",
    /// "-2", ... up to the first missing one (at most 99); none when neither exists.
    static std::vector<std::string> GetLines(std::string_view speakerId, std::string_view dialogId,
                                             bool speakerInTerm = true);

private:
    static inline bool running_ = false;
};
