/*
 * Holds two constant tables for typing dialog: one style per emotion, and the text endings that
 * pause the typing. Style fills a row, Table builds all rows on its first call, and Get returns a
 * reference into them. Both tables live until the program exits, so the references stay valid.
 */
#include "scenes/EmotionData.h"

#include <map>

#include "presentation/Sfx.h"

namespace {

using engine::TextAnchor;

// Sets eight of the ten fields; the font style and TextEase keep the struct's defaults, Normal and
// Linear, for every emotion.
EmotionDataStru Style(int size, bool bestFit, TextAnchor anchor, float timePerChar, const char* start,
                      const char* type, std::optional<ShakePos> frame, std::optional<ShakePos> text) {
    EmotionDataStru s;
    s.Size = size;
    s.BestFit = bestFit;
    s.Alignement = anchor;
    s.TimePerChar = timePerChar;
    s.SfxStart = start;
    s.SfxType = type;
    s.FrameShake = frame;
    s.TextShake = text;
    return s;
}

const std::map<EmotionId, EmotionDataStru>& Table() {
    using S = Sfx::Dialog;
    constexpr TextAnchor Left = TextAnchor::MiddleLeft;
    static const std::map<EmotionId, EmotionDataStru> table{
        {EmotionId::Neutral, Style(40, false, Left, 0.022f, "", S::TypeNeutral, {}, {})},
        {EmotionId::Slow, Style(40, false, Left, 0.05f, "", S::TypeStrong, {}, ShakePos(100, 0.5f, 50, 90, false))},
        {EmotionId::Strong, Style(55, false, Left, 0.03f, "", S::TypeStrong, {}, {})},
        {EmotionId::Loud, Style(40, true, Left, 0.03f, "", S::TypeLoud, {}, ShakePos(1, 6, 75, 90, true))},
        {EmotionId::Shout, Style(40, true, Left, 0.008f, S::Shout, S::TypeLoud, ShakePos(0.75f, 20, 50, 90, true),
                                 ShakePos(0.75f, 25, 75, 90, true))},
        {EmotionId::Tease, Style(55, false, Left, 0.03f, "", S::TypeStrong, {}, ShakePos(100, 1.2f, 50, 90, false))},
        {EmotionId::Noise, Style(40, false, Left, 0.08f, "", S::TypeLoud, {}, ShakePos(10, 1, 50, 90, false))},
        {EmotionId::Shake, Style(40, true, Left, 0.08f, "", S::TypeLoud, ShakePos(100, 1.2f, 50, 90, false),
                                 ShakePos(10, 2, 50, 90, false))},
        {EmotionId::Mute, Style(40, true, Left, 0.04f, "", S::TypeMute, {}, ShakePos(10, 1.5f, 50, 90, false))},
        {EmotionId::Declaim, Style(40, false, TextAnchor::MiddleCenter, 0.04f, "", S::TypeDeclaim, {}, {})},
    };
    return table;
}

}  // namespace

const EmotionDataStru& EmotionData::Get(EmotionId id) {
    const auto& table = Table();
    auto it = table.find(id);
    // An id without a row gets Neutral's style; at() throws if the Neutral row itself is ever
    // removed, so keep it.
    return it != table.end() ? it->second : table.at(EmotionId::Neutral);
}

const std::vector<std::pair<std::string_view, float>>& EmotionData::PunctuationDuration() {
    // Three endings include the space: text typed up to "Yes," matches nothing, and the pause
    // comes once "Yes, " is typed. "-" and "." match at once, even inside a word or a number such
    // as "2.5".
    static const std::vector<std::pair<std::string_view, float>> endings{
        {"-", 0.2f}, {", ", 0.2f}, {".", 0.2f}, {"! ", 0.25f}, {"? ", 0.25f}};
    return endings;
}
