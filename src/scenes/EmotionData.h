#pragma once
// EmotionData: how the dialog box types a line of each emotion (font size, alignment, speed,
// sounds, shakes of the frame and of the text), and the pauses after punctuation.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/tween/Ease.h"
#include "engine/ui/TextLayout.h"
#include "library/CameraShake.h"
#include "ids/EmotionId.h"

struct EmotionDataStru {
    int Size = 40;
    engine::FontStyle Style = engine::FontStyle::Normal;
    engine::TextAnchor Alignement = engine::TextAnchor::MiddleLeft;
    float TimePerChar = 0.022f;
    bool BestFit = false;
    std::string SfxStart;
    std::string SfxType;
    engine::Ease TextEase = engine::Ease::Linear;
    std::optional<ShakePos> FrameShake;
    std::optional<ShakePos> TextShake;
};

class EmotionData {
public:
    EmotionData() = delete;

    /// The style of an emotion (Neutral's for a value outside the table).
    static const EmotionDataStru& Get(EmotionId id);
    /// Endings of the typed text that pause the typing, tested in this order, with their seconds.
    static const std::vector<std::pair<std::string_view, float>>& PunctuationDuration();
};
