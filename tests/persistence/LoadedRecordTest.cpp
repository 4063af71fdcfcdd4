// The loaded record: the one-pass reading of the usual record shape must give exactly what the
// whole-document reading gives (values and faults alike), and hand every other text to it.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Reflect.h"
#include "engine/testing/Harness.h"
#include "persistence/SaveSystem.h"

using namespace RUzevivur;
using save_detail::LoadedRecord;

namespace {

// Picks the type that Probe asks ParseValue for.
enum class Kind { Text, Int, Float, Enum };
// One enumerator is enough: the tests print the number behind the value, and an enum class can
// hold any int, such as the 3 and -2 in the cases.
enum class Num { Zero = 0 };

/// What a reader finds for one (entry, element, tag): the value as text, or the fault.
std::string Probe(const LoadedRecord& r, const std::string& id, size_t index, const char* tag, Kind kind) {
    // A fault becomes part of the result, so two readings can be compared by plain text, down to
    // the wording of the message.
    try {
        // Checked first, so a missing entry is told apart from a fault inside one.
        if (!r.Contains(id)) return "<absent>";
        save_detail::EntryRef entry = r.Entry(id);
        // The largest size_t stands for a question about the entry itself, not about one of its
        // elements.
        if (index == size_t(-1)) return "size " + std::to_string(entry.size());
        save_detail::ValueRef v = entry.Value(id, index, tag);
        switch (kind) {
            case Kind::Text: return save_detail::ParseValue<std::string>(v);
            case Kind::Int: return std::to_string(save_detail::ParseValue<int>(v));
            case Kind::Float: return std::to_string(save_detail::ParseValue<float>(v));
            case Kind::Enum: return std::to_string(static_cast<int>(save_detail::ParseValue<Num>(v)));
        }
    } catch (const SaveRecordError& e) {
        return std::string("fault: ") + e.what();
    }
    return {};
}

/// The record as the document reading alone makes it (or its fault).
std::string DocumentFault(const std::string& text, std::optional<LoadedRecord>& out) {
    // An empty result means success and that out is filled; on a fault out stays empty.
    std::string fault;
    // The name "t" goes into the fault messages, so it must be the same one that the test hands to
    // LoadedRecord::Read.
    std::optional<engine::Json> j = engine::ParseJson(text, "t", engine::JsonKind::Save, &fault);
    if (!j) return "t is not a save record (" + fault + ")";
    // Well-formed JSON can still be no record, as the case with a list at the top shows.
    if (!j->is_object()) return "t is not a save record";
    out.emplace(std::move(*j));
    return {};
}

struct Case {
    const char* name;
    std::string text;
    bool onePass;  // the usual shape: read without a document
};

// Each text is read both ways. Faults must match word for word, and for readable texts each
// question must get the same answer from both records.
TEST(LoadedRecord, OnePassReadingAgreesWithTheDocumentReading) {
    // The flag says only whether the quick path handles the text. A false row can still be a
    // readable record, like the float number or the repeated entry, or one that faults, like the
    // trailing comma.
    const std::vector<Case> cases = {
        {"single values", R"({"a" : [{"Key" : "12"}],"b" : [{"Key" : "True"}]})", true},
        {"lists and pairs", R"({"l" : [{"Value":"1"}, {"Value":"x"}],"d" : [{"Key":"k", "Value":"2.5"}]})", true},
        {"empty record and entries", R"({"e" : [],"f" : [{}]})", true},
        {"whitespace everywhere", " \n{ \"a\"\t: [ { \"Key\" :\r\n \"7\" } ] } \n", true},
        {"escapes", R"({"a" : [{"Key" : "q\"b\\s\/n\n\t\u00e9\u20ac\u002a"}]})", true},
        {"raw UTF-8", "{\"a\" : [{\"Key\" : \"Zo\xc3\xab \xe2\x82\xac \xf0\x9f\x90\xb6\"}]}", true},
        {"enumeration numbers", R"({"a" : [{"Key" : 3}],"b" : [{"Key" : -2}],"c" : [{"Key" : 0}]})", true},
        {"record value", R"({"r" : [{"Key":"x", "Value":"{**level**:1,**isNew**:false}"}]})", true},
        {"unparsable number text", R"({"a" : [{"Key" : "12x"}]})", true},
        {"number where a text belongs", R"({"a" : [{"Key" : 5}]})", true},
        {"float number", R"({"a" : [{"Key" : 1.5}]})", false},
        {"exponent number", R"({"a" : [{"Key" : 1e3}]})", false},
        {"long number", R"({"a" : [{"Key" : 123456789012345678901234}]})", false},
        {"literal", R"({"a" : [{"Key" : true}],"b" : [{"Key" : null}]})", false},
        {"entry not a list", R"({"a" : {"Key" : "1"}})", false},
        {"element not an object", R"({"a" : ["1", 2]})", false},
        {"nested value", R"({"a" : [{"Key" : ["1"]}]})", false},
        {"repeated entry (the last one holds)", R"({"a" : [{"Key" : "1"}],"a" : [{"Key" : "2"}]})", false},
        {"repeated member", R"({"a" : [{"Key" : "1", "Key" : "2"}]})", false},
        {"surrogate pair", R"({"a" : [{"Key" : "\ud83d\udc36"}]})", false},
        {"lone surrogate", R"({"a" : [{"Key" : "\ud83d"}]})", false},
        {"invalid UTF-8", "{\"a\" : [{\"Key\" : \"\xc3\x28\"}]}", false},
        {"overlong UTF-8", "{\"a\" : [{\"Key\" : \"\xc0\xaf\"}]}", false},
        {"encoded surrogate", "{\"a\" : [{\"Key\" : \"\xed\xa0\x80\"}]}", false},
        {"cut UTF-8", "{\"a\" : [{\"Key\" : \"\xe2\x82", false},
        {"control character", "{\"a\" : [{\"Key\" : \"a\x01\"}]}", false},
        {"bad escape", R"({"a" : [{"Key" : "\x"}]})", false},
        {"leading zero", R"({"a" : [{"Key" : 01}]})", false},
        {"minus alone", R"({"a" : [{"Key" : -}]})", false},
        {"trailing text", R"({"a" : [{"Key" : "1"}]} x)", false},
        {"trailing comma", R"({"a" : [{"Key" : "1"}],})", false},
        {"cut", R"({"a" : [{"Key" : "1"})", false},
        {"byte order mark", "\xef\xbb\xbf{\"a\" : [{\"Key\" : \"1\"}]}", false},
        {"not an object", R"([{"a" : 1}])", false},
    };
    struct Ask {
        const char* id;
        size_t index;
        const char* tag;
        Kind kind;
    };
    // All the questions are put to each record, so many hit a missing entry, a missing tag or the
    // wrong type. That is intended: those answers and faults have to agree too. No case holds
    // "zz", so it asks for an absent entry.
    const std::vector<Ask> asks = {
        {"a", size_t(-1), "", Kind::Text}, {"a", 0, "Key", Kind::Text},  {"a", 0, "Key", Kind::Int},
        {"a", 0, "Key", Kind::Enum},       {"a", 0, "Value", Kind::Text}, {"a", 1, "Key", Kind::Text},
        {"b", 0, "Key", Kind::Text},       {"b", 0, "Key", Kind::Enum},   {"c", 0, "Key", Kind::Enum},
        {"l", 1, "Value", Kind::Text},     {"l", 0, "Value", Kind::Int},  {"d", 0, "Key", Kind::Text},
        {"d", 0, "Value", Kind::Float},    {"e", size_t(-1), "", Kind::Text}, {"f", 0, "Key", Kind::Text},
        {"r", 0, "Value", Kind::Text},     {"zz", 0, "Key", Kind::Text},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<LoadedRecord> document;
        std::string documentFault = DocumentFault(c.text, document);
        std::optional<LoadedRecord> read;
        std::string readFault;
        try {
            read.emplace(LoadedRecord::Read(c.text, "t"));
        } catch (const SaveRecordError& e) {
            readFault = e.what();
        }
        // Both strings are empty when both readings succeed. Past this line, a filled read
        // therefore means that document is filled as well, and dereferencing it below is sound.
        ASSERT_EQ(readFault, documentFault);
        // Both readings faulted alike, so there are no values to compare.
        if (!read) continue;
        EXPECT_EQ(read->ReadInOnePass(), c.onePass);
        for (const Ask& a : asks)
            EXPECT_EQ(Probe(*read, a.id, a.index, a.tag, a.kind), Probe(*document, a.id, a.index, a.tag, a.kind))
                << a.id << "[" << a.index << "]." << a.tag;
    }
}

/// A record value read the long way: the quote marks undone, then the JSON reader.
std::optional<engine::Json> ReadUndoingMarks(const std::string& text) {
    // Pairs of stars are taken from left to right, so {**level**:1} becomes {"level":1}, and of
    // three stars in a row the first two become a quote and the third stays.
    std::string json;
    for (size_t i = 0; i < text.size(); ++i) {
        // Near the end compare looks only at the characters left, so a single last star does not
        // match and is kept.
        if (text.compare(i, 2, "**") == 0) {
            json += '"';
            // Steps over the second star; the loop's own step has covered the first.
            ++i;
        } else {
            json += text[i];
        }
    }
    // Only success or failure matters to the caller, so no fault text is asked for.
    return engine::ParseJson(json, "v", engine::JsonKind::Save, nullptr);
}

// Holds three readings against each other: the direct one, the long way, and DecodeRecord, which
// must succeed wherever the long way does.
TEST(LoadedRecord, RecordValuesReadStraightAgreeWithUndoingTheMarks) {
    struct ValueCase {
        const char* name;
        std::string text;
        bool direct;  // read without undoing the marks
    };
    // A false row means that the direct reader gives up, not that the text is bad: a repeated name
    // or a surrogate pair is left to the long way. In the "texts" row an escaped pair of stars
    // becomes an escaped quote, and four stars in a row are an empty text.
    const std::vector<ValueCase> cases = {
        {"flat", "{**level**:1,**isNew**:false,**owned**:true,**rarity**:0}", true},
        {"nested", "{**a**:[1,-2,[]],**b**:{**c**:{}},**d**:[{**e**:**x**}]}", true},
        {"texts", R"({**n**:**a \**q\** \\ \n \u002a \u00e9**,**e**:****})", true},
        {"raw UTF-8", "{**n**:**Zo\xc3\xab**}", true},
        {"not finite", "{**f**:null,**l**:[null,1]}", true},
        {"big whole numbers", "{**a**:999999999999999999,**b**:-999999999999999999}", true},
        {"fraction", "{**f**:0.5}", true},
        {"exponent", "{**f**:1E+07}", true},
        {"colour", "{**r**:1.0,**g**:0.123456789012345678,**b**:-2.5e-3,**a**:0.0,**z**:-0.0}", true},
        {"rounding to the nearest double", "{**a**:0.1000000000000000055511151231257827,**b**:9007199254740993.0}", true},
        {"long whole number", "{**a**:123456789012345678901234}", false},
        {"overflow", "{**a**:1e400}", false},
        {"underflow", "{**a**:1e-400}", false},
        {"point without digits", "{**a**:1.}", false},
        {"exponent without digits", "{**a**:1e+}", false},
        {"leading zero of a fraction", "{**a**:01.5}", false},
        {"fraction without a whole part", "{**a**:.5}", false},
        {"repeated name", "{**a**:1,**a**:2}", false},
        {"odd marks", "{**a**:***}", false},
        {"bare quote", "{**a**:\"x\"}", false},
        {"trailing text", "{**a**:1}x", false},
        {"cut", "{**a**:1", false},
        {"surrogate", R"({**a**:**\ud83d\udc36**})", false},
        {"deep", std::string(40, '[') + std::string(40, ']'), false},
    };
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<engine::Json> direct = save_detail::ReadRecordValue(c.text);
        std::optional<engine::Json> longWay = ReadUndoingMarks(c.text);
        EXPECT_EQ(direct.has_value(), c.direct);
        if (direct) {
            // The direct reader must not accept a text that the long way refuses; asserted because
            // longWay is dereferenced next.
            ASSERT_TRUE(longWay);
            // Dumps compare NaN (written null) alike; numbers keep their kind.
            EXPECT_EQ(direct->dump(), longWay->dump());
        }
        std::string decoded, fault;
        // DecodeRecord reports a text it cannot read by throwing, so the fault is caught and kept
        // for the check below.
        try {
            decoded = save_detail::DecodeRecord(c.text).dump();
        } catch (const SaveRecordError& e) {
            fault = e.what();
        }
        // Where the long way succeeds the results must be equal; where it fails DecodeRecord has
        // to throw with a message that is not empty.
        if (longWay) EXPECT_EQ(decoded, longWay->dump());
        else EXPECT_FALSE(fault.empty());
    }
}

// A small record with a number, a flag and a text, used to send a reflected type through the
// writers and back.
struct Piece {
    int level = 0;
    bool owned = false;
    std::string name;
    static void Reflect(engine::StructFields<Piece>& f) {
        // The strings are the names written to the save; changing one means that older records no
        // longer match the field.
        f.Field("level", &Piece::level).Field("owned", &Piece::owned).Field("name", &Piece::name);
    }
};

// Writes through SaveSystem, reads the slot's file as raw text to see which path it takes, then
// loads the same values through SaveSystem again.
TEST(LoadedRecord, AWrittenRecordIsReadInOnePass) {
    // What the writers make is the usual shape: its reading never needs the document.
    engine::testing::Harness h;
    SaveSystem::Setup(1, false);
    // Holds quotes, single stars, a backslash, a letter of two bytes and a line break, which are
    // the characters that clash with JSON or with the star marks. It is used as a plain value and
    // again inside a record.
    const std::string odd = "a \"quoted\" *star* \\ \xc3\xa9\n";
    SaveSystem::Write("n", 42);
    SaveSystem::Write("f", 0.1f);
    SaveSystem::Write("s", odd);
    SaveSystem::WriteList<bool>("l", {true, false});
    engine::OrderedMap<std::string, Piece> pieces;
    pieces.Set("p", Piece{3, true, odd});
    SaveSystem::WriteDictionary("d", pieces);
    // Puts the values written so far into the file of slot 0. Asserted because the file is opened
    // next.
    ASSERT_TRUE(SaveSystem::Push(0));
    // Binary mode keeps the bytes as they were written, with no change of line endings.
    std::ifstream in(SaveSystem::SlotPath(0), std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(in), {}};
    EXPECT_TRUE(LoadedRecord::Read(text, "t").ReadInOnePass());

    // The loads below read from the current slot, so it is set to the one just written.
    SaveSystem::SetCurrentSlot(0);
    // The fallback 0 differs from the 42 written, so a value that was not found cannot pass; the
    // loads below choose their fallbacks the same way.
    EXPECT_EQ(SaveSystem::Load("n", 0), 42);
    // Exact equality: 0.1f has to survive the way through text without losing a bit.
    EXPECT_EQ(SaveSystem::Load("f", 0.f), 0.1f);
    EXPECT_EQ(SaveSystem::Load<std::string>("s", ""), odd);
    EXPECT_EQ(SaveSystem::LoadList<bool>("l", {}), (std::vector<bool>{true, false}));
    auto read = SaveSystem::LoadDictionary<Piece>("d", {}, false);
    // Asserted because the lines below dereference the entry.
    ASSERT_NE(read.Find("p"), nullptr);
    EXPECT_EQ(read.Find("p")->level, 3);
    EXPECT_TRUE(read.Find("p")->owned);
    EXPECT_EQ(read.Find("p")->name, odd);
}

}  // namespace
