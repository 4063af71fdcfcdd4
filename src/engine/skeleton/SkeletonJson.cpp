/*
 * Turns a JSON rig description into SkeletonData and shares the result between everyone who loads
 * the same file. Load resolves the resource path and asks the cache; on a miss ReadFile parses the
 * document and Read builds the data. Read takes the sections in order of dependence: slots name
 * bones, skins name slots, animations name bones, slots and events, and mixes name animations. The
 * small readers at the top throw on bad input, and Read alone turns that into an error text and a
 * null result, so half-built data never gets out.
 */
#include "engine/skeleton/SkeletonJson.h"

#include <malloc.h>

#include <algorithm>
#include <fstream>
#include <map>

#include "engine/core/JsonFile.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Json.h"

namespace engine {

namespace {

// Thrown by the readers below and caught in Read, which adds the source and the item being read to
// the message.
struct Fault {
    std::string what;
};

[[noreturn]] void Fail(std::string what) { throw Fault{std::move(what)}; }

// An absent key and an explicit null both give the fallback; a value of the wrong type fails
// instead of being replaced by it. Integer and Text keep the same rule.
float Number(const Json& j, const char* key, float fallback) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return fallback;
    if (!it->is_number()) Fail(std::string("'") + key + "' is not a number");
    return it->get<float>();
}

/// A whole number field, range-checked before it becomes an int.
int Integer(const Json& j, const char* key, int fallback) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return fallback;
    std::optional<int> n = JsonInteger<int>(*it);
    if (!n) Fail(std::string("'") + key + "' is not a whole number within range");
    return *n;
}

std::string Text(const Json& j, const char* key, const std::string& fallback = {}) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return fallback;
    if (!it->is_string()) Fail(std::string("'") + key + "' is not a string");
    return it->get<std::string>();
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Text is read as pairs of hex digits scaled to 0..1: "#ff8000" gives 1, 0.502, 0 and alpha 1. A
// list is taken as written, neither scaled nor clamped, so its components must already be on the
// scale the text form ends up with.
Color ParseColor(const Json& j) {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        // Done before the length test, since "#ff8000" has seven characters and would be refused
        // with its hash.
        if (!s.empty() && s[0] == '#') s.erase(0, 1);
        if (s.size() != 6 && s.size() != 8) Fail("colour '" + s + "' is not rrggbb or rrggbbaa");
        // Starting from 1 leaves alpha opaque when only six digits are given, as the loop then
        // fills three entries.
        float c[4] = {1, 1, 1, 1};
        for (size_t i = 0; i < s.size() / 2; ++i) {
            int hi = HexDigit(s[2 * i]), lo = HexDigit(s[2 * i + 1]);
            if (hi < 0 || lo < 0) Fail("colour '" + s + "' is not hexadecimal");
            c[i] = static_cast<float>(hi * 16 + lo) / 255.f;
        }
        return {c[0], c[1], c[2], c[3]};
    }
    if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
        for (auto& v : j)
            if (!v.is_number()) Fail("colour components must be numbers");
        return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j.size() == 4 ? j[3].get<float>() : 1.f};
    }
    Fail("a colour is \"rrggbb(aa)\" or [r, g, b(, a)]");
}

Color ColorMember(const Json& j, const char* key) {
    auto it = j.find(key);
    return it == j.end() || it->is_null() ? Color::White() : ParseColor(*it);
}

// Returns a reference into the document, or to a static empty list, so callers can loop over it
// without a presence check. The document must outlive the result; the static keeps the fallback
// valid after the return.
const Json& ArrayMember(const Json& j, const char* key) {
    static const Json empty = Json::array();
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return empty;
    if (!it->is_array()) Fail(std::string("'") + key + "' is not a list");
    return *it;
}

const Json& ObjectMember(const Json& j, const char* key) {
    static const Json empty = Json::object();
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return empty;
    if (!it->is_object()) Fail(std::string("'") + key + "' is not an object");
    return *it;
}

/// A key [time, v1, ..., vN, curve?]: reads the time, N numbers and the optional curve.
struct Key {
    float time;
    // Room for four numbers; ReadKey does not check its count against this, so a caller must not
    // ask for more.
    float values[4];
    CurveType curve = CurveType::Linear;
    // Control points (0, 0) and (1, 1) describe a straight line, matching the linear default.
    float bezier[4] = {0, 0, 1, 1};
};

// With valueCount 2, [0.5, 10, 20, "stepped"] gives time 0.5, values 10 and 20, and takes the
// curve from index 3. Without a fourth element the key stays linear.
Key ReadKey(const Json& j, int valueCount) {
    if (!j.is_array() || j.size() < static_cast<size_t>(1 + valueCount))
        Fail("a key is [time, " + std::to_string(valueCount) + " value(s), curve?]");
    Key k{};
    if (!j[0].is_number()) Fail("a key's time is not a number");
    k.time = j[0].get<float>();
    for (int i = 0; i < valueCount; ++i) {
        if (!j[1 + i].is_number()) Fail("a key's value is not a number");
        k.values[i] = j[1 + i].get<float>();
    }
    // A curve that is present must be valid: null is refused here, unlike in the member readers,
    // where it counts as absent.
    if (j.size() > static_cast<size_t>(1 + valueCount)) {
        const Json& c = j[1 + valueCount];
        if (c.is_string() && c == "stepped") k.curve = CurveType::Stepped;
        else if (c.is_string() && c == "linear") k.curve = CurveType::Linear;
        else if (c.is_array() && c.size() == 4 && std::all_of(c.begin(), c.end(), [](const Json& v) { return v.is_number(); })) {
            k.curve = CurveType::Bezier;
            for (int i = 0; i < 4; ++i) k.bezier[i] = c[i].get<float>();
        } else
            Fail("a key's curve is \"linear\", \"stepped\" or [cx1, cy1, cx2, cy2]");
    }
    return k;
}

// Equal times pass, so two keys may share a moment: 0.5 after 0.5 is accepted, 0.4 after 0.5 is
// not. Callers start with a previous time of 0, which also stops a negative first key.
void CheckAscending(float previous, float time) {
    if (time < previous) Fail("key times must ascend");
    if (time < 0) Fail("key times must not be negative");
}

}  // namespace

// On failure returns nullptr and, if error is given, fills it; on success error is left untouched.
std::shared_ptr<const SkeletonData> SkeletonJson::Read(const Json& doc, std::string source, std::string* error) {
    auto data = std::make_shared<SkeletonData>();
    data->source_ = std::move(source);
    // Names the item being read and is updated along the way, giving messages such as "hero.json:
    // bone 'arm': the name is used twice". It is still empty while the header is checked.
    std::string where;
    try {
        if (!doc.is_object()) Fail("the document is not an object");
        const Json& head = ObjectMember(doc, "skeleton");
        if (Text(head, "format") != kFormatName) Fail(std::string("not a skeleton file (\"skeleton\".\"format\" must be \"") + kFormatName + "\")");
        // A missing version reads as 0 and is refused by the next test, so accepted versions run
        // from 1 to kFormatVersion.
        int version = Integer(head, "version", 0);
        if (version < 1) Fail("the format version is missing");
        if (version > SkeletonData::kFormatVersion)
            Fail("format version " + std::to_string(version) + " is newer than this game reads (" +
                 std::to_string(SkeletonData::kFormatVersion) + ")");
        data->name_ = Text(head, "name");

        // Bones, parents first.
        for (const Json& jb : ArrayMember(doc, "bones")) {
            BoneData b;
            b.name = Text(jb, "name");
            where = "bone '" + b.name + "'";
            if (b.name.empty()) Fail("a bone has no name");
            if (data->FindBoneIndex(b.name) >= 0) Fail("the name is used twice");
            b.index = static_cast<int>(data->bones_.size());
            std::string parent = Text(jb, "parent");
            if (!parent.empty()) {
                // The bone itself is added only at the end of the loop, so naming itself or a
                // later bone finds nothing. Each parent index is therefore smaller than the
                // child's: the bone at index 2 can only hang on 0 or 1. Together with the test
                // below this leaves a single root, at index 0.
                b.parent = data->FindBoneIndex(parent);
                if (b.parent < 0) Fail("parent '" + parent + "' is not an earlier bone");
            } else if (b.index != 0)
                Fail("only the first bone may have no parent");
            b.x = Number(jb, "x", 0);
            b.y = Number(jb, "y", 0);
            b.rotation = Number(jb, "rotation", 0);
            b.scaleX = Number(jb, "scaleX", 1);
            b.scaleY = Number(jb, "scaleY", 1);
            b.length = Number(jb, "length", 0);
            data->bones_.push_back(std::move(b));
        }

        // Slots, in draw order.
        for (const Json& js : ArrayMember(doc, "slots")) {
            SlotData s;
            s.name = Text(js, "name");
            where = "slot '" + s.name + "'";
            if (s.name.empty()) Fail("a slot has no name");
            if (data->FindSlotIndex(s.name) >= 0) Fail("the name is used twice");
            s.index = static_cast<int>(data->slots_.size());
            std::string bone = Text(js, "bone");
            // Stored as an index, which stays right because bones are only ever appended and the
            // list is complete by now.
            s.bone = data->FindBoneIndex(bone);
            if (s.bone < 0) Fail("bone '" + bone + "' does not exist");
            s.color = ColorMember(js, "color");
            // Kept as a name and not checked here, because the skins that could hold it are read
            // later.
            s.attachment = Text(js, "attachment");
            data->slots_.push_back(std::move(s));
        }
        // Taken once the slots are complete: each skin sizes its table from it and indexes that
        // table by slot without a range check.
        const size_t slotCount = data->slots_.size();

        // Skins; the default skin first.
        data->skins_.push_back(std::make_unique<Skin>("default", slotCount));
        for (const Json& jk : ArrayMember(doc, "skins")) {
            std::string name = Text(jk, "name");
            where = "skin '" + name + "'";
            if (name.empty()) Fail("a skin has no name");
            // The skin belongs to the data being built here and is not itself const; only the
            // lookup returns it so.
            Skin* skin = const_cast<Skin*>(data->FindSkin(name));
            // The default skin was made above, so a "default" entry in the file always finds it
            // and adds to it in place. It stays at index 0, where DefaultSkin expects it. Any
            // other name may appear once.
            if (skin && name != "default") Fail("the name is used twice");
            if (!skin) {
                data->skins_.push_back(std::make_unique<Skin>(name, slotCount));
                skin = data->skins_.back().get();
            }
            for (auto& [slotName, entries] : ObjectMember(jk, "attachments").items()) {
                int slot = data->FindSlotIndex(slotName);
                if (slot < 0) Fail("slot '" + slotName + "' does not exist");
                if (!entries.is_object()) Fail("the attachments of slot '" + slotName + "' are not an object");
                for (auto& [attachmentName, ja] : entries.items()) {
                    where = "skin '" + name + "', slot '" + slotName + "', attachment '" + attachmentName + "'";
                    if (!ja.is_object()) Fail("not an object");
                    Attachment a;
                    a.name = attachmentName;
                    a.sprite = Text(ja, "sprite");
                    a.x = Number(ja, "x", 0);
                    a.y = Number(ja, "y", 0);
                    a.rotation = Number(ja, "rotation", 0);
                    a.scaleX = Number(ja, "scaleX", 1);
                    a.scaleY = Number(ja, "scaleY", 1);
                    a.width = Number(ja, "width", 0);
                    a.height = Number(ja, "height", 0);
                    a.color = ColorMember(ja, "color");
                    // Only an attachment with a sprite needs a size; one without may leave both at
                    // 0, since it draws nothing.
                    if (!a.sprite.empty() && (a.width <= 0 || a.height <= 0)) Fail("a sprite needs a positive width and height");
                    skin->Add(slot, std::move(a));
                }
            }
        }

        // Events.
        for (const Json& je : ArrayMember(doc, "events")) {
            EventData e;
            e.name = Text(je, "name");
            where = "event '" + e.name + "'";
            if (e.name.empty()) Fail("an event has no name");
            if (data->FindEvent(e.name)) Fail("the name is used twice");
            // Animation keys refer to events by this position. Events are read before animations
            // because keys also take their default payloads from them.
            e.index = static_cast<int>(data->events_.size());
            e.intValue = Integer(je, "int", 0);
            e.floatValue = Number(je, "float", 0);
            e.stringValue = Text(je, "string");
            data->events_.push_back(std::move(e));
        }

        // Animations, in the file's order.
        for (const Json& jn : ArrayMember(doc, "animations")) {
            auto anim = std::make_unique<Animation>();
            anim->name_ = Text(jn, "name");
            where = "animation '" + anim->name_ + "'";
            if (anim->name_.empty()) Fail("an animation has no name");
            if (data->FindAnimation(anim->name_)) Fail("the name is used twice");
            anim->index_ = static_cast<int>(data->animations_.size());
            // One bit mask per bone, starting empty; a bit is set below only when the bone gets a
            // timeline with at least one key of that kind.
            anim->channels_.assign(data->bones_.size(), 0);
            // Latest time of any key in this animation, event keys included; it serves as the
            // duration when the file gives none.
            float lastKey = 0;

            for (auto& [boneName, jt] : ObjectMember(jn, "bones").items()) {
                int bone = data->FindBoneIndex(boneName);
                where = "animation '" + anim->name_ + "', bone '" + boneName + "'";
                if (bone < 0) Fail("the bone does not exist");
                if (!jt.is_object()) Fail("its timelines are not an object");
                if (auto it = jt.find("rotate"); it != jt.end()) {
                    RotateTimeline tl;
                    tl.bone = bone;
                    float prev = 0;
                    for (const Json& jk : ArrayMember(jt, "rotate")) {
                        Key k = ReadKey(jk, 1);
                        CheckAscending(prev, k.time);
                        prev = k.time;
                        // Frames and values grow together, so entry i of one belongs to entry i of
                        // the other; adding to just one would pair times with the wrong values.
                        tl.frames.Add(k.time, k.curve, k.bezier);
                        tl.values.push_back(k.values[0]);
                    }
                    // An empty or null list leaves neither a timeline nor a channel bit, so the
                    // bone is not marked as rotated by this animation.
                    if (!tl.values.empty()) {
                        lastKey = std::max(lastKey, prev);
                        anim->channels_[bone] |= Animation::kRotate;
                        anim->rotates_.push_back(std::move(tl));
                    }
                }
                // Both kinds hold two numbers per key and differ only in the list and the channel
                // bit they end up in.
                for (const char* kind : {"translate", "scale"}) {
                    if (jt.find(kind) == jt.end()) continue;
                    Vector2Timeline tl;
                    tl.bone = bone;
                    float prev = 0;
                    for (const Json& jk : ArrayMember(jt, kind)) {
                        Key k = ReadKey(jk, 2);
                        CheckAscending(prev, k.time);
                        prev = k.time;
                        tl.frames.Add(k.time, k.curve, k.bezier);
                        tl.values.push_back({k.values[0], k.values[1]});
                    }
                    if (tl.values.empty()) continue;
                    lastKey = std::max(lastKey, prev);
                    // Wrapped in a string_view to compare the text; comparing the bare pointers
                    // would compare addresses.
                    bool translate = std::string_view(kind) == "translate";
                    anim->channels_[bone] |= translate ? Animation::kTranslate : Animation::kScale;
                    (translate ? anim->translates_ : anim->scales_).push_back(std::move(tl));
                }
            }

            for (auto& [slotName, jt] : ObjectMember(jn, "slots").items()) {
                int slot = data->FindSlotIndex(slotName);
                where = "animation '" + anim->name_ + "', slot '" + slotName + "'";
                if (slot < 0) Fail("the slot does not exist");
                if (!jt.is_object()) Fail("its timelines are not an object");
                if (jt.find("attachment") != jt.end()) {
                    AttachmentTimeline tl;
                    tl.slot = slot;
                    float prev = 0;
                    for (const Json& jk : ArrayMember(jt, "attachment")) {
                        // Exactly two elements: an attachment switches at its time, so there is no
                        // curve to give.
                        if (!jk.is_array() || jk.size() != 2 || !jk[0].is_number() || !(jk[1].is_string() || jk[1].is_null()))
                            Fail("an attachment key is [time, name or null]");
                        float t = jk[0].get<float>();
                        CheckAscending(prev, t);
                        prev = t;
                        tl.times.push_back(t);
                        // Null becomes an empty name, the same form the setup pose uses for a slot
                        // with no attachment.
                        tl.names.push_back(jk[1].is_null() ? std::string() : jk[1].get<std::string>());
                    }
                    if (!tl.times.empty()) {
                        lastKey = std::max(lastKey, prev);
                        anim->attachments_.push_back(std::move(tl));
                    }
                }
                if (jt.find("color") != jt.end()) {
                    ColorTimeline tl;
                    tl.slot = slot;
                    float prev = 0;
                    for (const Json& jk : ArrayMember(jt, "color")) {
                        if (!jk.is_array() || jk.size() < 2 || !jk[0].is_number()) Fail("a colour key is [time, colour, curve?]");
                        float t = jk[0].get<float>();
                        CheckAscending(prev, t);
                        prev = t;
                        // The curve sits after the colour: reuse the key reader on [time, curve].
                        Key k{};
                        // For example [0.5, "ff0000", "stepped"] is read as [0.5, 0, "stepped"].
                        // The 0 only fills the value position; nothing but the curve and its
                        // control points is used from the result. With no third element the key
                        // stays linear.
                        if (jk.size() > 2) k = ReadKey(Json::array({t, 0, jk[2]}), 1);
                        tl.frames.Add(t, k.curve, k.bezier);
                        tl.values.push_back(ParseColor(jk[1]));
                    }
                    if (!tl.values.empty()) {
                        lastKey = std::max(lastKey, prev);
                        anim->colors_.push_back(std::move(tl));
                    }
                }
            }

            for (const Json& je : ArrayMember(jn, "events")) {
                where = "animation '" + anim->name_ + "', event key";
                std::string name = Text(je, "name");
                // Points into the event list, which no longer grows at this stage, so the pointer
                // stays valid while the key is filled in.
                const EventData* ev = data->FindEvent(name);
                if (!ev) Fail("event '" + name + "' is not declared in \"events\"");
                EventKey k;
                k.time = Number(je, "time", 0);
                if (k.time < 0) Fail("the time of event '" + name + "' is negative");
                k.event = ev->index;
                // Each payload falls back on its own: if the event declares int 3 and the key
                // gives only a float, the key carries that float and still 3.
                k.intValue = Integer(je, "int", ev->intValue);
                k.floatValue = Number(je, "float", ev->floatValue);
                k.stringValue = Text(je, "string", ev->stringValue);
                lastKey = std::max(lastKey, k.time);
                anim->events_.push_back(std::move(k));
            }
            // Event keys may be written in any order, unlike timeline keys. The stable sort keeps
            // file order among equal times: keys at 0.8, 0.2 and 0.2 become the two at 0.2 as
            // written, then 0.8.
            std::stable_sort(anim->events_.begin(), anim->events_.end(),
                             [](const EventKey& a, const EventKey& b) { return a.time < b.time; });

            // A written duration wins over the last key, in either direction: with a last key at
            // 1.2, a duration of 1.5 leaves 0.3 seconds after it. With no keys and no duration the
            // result is 0.
            anim->duration_ = Number(jn, "duration", lastKey);
            if (anim->duration_ < 0) Fail("the duration is negative");
            // Must come before the next line, which moves the animation away and leaves the
            // pointer null.
            data->animationIndex_.emplace(anim->name_, anim->index_);
            data->animations_.push_back(std::move(anim));
        }

        // Mixes.
        const Json& mix = ObjectMember(doc, "mix");
        data->defaultMix_ = Number(mix, "default", 0);
        for (const Json& jp : ArrayMember(mix, "pairs")) {
            where = "mix";
            if (!jp.is_array() || jp.size() != 3 || !jp[0].is_string() || !jp[1].is_string() || !jp[2].is_number())
                Fail("a mix is [from, to, seconds]");
            // Pairs are resolved after all animations are read, so they may name any of them. A
            // pair has a direction: ["walk", "run", 0.2] records walk to run and says nothing
            // about run to walk.
            const Animation* from = data->FindAnimation(jp[0].get<std::string>());
            const Animation* to = data->FindAnimation(jp[1].get<std::string>());
            if (!from || !to) Fail("mix " + JsonExcerpt(jp) + " names an animation that does not exist");
            data->mixes_.push_back({from->Index(), to->Index(), jp[2].get<float>()});
        }
    } catch (const Fault& f) {
        if (error) *error = data->source_ + ": " + (where.empty() ? "" : where + ": ") + f.what;
        return nullptr;
    } catch (const Json::exception& e) {
        // Errors raised by the JSON library itself get the same form as our own, so callers see
        // one kind of failure.
        if (error) *error = data->source_ + ": " + (where.empty() ? "" : where + ": ") + e.what();
        return nullptr;
    }
    return data;
}

// The parsed document is local and freed on return, so only the built data remains; Load's memory
// measurement relies on this. A parse error is passed on as the JSON reader worded it.
std::shared_ptr<const SkeletonData> SkeletonJson::ReadFile(const std::filesystem::path& file, std::string* error) {
    std::string fault;
    std::optional<Json> doc = ReadJsonFile(file, JsonKind::Content, &fault);
    if (!doc) {
        if (error) *error = fault;
        return nullptr;
    }
    return Read(*doc, file.string(), error);
}

namespace {
// Keyed by normalised file path. Each entry owns a share of its data, so loaded data stays in
// memory until ClearCache even when no figure uses it.
std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>> cache;
    return cache;
}
size_t& CacheBytes() {
    static size_t bytes = 0;
    return bytes;
}
// Counts the process's allocated heap, not that of one object, so differences between two calls
// are estimates.
size_t HeapInUse() { return mallinfo2().uordblks; }
}  // namespace

std::shared_ptr<const SkeletonData> SkeletonJson::Load(std::string_view resourcePath) {
    auto file = Resources::FindFile(resourcePath, {".json"});
    if (!file) {
        Log::Error("Skeleton data not found: '" + std::string(resourcePath) + "'");
        return nullptr;
    }
    // Different spellings of one path share an entry: "rigs/a/../hero.json" and "rigs/hero.json"
    // give the same key. The work is done on the text alone, so symbolic links are not followed.
    std::string key = file->lexically_normal().string();
    auto& cache = Cache();
    // A hit returns the very same object, not an equal copy. SkeletonDriver depends on that: its
    // sprite caches are matched by the data's owner.
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    std::string error;
    const size_t before = HeapInUse();
    auto data = ReadFile(*file, &error);
    // Failures are not remembered, so the next request reads the file again and logs again if it
    // still fails.
    if (!data) {
        Log::Error(error);
        return nullptr;
    }
    // The document is gone by now: what stays is the data.
    const size_t after = HeapInUse();
    // The sizes are unsigned: if other memory was freed meanwhile and the heap shrank, subtracting
    // would wrap to a huge number, so nothing is added. Growing from 5,000,000 to 5,040,000 adds
    // 40,000.
    if (after > before) CacheBytes() += after - before;
    cache.emplace(std::move(key), data);
    return data;
}

// Gives up only the cache's own shares: figures keep the data they hold. A later Load of the same
// file builds a new object, and the byte count restarts with the emptied map.
void SkeletonJson::ClearCache() {
    Cache().clear();
    CacheBytes() = 0;
}

SkeletonJson::Kept SkeletonJson::CacheSize() { return {Cache().size(), CacheBytes()}; }

}  // namespace engine
