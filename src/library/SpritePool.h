#pragma once
// SpritePool: a named set of sprites loaded by resource path from one folder (icon tables:
// skills, stats, status icons...). A name whose picture does not exist stays in the set with no
// sprite. Pools are often kept in static fields for the whole run, so they hold resource paths and
// read the sprites from the current world's cache: a pool never points into a world that is gone.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "library/SpriteData.h"

namespace engine {
class Sprite;
}

namespace RUzevivur {

class SpritePool {
public:
    /// path ends with "/"; the first name (if any) is the default.
    explicit SpritePool(std::string path, const std::vector<std::string>& fileNames = {});

    /// Loads filePath + name for each name, replacing an earlier entry of that name.
    void Add(const std::vector<std::string>& fileNames);
    /// The same from another folder (the flag changes nothing).
    void Add(bool overrideFilePath, const std::string& path, const std::vector<std::string>& fileNames);

    /// The sprite stored under id; nullptr when missing or never added.
    engine::Sprite* Get(std::string_view id) const;
    /// The sprite of the index-th name; nullptr outside the names.
    engine::Sprite* Get(int index) const;
    engine::Sprite* Default() const;
    /// The names in the order they were first added.
    std::vector<std::string> idsInOrder() const { return icons_.Keys(); }
    /// The set: every name with its sprite (nullptr for a missing picture).
    engine::OrderedMap<std::string, engine::Sprite*> Icons() const;
    /// Replaces the set by these names and sprites, in their order. A null sprite, or one not
    /// loaded by resource path, leaves its name without a picture; the default keeps its name.
    void SetIcons(const engine::OrderedMap<std::string, engine::Sprite*>& icons);
    const std::string& FilePath() const { return filePath_; }

    /// One info line per name without a sprite.
    void CheckNull() const;
    std::string ToString() const;

private:
    std::string defaultSpriteName_;
    bool hasDefault_ = false;
    std::string filePath_;
    /// Name to the resource path of its picture ("" when there is none).
    engine::OrderedMap<std::string, std::string> icons_;
};

}  // namespace RUzevivur
