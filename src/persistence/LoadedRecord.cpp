#include "persistence/LoadedRecord.h"

#include <charconv>
#include <cmath>
#include <system_error>
#include <limits>
#include <optional>

#include "engine/core/JsonFile.h"
#include "engine/ui/TextCase.h"

namespace RUzevivur::save_detail {

namespace {

int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

/// One well-formed UTF-8 character at p (p moves past it when true), as the JSON reader accepts it.
bool Utf8Char(const char*& p, const char* end) {
    auto in = [&](ptrdiff_t at, unsigned lo, unsigned hi) {
        if (end - p <= at) return false;
        auto b = static_cast<unsigned char>(p[at]);
        return b >= lo && b <= hi;
    };
    auto b = static_cast<unsigned char>(*p);
    int length = 0;
    bool ok = false;
    if (b >= 0xC2 && b <= 0xDF) length = 2, ok = in(1, 0x80, 0xBF);
    else if (b == 0xE0) length = 3, ok = in(1, 0xA0, 0xBF) && in(2, 0x80, 0xBF);
    else if ((b >= 0xE1 && b <= 0xEC) || b == 0xEE || b == 0xEF) length = 3, ok = in(1, 0x80, 0xBF) && in(2, 0x80, 0xBF);
    else if (b == 0xED) length = 3, ok = in(1, 0x80, 0x9F) && in(2, 0x80, 0xBF);
    else if (b == 0xF0) length = 4, ok = in(1, 0x90, 0xBF) && in(2, 0x80, 0xBF) && in(3, 0x80, 0xBF);
    else if (b >= 0xF1 && b <= 0xF3) length = 4, ok = in(1, 0x80, 0xBF) && in(2, 0x80, 0xBF) && in(3, 0x80, 0xBF);
    else if (b == 0xF4) length = 4, ok = in(1, 0x80, 0x8F) && in(2, 0x80, 0xBF) && in(3, 0x80, 0xBF);
    if (!ok) return false;
    p += length;
    return true;
}

/// The escape at p (just past its backslash) appended to `out`; false when the JSON reader would
/// refuse it or it is a surrogate (left to that reader).
bool Escape(const char*& p, const char* end, std::string& out) {
    if (p == end) return false;
    char e = *p++;
    switch (e) {
        case '"': out += '"'; return true;
        case '\\': out += '\\'; return true;
        case '/': out += '/'; return true;
        case 'b': out += '\b'; return true;
        case 'f': out += '\f'; return true;
        case 'n': out += '\n'; return true;
        case 'r': out += '\r'; return true;
        case 't': out += '\t'; return true;
        case 'u': {
            if (end - p < 4) return false;
            unsigned cp = 0;
            for (int i = 0; i < 4; ++i) {
                int h = Hex(p[i]);
                if (h < 0) return false;
                cp = cp * 16 + static_cast<unsigned>(h);
            }
            if (cp >= 0xD800 && cp <= 0xDFFF) return false;
            p += 4;
            engine::utf8::Append(out, static_cast<char32_t>(cp));
            return true;
        }
        default: return false;
    }
}

/// A position in a text with the steps both readings share.
struct Cursor {
    const char* p;
    const char* end;
    void Ws() {
        while (p != end && (*p == ' ' || *p == '\n' || *p == '\r' || *p == '\t')) ++p;
    }
    bool Eat(char c) {
        if (p == end || *p != c) return false;
        ++p;
        return true;
    }
    /// The items of a list or object after its opening bracket, up to `close`: each read by
    /// `item` (at its first character), separated by commas.
    template <typename F>
    bool Items(char close, F&& item) {
        Ws();
        if (Eat(close)) return true;
        for (;;) {
            Ws();
            if (!item()) return false;
            Ws();
            if (Eat(',')) continue;
            return Eat(close);
        }
    }
    /// -?(0|[1-9][0-9]*) of at most 18 digits (any int64), not followed by a fraction or an
    /// exponent (those are left to the JSON reader).
    bool Integer(std::string_view& out) {
        const char* start = p;
        if (p != end && *p == '-') ++p;
        const char* digits = p;
        if (p == end || *p < '0' || *p > '9') return false;
        if (*p == '0') ++p;
        else
            while (p != end && *p >= '0' && *p <= '9') ++p;
        if (p - digits > 18) return false;
        if (p != end && ((*p >= '0' && *p <= '9') || *p == '.' || *p == 'e' || *p == 'E')) return false;
        out = {start, static_cast<size_t>(p - start)};
        return true;
    }
};

}  // namespace

engine::Json Scalar::ToJson() const {
    if (isString) return engine::Json(std::string(text));
    // Whole numbers as the document reading makes them: unsigned unless negative.
    if (!text.empty() && text[0] == '-') return engine::Json(std::stoll(std::string(text)));
    return engine::Json(std::stoull(std::string(text)));
}

/// The one-pass reading. It accepts only texts that are certainly valid JSON of the usual shape;
/// false sends the text to the document reading, which has the last word on everything else.
class LoadedRecord::Scanner : Cursor {
public:
    explicit Scanner(Flat& flat) : Cursor{flat.text.data(), flat.text.data() + flat.text.size()}, f_(flat) {}

    bool Record() {
        Ws();
        if (!Eat('{') || !Items('}', [&] {
                std::string_view id;
                return String(id) && Colon() && Entry(id);
            }))
            return false;
        Ws();
        return p == end;
    }

private:
    Flat& f_;

    bool Colon() {
        Ws();
        return Eat(':');
    }

    bool Entry(std::string_view id) {
        Ws();
        Range entry{static_cast<uint32_t>(f_.elements.size()), 0};
        if (!Eat('[') || !Items(']', [&] { return Element() && ++entry.count; })) return false;
        // A repeated id is left to the document reading (it keeps the last one).
        if (!f_.byId.emplace(id, static_cast<uint32_t>(f_.entries.size())).second) return false;
        f_.entries.push_back(entry);
        return true;
    }

    bool Element() {
        Range element{static_cast<uint32_t>(f_.members.size()), 0};
        if (!Eat('{') || !Items('}', [&] {
                Member m;
                if (!String(m.name) || !Colon()) return false;
                Ws();
                if (!Value(m.value)) return false;
                for (uint32_t i = element.first; i < element.first + element.count; ++i)
                    if (f_.members[i].name == m.name) return false;
                f_.members.push_back(m);
                ++element.count;
                return true;
            }))
            return false;
        f_.elements.push_back(element);
        return true;
    }

    bool Value(Scalar& out) {
        if (p == end) return false;
        out.isString = *p == '"';
        return out.isString ? String(out.text) : Integer(out.text);
    }

    // A string token at p: its text, pointing into the record where it has no escapes.
    bool String(std::string_view& out) {
        if (!Eat('"')) return false;
        const char* start = p;
        std::string* decoded = nullptr;
        const char* copied = start;  // the raw run not yet copied into `decoded`
        for (;;) {
            if (p == end) return false;
            auto c = static_cast<unsigned char>(*p);
            if (c == '"') break;
            if (c < 0x20) return false;
            if (c >= 0x80) {
                if (!Utf8Char(p, end)) return false;
                continue;
            }
            if (c != '\\') {
                ++p;
                continue;
            }
            if (!decoded) decoded = &f_.decoded.emplace_back();
            decoded->append(copied, p);
            ++p;
            if (!Escape(p, end, *decoded)) return false;
            copied = p;
        }
        if (decoded) {
            decoded->append(copied, p);
            out = *decoded;
        } else {
            out = {start, static_cast<size_t>(p - start)};
        }
        ++p;  // the closing quote
        return true;
    }
};

std::optional<engine::Json> ReadRecordValue(std::string_view text) {
    // The record JSON with each quote mark written "**" (and every '*' of a text escaped), read
    // straight into its document: numbers, texts, literals, lists and objects of distinct names.
    // Anything else (numbers out of a double's range, repeated names, surrogates, stray marks, a
    // fault) is left to the reading that first undoes the marks.
    struct Reader : Cursor {
        bool Mark() {
            if (end - p < 2 || p[0] != '*' || p[1] != '*') return false;
            p += 2;
            return true;
        }
        bool Text(std::string& out) {
            if (!Mark()) return false;
            for (;;) {
                const char* run = p;
                while (p != end && *p != '*' && *p != '\\' && *p != '"' && static_cast<unsigned char>(*p) >= 0x20 &&
                       static_cast<unsigned char>(*p) < 0x80)
                    ++p;
                out.append(run, p);
                if (p == end) return false;
                auto c = static_cast<unsigned char>(*p);
                if (c == '*') return Mark();
                if (c == '\\') {
                    ++p;
                    if (Mark()) out += '"';  // an escaped quote mark
                    else if (!Escape(p, end, out)) return false;
                } else if (c >= 0x80) {
                    const char* at = p;
                    if (!Utf8Char(p, end)) return false;
                    out.append(at, p);
                } else {
                    return false;  // a control character or a bare quote
                }
            }
        }
        /// A number with a fraction or an exponent, within a double's range; the JSON reader keeps
        /// every other number (whole ones too long for Integer, overflow, underflow).
        bool Fraction(engine::Json& out) {
            auto digits = [&] {
                const char* from = p;
                while (p != end && *p >= '0' && *p <= '9') ++p;
                return p != from;
            };
            const char* start = p;
            Eat('-');
            if (p == end || *p < '0' || *p > '9') return false;
            if (!Eat('0')) digits();
            bool whole = true;
            if (Eat('.')) {
                if (!digits()) return false;
                whole = false;
            }
            if (p != end && (*p == 'e' || *p == 'E')) {
                ++p;
                if (!Eat('+')) Eat('-');
                if (!digits()) return false;
                whole = false;
            }
            if (whole || (p != end && *p >= '0' && *p <= '9')) return false;
            double v = 0;
            auto [at, fault] = std::from_chars(start, p, v);
            if (fault != std::errc() || at != p || !std::isfinite(v) || (v == 0 && !Zero(start, p))) return false;
            out = v;
            return true;
        }
        /// Whether a number's digits before its exponent are all zeros.
        static bool Zero(const char* from, const char* to) {
            for (; from != to && *from != 'e' && *from != 'E'; ++from)
                if (*from >= '1' && *from <= '9') return false;
            return true;
        }
        bool Literal(std::string_view word) {
            if (static_cast<size_t>(end - p) < word.size() || std::string_view(p, word.size()) != word) return false;
            p += word.size();
            return true;
        }
        bool Value(engine::Json& out, int depth) {
            if (p == end || depth > 32) return false;
            if (*p == '*') {
                std::string t;
                if (!Text(t)) return false;
                out = std::move(t);
                return true;
            }
            if (Eat('{')) {
                out = engine::Json::object();
                auto& members = out.get_ref<engine::Json::object_t&>();
                return Items('}', [&] {
                    std::string name;
                    if (!Text(name)) return false;
                    for (auto& m : members)
                        if (m.first == name) return false;
                    Ws();
                    if (!Eat(':')) return false;
                    Ws();
                    engine::Json v;
                    if (!Value(v, depth + 1)) return false;
                    members.emplace_back(std::move(name), std::move(v));
                    return true;
                });
            }
            if (Eat('[')) {
                out = engine::Json::array();
                auto& items = out.get_ref<engine::Json::array_t&>();
                return Items(']', [&] { return Value(items.emplace_back(), depth + 1); });
            }
            if (Literal("true")) return out = true, true;
            if (Literal("false")) return out = false, true;
            // A float field that was not finite was written as null: it reads back as NaN.
            if (Literal("null")) return out = std::numeric_limits<double>::quiet_NaN(), true;
            const char* start = p;
            std::string_view number;
            if (!Integer(number)) {
                p = start;
                return Fraction(out);
            }
            long long n = 0;
            std::from_chars(number.data(), number.data() + number.size(), n);
            if (number[0] == '-') out = n;  // signed, as the JSON reader makes it (-0 too)
            else out = static_cast<unsigned long long>(n);
            return true;
        }
    };
    Reader r{{text.data(), text.data() + text.size()}};
    engine::Json out;
    r.Ws();
    if (!r.Value(out, 0)) return std::nullopt;
    r.Ws();
    if (r.p != r.end) return std::nullopt;
    return out;
}

LoadedRecord::LoadedRecord() : document_(engine::Json::object()) {}
LoadedRecord::LoadedRecord(engine::Json document) : document_(std::move(document)) {}
LoadedRecord::LoadedRecord(LoadedRecord&&) noexcept = default;
LoadedRecord& LoadedRecord::operator=(LoadedRecord&&) noexcept = default;
LoadedRecord::~LoadedRecord() = default;

LoadedRecord LoadedRecord::Read(std::string_view plain, const std::string& what) {
    if (plain.empty()) return LoadedRecord();
    if (plain.size() <= engine::JsonSizeLimit(engine::JsonKind::Save)) {
        auto flat = std::make_unique<Flat>();
        flat->text.assign(plain);
        Scanner scanner(*flat);
        if (scanner.Record()) {
            LoadedRecord out(engine::Json(nullptr));
            out.fast_ = std::move(flat);
            return out;
        }
    }
    std::string fault;
    std::optional<engine::Json> j = engine::ParseJson(plain, what, engine::JsonKind::Save, &fault);
    if (!j) throw SaveRecordError(what + " is not a save record (" + fault + ")");
    if (!j->is_object()) throw SaveRecordError(what + " is not a save record");
    return LoadedRecord(std::move(*j));
}

bool LoadedRecord::Contains(const std::string& id) const {
    if (fast_) return fast_->byId.count(id) != 0;
    return document_.contains(id);
}

EntryRef LoadedRecord::Entry(const std::string& id) const {
    EntryRef ref;
    if (fast_) {
        ref.record_ = this;
        ref.entry_ = fast_->byId.at(id);
        return ref;
    }
    const engine::Json& e = document_[id];
    if (!e.is_array()) throw SaveRecordError("entry '" + id + "' is not a list of elements");
    ref.json_ = &e;
    return ref;
}

size_t EntryRef::size() const {
    if (json_) return json_->size();
    return record_->fast_->entries[entry_].count;
}

ValueRef EntryRef::Value(const std::string& id, size_t index, const char* tag) const {
    if (json_) {
        const engine::Json& entry = *json_;
        if (index >= entry.size() || !entry[index].is_object())
            throw SaveRecordError("entry '" + id + "' has no element " + std::to_string(index));
        auto it = entry[index].find(tag);
        if (it == entry[index].end())
            throw SaveRecordError("element " + std::to_string(index) + " of entry '" + id + "' has no \"" + tag + "\"");
        return {&*it, nullptr};
    }
    const LoadedRecord::Flat& f = *record_->fast_;
    const LoadedRecord::Range& entry = f.entries[entry_];
    if (index >= entry.count) throw SaveRecordError("entry '" + id + "' has no element " + std::to_string(index));
    const LoadedRecord::Range& element = f.elements[entry.first + index];
    const std::string_view name(tag);
    for (uint32_t i = element.first; i < element.first + element.count; ++i)
        if (f.members[i].name == name) return {nullptr, &f.members[i].value};
    throw SaveRecordError("element " + std::to_string(index) + " of entry '" + id + "' has no \"" + tag + "\"");
}

}  // namespace RUzevivur::save_detail
