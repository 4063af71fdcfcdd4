#pragma once
// DialogParser: turns one localised dialog line into the text the dialog box types and the
// emotion it is typed with. Tags: [input][binding] (the key's name), an emotion tag such as
// [shout], [revelation] (starts the revelation music) and the hero's name in three forms.

#include <string_view>

#include "scenes/ParsedLine.h"

class DialogParser {
public:
    static constexpr std::string_view TagInput = "[input]";
    static constexpr std::string_view TagMusic = "[revelation]";
    static constexpr std::string_view TagPlayerName = "[playerName]";
    static constexpr std::string_view TagPlayerNameCut = "[playerNameCut]";
    static constexpr std::string_view TagPlayerNameStretched = "[playerNameStretched]";

    static ParsedLine ParseLine(std::string_view line);
};
