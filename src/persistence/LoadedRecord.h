#pragma once
// The record of a slot as its readers see it. A record of the usual shape (an object of entries,
// each a list of elements, each element an object of texts and whole numbers) is read in one
// pass over the text into flat tables whose texts point into it, with no document built; any
// other text (another shape, floats, literals, repeated names, escapes beyond the plain ones,
// or not JSON at all) is read as a whole document as before, which also reports its faults.

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Json.h"

namespace RUzevivur {

/// A record entry of another shape than its reader expects, or a value text that does not parse.
class SaveRecordError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace save_detail {

/// A value found by the one-pass reading: a text (its escapes undone) or a whole number as written.
struct Scalar {
    bool isString = true;
    std::string_view text;
    /// The value as the document reading would have given it.
    engine::Json ToJson() const;
};

/// One value of the loaded record, from either reading.
struct ValueRef {
    const engine::Json* json = nullptr;
    const Scalar* scalar = nullptr;
};

/// A record value (a saved record's JSON with its quote marks written "**") read straight into
/// its document when it is of the simple kind; nothing sends it to the reading that undoes the
/// marks first.
std::optional<engine::Json> ReadRecordValue(std::string_view text);

class LoadedRecord;

/// One entry of the loaded record: a list of elements.
class EntryRef {
public:
    size_t size() const;
    /// The value named `tag` of element `index`; SaveRecordError when the element or the value
    /// is missing.
    ValueRef Value(const std::string& id, size_t index, const char* tag) const;

private:
    friend class LoadedRecord;
    const engine::Json* json_ = nullptr;
    const LoadedRecord* record_ = nullptr;
    uint32_t entry_ = 0;
};

class LoadedRecord {
public:
    /// The empty record.
    LoadedRecord();
    explicit LoadedRecord(engine::Json document);
    LoadedRecord(LoadedRecord&&) noexcept;
    LoadedRecord& operator=(LoadedRecord&&) noexcept;
    ~LoadedRecord();

    /// The record of a plain slot text (empty: the empty record); SaveRecordError naming `what`
    /// when the text is no record.
    static LoadedRecord Read(std::string_view plain, const std::string& what);

    bool Contains(const std::string& id) const;
    /// SaveRecordError when the entry is not a list of elements.
    EntryRef Entry(const std::string& id) const;
    /// Whether the one-pass reading applied (tests).
    bool ReadInOnePass() const { return fast_ != nullptr; }

private:
    friend class EntryRef;
    struct Member {
        std::string_view name;
        Scalar value;
    };
    struct Range {
        uint32_t first = 0, count = 0;
    };
    struct Flat {
        std::string text;
        std::deque<std::string> decoded;  // texts whose escapes were undone (stable addresses)
        std::vector<Member> members;
        std::vector<Range> elements;  // ranges of members
        std::vector<Range> entries;   // ranges of elements
        std::unordered_map<std::string_view, uint32_t> byId;
    };
    class Scanner;

    engine::Json document_;
    std::unique_ptr<Flat> fast_;
};

}  // namespace save_detail
}  // namespace RUzevivur
