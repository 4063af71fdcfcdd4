#include "engine/core/JsonFile.h"

#include <fstream>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

namespace {

/// The byte where the nesting first goes beyond `maxDepth`, or npos. Brackets inside strings do
/// not count; what is not JSON at all is left to the parser, which stops at the first fault.
size_t FirstTooDeep(std::string_view t, int maxDepth) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < t.size(); ++i) {
        char c = t[i];
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth) return i;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return std::string_view::npos;
}

std::string Position(std::string_view t, size_t at) {
    size_t line = 1, column = 1;
    for (size_t i = 0; i < at && i < t.size(); ++i) {
        if (t[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

/// The i-th member of an object (the ordered map hides its vector's indexing).
Json::object_t::value_type& Member(Json::object_t& members, size_t i) {
    return *(members.begin() + static_cast<std::ptrdiff_t>(i));
}

/// Builds the ordered document from the parser's events. An object's members go in at its end
/// (a key seen again replaces the earlier value in place, as the library does), found through an
/// index once the object grows, so large objects build in linear time.
class Builder {
public:
    using string_t = Json::string_t;
    using binary_t = Json::binary_t;

    Json root;
    std::string fault;

    bool null() { return Put(Json(nullptr)); }
    bool boolean(bool v) { return Put(Json(v)); }
    bool number_integer(Json::number_integer_t v) { return Put(Json(v)); }
    bool number_unsigned(Json::number_unsigned_t v) { return Put(Json(v)); }
    bool number_float(Json::number_float_t v, const string_t&) { return Put(Json(v)); }
    bool string(string_t& v) { return Put(Json(std::move(v))); }
    bool binary(binary_t& v) { return Put(Json::binary(std::move(v))); }
    bool start_object(std::size_t) { return Open(Json::object()); }
    bool start_array(std::size_t) { return Open(Json::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool key(string_t& k) {
        Level& level = stack_.back();
        auto& members = level.value->get_ref<Json::object_t&>();
        size_t at = Find(level, k);
        if (at == members.size()) {
            members.emplace_back(k, nullptr);
            if (level.index) level.index->emplace(k, at);
            else if (members.size() > kIndexFrom) Index(level);
        } else {
            Member(members, at).second = nullptr;
        }
        level.slot = at;
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
        fault = e.what();
        return false;
    }

private:
    static constexpr size_t kIndexFrom = 16;
    struct Level {
        Json* value;
        size_t slot = 0;  // the member a value goes to, in objects
        std::unique_ptr<std::unordered_map<std::string, size_t>> index;
    };
    std::vector<Level> stack_;

    static size_t Find(Level& level, const std::string& k) {
        auto& members = level.value->get_ref<Json::object_t&>();
        if (level.index) {
            auto it = level.index->find(k);
            return it == level.index->end() ? members.size() : it->second;
        }
        for (size_t i = 0; i < members.size(); ++i)
            if (Member(members, i).first == k) return i;
        return members.size();
    }
    static void Index(Level& level) {
        auto& members = level.value->get_ref<Json::object_t&>();
        level.index = std::make_unique<std::unordered_map<std::string, size_t>>();
        for (size_t i = 0; i < members.size(); ++i) level.index->emplace(Member(members, i).first, i);
    }
    /// Where the next value goes.
    Json* Target() {
        if (stack_.empty()) return &root;
        Level& level = stack_.back();
        if (level.value->is_array()) {
            level.value->get_ref<Json::array_t&>().emplace_back();
            return &level.value->back();
        }
        return &Member(level.value->get_ref<Json::object_t&>(), level.slot).second;
    }
    bool Put(Json v) {
        *Target() = std::move(v);
        return true;
    }
    bool Open(Json v) {
        // The text was checked before; this holds whatever calls the builder.
        if (stack_.size() >= static_cast<size_t>(kJsonMaxDepth)) {
            fault = "nested deeper than " + std::to_string(kJsonMaxDepth) + " levels";
            return false;
        }
        Json* target = Target();
        *target = std::move(v);
        // Pointers into the containers stay valid: a container only grows while it is the
        // innermost open one, and its children are closed by then.
        stack_.push_back({target});
        return true;
    }
    bool Close() {
        stack_.pop_back();
        return true;
    }
};

std::string SizeText(size_t bytes) { return std::to_string(bytes / (1024 * 1024)) + " MB"; }

}  // namespace

size_t JsonSizeLimit(JsonKind kind) {
    switch (kind) {
        case JsonKind::Content: return size_t(32) << 20;
        case JsonKind::Save: return size_t(16) << 20;
        case JsonKind::Preferences: return size_t(8) << 20;
    }
    return 0;
}

static std::optional<Json> Fail(std::string message, std::string* error) {
    if (error) *error = std::move(message);
    else Log::Error(message);
    return std::nullopt;
}

std::optional<Json> ParseJson(std::string_view text, std::string_view source, JsonKind kind, std::string* error) {
    std::string prefix = std::string(source) + ": not valid JSON: ";
    if (text.size() > JsonSizeLimit(kind))
        return Fail(prefix + "larger than " + SizeText(JsonSizeLimit(kind)), error);
    if (size_t at = FirstTooDeep(text, kJsonMaxDepth); at != std::string_view::npos)
        return Fail(prefix + "nested deeper than " + std::to_string(kJsonMaxDepth) + " levels at " + Position(text, at),
                    error);
    Builder builder;
    bool ok = Json::sax_parse(text.begin(), text.end(), &builder);
    if (!ok) return Fail(prefix + (builder.fault.empty() ? std::string("cannot be read") : builder.fault), error);
    return std::move(builder.root);
}

std::optional<Json> ReadJsonFile(const std::filesystem::path& file, JsonKind kind, std::string* error) {
    std::error_code ec;
    auto size = std::filesystem::file_size(file, ec);
    if (ec) return Fail(file.string() + ": cannot be read (" + ec.message() + ")", error);
    if (size > JsonSizeLimit(kind))
        return Fail(file.string() + ": not valid JSON: larger than " + SizeText(JsonSizeLimit(kind)), error);
    std::ifstream in(file, std::ios::binary);
    std::string text(static_cast<size_t>(size), '\0');
    if (!in || !in.read(text.data(), static_cast<std::streamsize>(text.size())))
        return Fail(file.string() + ": cannot be read", error);
    return ParseJson(text, file.string(), kind, error);
}

std::string JsonExcerpt(const Json& value, size_t maxChars) {
    // Scalars and strings are short to format (a long string is cut first); containers are
    // written member by member until the budget is spent.
    std::string out;
    struct Walk {
        std::string& out;
        size_t budget;
        bool Full() const { return out.size() > budget; }
        void Value(const Json& v, int depth) {
            if (Full()) return;
            if (v.is_string()) {
                const std::string& s = v.get_ref<const std::string&>();
                out += Json(s.substr(0, budget + 1)).dump(-1, ' ', false, Json::error_handler_t::replace);
            } else if (!v.is_structured()) {
                out += v.dump();
            } else if (depth >= kJsonMaxDepth) {
                out += v.is_array() ? "[...]" : "{...}";
            } else if (v.is_array()) {
                out += '[';
                bool first = true;
                for (const Json& e : v) {
                    if (Full()) return;
                    if (!first) out += ',';
                    first = false;
                    Value(e, depth + 1);
                }
                out += ']';
            } else {
                out += '{';
                bool first = true;
                for (auto& [k, e] : v.items()) {
                    if (Full()) return;
                    if (!first) out += ',';
                    first = false;
                    out += Json(k.substr(0, budget + 1)).dump(-1, ' ', false, Json::error_handler_t::replace);
                    out += ':';
                    Value(e, depth + 1);
                }
                out += '}';
            }
        }
    } walk{out, maxChars};
    walk.Value(value, 0);
    if (out.size() > maxChars) out = out.substr(0, maxChars > 3 ? maxChars - 3 : 0) + "...";
    return out;
}

}  // namespace engine
