/*
 * Keeps each sprite name with the resource path of its picture and loads the sprite only when
 * someone asks for it. Adding a name checks once whether a picture file is there, and an empty
 * path marks a name without one. Lookups, listings and checks all pass through the same load step,
 * which turns an empty path into null.
 */
#include "library/SpritePool.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"

namespace RUzevivur {

namespace {
// A missing picture is not an error for a sprite set: its name simply stays without a sprite.
std::string PictureOf(const std::string& path) {
    // The path is handed back as given, without an extension; the search only decides whether it
    // is kept.
    return engine::Resources::FindFile(path, {".svg", ".png"}) ? path : std::string();
}
engine::Sprite* Load(const std::string& path) { return path.empty() ? nullptr : engine::Sprite::Load(path); }
}  // namespace

// The first name becomes the default even when it has no picture, in which case Default gives
// null.
SpritePool::SpritePool(std::string path, const std::vector<std::string>& fileNames) : filePath_(std::move(path)) {
    Add(fileNames);
    if (!fileNames.empty()) {
        defaultSpriteName_ = fileNames.front();
        hasDefault_ = true;
    }
}

void SpritePool::Add(const std::vector<std::string>& fileNames) { Add(false, filePath_, fileNames); }

void SpritePool::Add(bool, const std::string& path, const std::vector<std::string>& fileNames) {
    // Plain joining: "Icons/" and "Burn" give "Icons/Burn", so the folder must bring its own
    // slash. filePath_ stays as it was.
    for (const auto& name : fileNames) icons_.Set(name, PictureOf(path + name));
}

engine::Sprite* SpritePool::Get(std::string_view id) const {
    auto* path = icons_.Find(id);
    return path ? Load(*path) : nullptr;
}

engine::Sprite* SpritePool::Get(int index) const {
    auto keys = icons_.Keys();
    if (index < 0 || static_cast<size_t>(index) >= keys.size()) return nullptr;
    return Get(keys[static_cast<size_t>(index)]);
}

engine::Sprite* SpritePool::Default() const { return hasDefault_ ? Get(defaultSpriteName_) : nullptr; }

engine::OrderedMap<std::string, engine::Sprite*> SpritePool::Icons() const {
    engine::OrderedMap<std::string, engine::Sprite*> out;
    for (auto& [name, path] : icons_) out.Set(name, Load(path));
    return out;
}

void SpritePool::SetIcons(const engine::OrderedMap<std::string, engine::Sprite*>& icons) {
    icons_ = {};
    // Only paths are taken over, not the pointers. Default finds a sprite afterwards only if the
    // new set still holds the default's name.
    for (auto& [name, sprite] : icons) icons_.Set(name, sprite ? sprite->ResourcePath() : std::string());
}

void SpritePool::CheckNull() const {
    for (auto& [name, path] : icons_)
        if (!Load(path)) engine::Log::Info("Sprite " + name + " is missing (null) at " + filePath_);
}

std::string SpritePool::ToString() const {
    std::string text = "SpritePool:Icons contains:";
    for (auto& [name, path] : icons_) {
        engine::Sprite* sprite = Load(path);
        text += "\n" + name + " = " + (sprite ? sprite->Name() + " (Sprite)" : std::string("null"));
    }
    return text;
}

}  // namespace RUzevivur
