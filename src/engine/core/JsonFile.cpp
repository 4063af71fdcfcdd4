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

/// Builds the ordered document from the parser's events. An object's members gather in a list of
/// its own (its keys movable, so growing it moves the members instead of copying them) and go
/// into the object in one piece when it closes. A key seen again replaces the earlier value in
/// place, as the library does; once an object grows, its keys are found through an index, so
/// large objects build in linear time.
class Builder {
public:
    using string_t = Json::string_t;
    using binary_t = Json::binary_t;

    Json root;
    std::string fault;
    bool tooDeep = false;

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
        size_t at = Find(level, k);
        if (at == level.members.size()) {
            level.members.emplace_back(std::move(k), nullptr);
            if (level.index) level.index->emplace(level.members.back().first, at);
            else if (level.members.size() > kIndexFrom) Index(level);
        } else {
            level.members[at].second = nullptr;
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
        std::vector<std::pair<std::string, Json>> members;  // of an object, until it closes
        size_t slot = 0;  // the member a value goes to, in objects
        std::unique_ptr<std::unordered_map<std::string, size_t>> index;
    };
    std::vector<Level> stack_;

    static size_t Find(const Level& level, const std::string& k) {
        if (level.index) {
            auto it = level.index->find(k);
            return it == level.index->end() ? level.members.size() : it->second;
        }
        for (size_t i = 0; i < level.members.size(); ++i)
            if (level.members[i].first == k) return i;
        return level.members.size();
    }
    static void Index(Level& level) {
        level.index = std::make_unique<std::unordered_map<std::string, size_t>>();
        for (size_t i = 0; i < level.members.size(); ++i) level.index->emplace(level.members[i].first, i);
    }
    /// Where the next value goes.
    Json* Target() {
        if (stack_.empty()) return &root;
        Level& level = stack_.back();
        if (level.value->is_array()) {
            level.value->get_ref<Json::array_t&>().emplace_back();
            return &level.value->back();
        }
        return &level.members[level.slot].second;
    }
    bool Put(Json v) {
        *Target() = std::move(v);
        return true;
    }
    bool Open(Json v) {
        // The parser itself does not recurse: this limit is what keeps a deep text harmless.
        if (stack_.size() >= static_cast<size_t>(kJsonMaxDepth)) {
            tooDeep = true;
            return false;
        }
        Json* target = Target();
        *target = std::move(v);
        // Pointers into the containers stay valid: a container only grows while it is the
        // innermost open one, and its children are closed by then (a level that moves keeps
        // its members where they are).
        stack_.push_back({target, {}});
        return true;
    }
    bool Close() {
        Level& level = stack_.back();
        if (level.value->is_object()) {
            auto& object = level.value->get_ref<Json::object_t&>();
            object.reserve(level.members.size());
            for (auto& [k, v] : level.members) object.emplace_back(std::move(k), std::move(v));
        }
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
    auto prefix = [&] { return std::string(source) + ": not valid JSON: "; };
    if (text.size() > JsonSizeLimit(kind))
        return Fail(prefix() + "larger than " + SizeText(JsonSizeLimit(kind)), error);
    Builder builder;
    if (!Json::sax_parse(text.begin(), text.end(), &builder)) {
        if (builder.tooDeep) {
            // Only now is the text walked for where it goes too deep.
            std::string message = prefix() + "nested deeper than " + std::to_string(kJsonMaxDepth) + " levels";
            if (size_t at = FirstTooDeep(text, kJsonMaxDepth); at != std::string_view::npos)
                message += " at " + Position(text, at);
            return Fail(std::move(message), error);
        }
        return Fail(prefix() + (builder.fault.empty() ? std::string("cannot be read") : builder.fault), error);
    }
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
