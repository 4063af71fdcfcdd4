#include "scenes/DialogParser.h"

#include <optional>
#include <string>

#include "engine/ui/RichText.h"
#include "engine/ui/TextCase.h"
#include "state/HeroState.h"
#include "library/TextFormat.h"
#include "library/ZBInput.h"
#include "presentation/Music.h"

namespace {

void RemoveAll(std::string& text, std::string_view tag) {
    for (size_t at = text.find(tag); at != std::string::npos; at = text.find(tag, at)) text.erase(at, tag.size());
}

/// Each "[input][id]" of a bound id becomes the key's name in capitals. Any other "[input]" stays
/// as it is and the scan goes on after it, so every line ends.
void ResolveInputs(std::string& text) {
    size_t from = 0;
    for (size_t at = text.find(DialogParser::TagInput, from); at != std::string::npos;
         at = text.find(DialogParser::TagInput, from)) {
        const size_t open = at + DialogParser::TagInput.size();
        const size_t close = open < text.size() && text[open] == '[' ? text.find(']', open) : std::string::npos;
        if (close == std::string::npos) {
            from = open;
            continue;
        }
        const std::string id = text.substr(open + 1, close - open - 1);
        if (!RUzevivur::ZBInput::KeysOf(id) && !RUzevivur::ZBInput::MouseOf(id)) {
            from = open;
            continue;
        }
        const std::string name = engine::ToUpper(RUzevivur::ZBInput::GetInputName(id, false, 0));
        text.replace(at, close + 1 - at, name);
        from = at + name.size();
    }
}

EmotionId TakeEmotion(std::string& text) {
    for (EmotionId e : engine::EnumValues<EmotionId>()) {
        const std::string tag = "[" + engine::ToLower(engine::Str(e)) + "]";
        if (text.find(tag) == std::string::npos) continue;
        RemoveAll(text, tag);
        return e;
    }
    return EmotionId::Neutral;
}

/// The first (length / 2) + 1 characters of a name of more than one character.
std::string CutName(const std::string& name) {
    const size_t length = engine::utf8::Length(name);
    if (length <= 1) return name;
    return name.substr(0, engine::utf8::Offset(name, length / 2 + 1));
}

/// The three name tags in one pass: the name is put in escaped (shown as typed, never parsed).
void ResolveNames(std::string& text) {
    const std::string& name = HeroState::Name();
    std::optional<std::string> stretched;  // drawn once per line
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        std::string_view rest = std::string_view(text).substr(i);
        if (rest.starts_with(DialogParser::TagPlayerNameStretched)) {
            if (!stretched) stretched = RUzevivur::TextHelper::StretchVowels(name, 4, 6, false);
            out += engine::RichText::Escape(*stretched);
            i += DialogParser::TagPlayerNameStretched.size();
        } else if (rest.starts_with(DialogParser::TagPlayerNameCut)) {
            out += engine::RichText::Escape(CutName(name));
            i += DialogParser::TagPlayerNameCut.size();
        } else if (rest.starts_with(DialogParser::TagPlayerName)) {
            out += engine::RichText::Escape(name);
            i += DialogParser::TagPlayerName.size();
        } else {
            out += text[i++];
        }
    }
    text = std::move(out);
}

}  // namespace

ParsedLine DialogParser::ParseLine(std::string_view line) {
    std::string text(line);
    ResolveInputs(text);
    const EmotionId emotion = TakeEmotion(text);
    if (text.find(TagMusic) != std::string::npos) {
        RemoveAll(text, TagMusic);
        Music::Play(Music::Revelation, false);
    }
    ResolveNames(text);
    return ParsedLine(emotion, std::move(text));
}
