/*
 * Reads a small tag markup for bold, italic, colour and size, and turns it into styled spans,
 * plain text, lengths or prefixes. Walk is the one scanner: it uses ReadTag to recognise a tag,
 * keeps the list of open kinds, and reports tags and visible characters to callbacks, so the
 * functions built on it agree on what counts as visible. RichPrefixes stores that walk as steps
 * once and then grows a prefix from the last one instead of scanning again.
 */
#include "engine/ui/RichText.h"

#include <cstdlib>

#include "engine/ui/TextCase.h"

namespace engine {

namespace {

// The order is relied on: VisiblePrefix and RichPrefixes::At use the value as an index into their
// names arrays.
enum class TagKind { Bold, Italic, Color, Size };

struct Tag {
    TagKind kind;
    bool closing = false;
    Color color{};
    float size = 0;
    size_t length = 0;  // bytes of the tag
};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

/// Reads a tag at text[i] == '<', or returns false.
bool ReadTag(std::string_view text, size_t i, Tag& tag) {
    // The nearest '>' ends the tag, whatever lies between, so in "a < b <i>" the first '<' yields
    // the body " b <i", which is no known name, and stays literal.
    size_t close = text.find('>', i);
    if (close == std::string_view::npos) return false;
    std::string_view body = text.substr(i + 1, close - i - 1);
    tag.length = close - i + 1;
    tag.closing = !body.empty() && body.front() == '/';
    if (tag.closing) body.remove_prefix(1);
    std::string_view name = body, value;
    size_t eq = body.find('=');
    if (eq != std::string_view::npos) {
        name = body.substr(0, eq);
        value = body.substr(eq + 1);
        // One pair of matching quotes is dropped, so color="red" and color=red give the same
        // value.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
            value = value.substr(1, value.size() - 2);
    }
    if (tag.closing && eq != std::string_view::npos) return false;
    if (name == "b" && eq == std::string_view::npos) tag.kind = TagKind::Bold;
    else if (name == "i" && eq == std::string_view::npos) tag.kind = TagKind::Italic;
    else if (name == "color") {
        tag.kind = TagKind::Color;
        if (!tag.closing && !RichText::ParseColor(value, tag.color)) return false;
        if (!tag.closing && eq == std::string_view::npos) return false;
    } else if (name == "size") {
        tag.kind = TagKind::Size;
        if (!tag.closing) {
            if (value.empty()) return false;
            std::string v(value);
            char* end = nullptr;
            double d = std::strtod(v.c_str(), &end);
            if (end == v.c_str() || (*end && *end != 'p')) return false;  // "40" or "40px"
            if (d <= 0) return false;
            tag.size = static_cast<float>(d);
        }
    } else {
        return false;
    }
    return true;
}

constexpr std::string_view kEscapedLess = "<lt>";

/// Walks the text, calling onTag(tag, begin) for tags that apply and onChar(glyph, begin, end) for
/// each visible code point (the escape "<lt>" is one visible "<"). Unmatched closing tags are
/// visible text.
template <typename OnTag, typename OnChar>
void Walk(std::string_view text, bool rich, OnTag onTag, OnChar onChar) {
    std::vector<TagKind> open;
    for (size_t i = 0; i < text.size();) {
        // The glyph handed on is one '<' while the range covers the four escaped bytes, so callers
        // that copy ranges keep the escape.
        if (rich && text.substr(i, kEscapedLess.size()) == kEscapedLess) {
            onChar(std::string_view("<"), i, i + kEscapedLess.size());
            i += kEscapedLess.size();
            continue;
        }
        if (rich && text[i] == '<') {
            Tag tag;
            if (ReadTag(text, i, tag)) {
                bool applies = true;
                if (tag.closing) {
                    // Closes the innermost open tag of its kind; nothing open: literal text.
                    applies = false;
                    // Tags may overlap: after bold, italic and a closing bold, the bold is removed
                    // and italic stays open.
                    for (size_t k = open.size(); k-- > 0;)
                        if (open[k] == tag.kind) {
                            open.erase(open.begin() + static_cast<std::ptrdiff_t>(k));
                            applies = true;
                            break;
                        }
                } else {
                    open.push_back(tag.kind);
                }
                if (applies) {
                    onTag(tag, i, open);
                    i += tag.length;
                    continue;
                }
            }
        }
        // Text that only looks like a tag falls through to here and moves on by one code point, so
        // what follows its '<' is scanned afresh.
        size_t start = i;
        utf8::Next(text, i);
        onChar(text.substr(start, i - start), start, i);
    }
}

}  // namespace

// Leaves out untouched on failure. Names must match exactly, in lower case; hex digits may be
// either case.
bool RichText::ParseColor(std::string_view value, Color& out) {
    struct Named {
        const char* name;
        Color color;
    };
    static const Named names[] = {
        {"red", Color::Red()},
        {"green", Color::Bytes(0, 128, 0)},
        {"blue", Color::Blue()},
        {"white", Color::White()},
        {"black", Color::Black()},
        {"yellow", Color::Bytes(255, 255, 0)},
        {"cyan", Color::Bytes(0, 255, 255)},
        {"aqua", Color::Bytes(0, 255, 255)},
        {"magenta", Color::Bytes(255, 0, 255)},
        {"fuchsia", Color::Bytes(255, 0, 255)},
        {"grey", Color::Bytes(128, 128, 128)},
        {"gray", Color::Bytes(128, 128, 128)},
        {"orange", Color::Bytes(255, 165, 0)},
        {"purple", Color::Bytes(128, 0, 128)},
        {"brown", Color::Bytes(165, 42, 42)},
        {"lime", Color::Bytes(0, 255, 0)},
        {"navy", Color::Bytes(0, 0, 128)},
        {"teal", Color::Bytes(0, 128, 128)},
        {"olive", Color::Bytes(128, 128, 0)},
        {"maroon", Color::Bytes(128, 0, 0)},
        {"silver", Color::Bytes(192, 192, 192)},
    };
    if (!value.empty() && value.front() == '#') {
        std::string_view h = value.substr(1);
        if (h.size() != 3 && h.size() != 6 && h.size() != 8) return false;
        for (char c : h)
            if (HexDigit(c) < 0) return false;
        if (h.size() == 3) {
            // Multiplying by 17 doubles the digit: 8 becomes 136, which is hex 88, and f becomes
            // 255.
            out = Color::Bytes(HexDigit(h[0]) * 17, HexDigit(h[1]) * 17, HexDigit(h[2]) * 17);
            return true;
        }
        auto byte = [&](size_t k) { return HexDigit(h[k]) * 16 + HexDigit(h[k + 1]); };
        out = Color::Bytes(byte(0), byte(2), byte(4), h.size() == 8 ? byte(6) : 255);
        return true;
    }
    for (auto& n : names)
        if (value == n.name) {
            out = n.color;
            return true;
        }
    return false;
}

std::vector<RichSpan> RichText::Parse(std::string_view text, bool rich) {
    std::vector<RichSpan> spans;
    Parse(text, rich, spans);
    return spans;
}

void RichText::Parse(std::string_view text, bool rich, std::vector<RichSpan>& out) {
    // The spans already in `out` are written over (their strings keep their room); the rest go.
    size_t count = 0;
    // Hands out the next span, reusing an old one where there is one. It clears that span's
    // string, so text must not be a view into out.
    auto add = [&](const RichStyle& style) -> RichSpan& {
        if (count == out.size()) out.emplace_back();
        RichSpan& span = out[count++];
        span.text.clear();
        span.style = style;
        return span;
    };
    if (!rich) {
        if (!text.empty()) add({}).text.assign(text);
        out.resize(count);
        return;
    }
    // Style stacks, so that nested tags of one kind restore the outer value.
    int bold = 0, italic = 0;
    std::vector<Color> colors;
    std::vector<float> sizes;
    RichStyle style;
    auto current = [&] {
        RichStyle s;
        s.bold = bold > 0;
        s.italic = italic > 0;
        s.hasColor = !colors.empty();
        if (s.hasColor) s.color = colors.back();
        // A size of 0 says that no size tag is open; ReadTag turns down sizes of 0 and below.
        s.size = sizes.empty() ? 0.f : sizes.back();
        return s;
    };
    Walk(
        text, true,
        [&](const Tag& tag, size_t, const std::vector<TagKind>&) {
            switch (tag.kind) {
                case TagKind::Bold: bold += tag.closing ? -1 : 1; break;
                case TagKind::Italic: italic += tag.closing ? -1 : 1; break;
                case TagKind::Color:
                    // Never pops an empty stack, as Walk reports a closing tag only when one of
                    // its kind is open.
                    if (tag.closing) colors.pop_back();
                    else colors.push_back(tag.color);
                    break;
                case TagKind::Size:
                    if (tag.closing) sizes.pop_back();
                    else sizes.push_back(tag.size);
                    break;
            }
            style = current();
        },
        [&](std::string_view glyph, size_t, size_t) {
            // A span starts at a character, not at a tag, so tags around nothing leave no trace:
            // a, an empty bold pair and b give one span "ab".
            if (count == 0 || !(out[count - 1].style == style)) add(style);
            out[count - 1].text.append(glyph);
        });
    out.resize(count);
}

std::string RichText::Escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // Escaping '<' is enough, since a tag cannot start without it. Working by bytes is sound
        // as UTF-8 never uses that byte inside a longer character. "a<b" becomes "a<lt>b", which
        // Strip turns back.
        if (c == '<') out += kEscapedLess;
        else out += c;
    }
    return out;
}

std::string RichText::Strip(std::string_view text) {
    std::string out;
    Walk(text, true, [](const Tag&, size_t, const std::vector<TagKind>&) {},
         [&](std::string_view glyph, size_t, size_t) { out.append(glyph); });
    return out;
}

size_t RichText::VisibleLength(std::string_view text) {
    size_t n = 0;
    Walk(text, true, [](const Tag&, size_t, const std::vector<TagKind>&) {}, [&](std::string_view, size_t, size_t) { ++n; });
    return n;
}

std::string RichText::VisiblePrefix(std::string_view text, size_t count) {
    // The full text is handed back as it stands, including any tag left unclosed, so closing tags
    // are added only to a real cut.
    if (count >= VisibleLength(text)) return std::string(text);
    std::string out;
    size_t shown = 0;
    std::vector<std::string> openNames;  // names of the tags open at the cut, for closing
    bool done = false;
    Walk(
        text, true,
        [&](const Tag& tag, size_t at, const std::vector<TagKind>&) {
            if (done) return;
            if (shown >= count) {
                // A tag after the last shown character: only closings matter, added below.
                return;
            }
            out.append(text.substr(at, tag.length));
            static const char* names[] = {"b", "i", "color", "size"};
            const char* name = names[static_cast<int>(tag.kind)];
            if (tag.closing) {
                for (size_t k = openNames.size(); k-- > 0;)
                    if (openNames[k] == name) {
                        openNames.erase(openNames.begin() + static_cast<std::ptrdiff_t>(k));
                        break;
                    }
            } else {
                openNames.push_back(name);
            }
        },
        [&](std::string_view, size_t b, size_t e) {
            if (shown >= count) {
                done = true;
                return;
            }
            // Copies the source bytes rather than the glyph, so an escaped '<' stays escaped in
            // the prefix.
            out.append(text.substr(b, e - b));
            ++shown;
        });
    // Closes what is open at the cut, innermost first. For "<b>ab</b>c" and a count of 1, the bold
    // tag and a are copied, b ends the copying, and the result is "<b>a</b>".
    for (size_t k = openNames.size(); k-- > 0;) out += "</" + openNames[k] + ">";
    return out;
}

RichPrefixes::RichPrefixes(std::string text) : text_(std::move(text)) {
    Walk(
        text_, true,
        [&](const Tag& tag, size_t at, const std::vector<TagKind>&) {
            // Offsets point into text_, and the steps cover it end to end without gaps; At relies
            // on both. A tag of -1 marks a visible character.
            steps_.push_back({static_cast<uint32_t>(at), static_cast<uint32_t>(at + tag.length),
                              static_cast<int8_t>(tag.kind), tag.closing});
        },
        [&](std::string_view, size_t b, size_t e) {
            steps_.push_back({static_cast<uint32_t>(b), static_cast<uint32_t>(e), -1, false});
            ++total_;
        });
}

// The returned reference is to out_, which the next call may rewrite.
const std::string& RichPrefixes::At(size_t count) {
    static const char* names[] = {"b", "i", "color", "size"};
    if (count >= total_) {
        // out_ takes the full text but shown_, next_ and prefixBytes_ stay, and since the prefix
        // is the first prefixBytes_ bytes of text_, a later call can still go on from there.
        if (out_ != text_) out_ = text_;
        return out_;
    }
    // A smaller count starts over from the first step, because the steps are only played forwards.
    if (count < shown_ || out_.size() < prefixBytes_) {
        next_ = shown_ = prefixBytes_ = 0;
        open_.clear();
        out_.clear();
    }
    // Cuts off the closing tags added last time. With "<b>ab</b>c", At(1) leaves "<b>a</b>" and a
    // prefix of 4 bytes; At(2) cuts back to "<b>a", adds b and closes again, giving "<b>ab</b>".
    out_.resize(prefixBytes_);
    // Tags before a character come with it; tags after the last shown one wait for the next.
    while (shown_ < count && next_ < steps_.size()) {
        const Step& step = steps_[next_++];
        out_.append(text_, step.begin, step.end - step.begin);
        if (step.tag < 0) {
            ++shown_;
        } else if (step.closing) {
            for (size_t k = open_.size(); k-- > 0;)
                if (open_[k] == step.tag) {
                    open_.erase(open_.begin() + static_cast<std::ptrdiff_t>(k));
                    break;
                }
        } else {
            open_.push_back(step.tag);
        }
    }
    prefixBytes_ = out_.size();
    for (size_t k = open_.size(); k-- > 0;) out_ += std::string("</") + names[open_[k]] + ">";
    return out_;
}

}  // namespace engine
