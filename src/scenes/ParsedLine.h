#pragma once
// One dialog line ready to type: its text with the tags resolved, and the emotion it is typed with.

#include <string>

#include "ids/EmotionId.h"

class ParsedLine {
public:
    ParsedLine(EmotionId emotion, std::string line) : Line(std::move(line)), Emotion(emotion) {}

    std::string Line;
    EmotionId Emotion = EmotionId::Neutral;
};
