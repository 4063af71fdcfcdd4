#pragma once
// SkeletonDriver: what a world figure and a screen figure share. It holds the instance and the
// designer fields ("skeletonData", "skin", "animation", "loop", "timeScale", "unscaledTime"),
// sets the instance up from them when the figure wakes, enters and leaves the skeleton system
// with the figure, and caches the sprite of every attachment it draws. The cache is kept per
// skeleton data: a figure set up again with data it wore before (a new wave of the same enemy,
// a skin change) finds its sprites without loading them again.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/skeleton/SkeletonInstance.h"

namespace engine {

class Object;
class Sprite;
template <typename T>
class TypeBuilder;

class SkeletonDriver {
public:
    SkeletonInstance instance;
    std::string dataPath;
    std::string skin;
    std::string animation;
    bool loop = true;
    bool unscaledTime = false;

    /// Loads the data and starts from scratch; false, logged and unchanged when it cannot be loaded.
    bool Initialize(std::string_view skeletonDataPath);
    void Initialize(std::shared_ptr<const SkeletonData> data);
    /// Sets the instance up from the designer fields, unless it is set up already (on wake).
    /// `figure` names the figure's kind in warnings; `context` is the object they point to.
    void SetUpFromFields(std::string_view figure, const Object* context);

    /// Enters or leaves the current world's skeleton system (on enable and disable).
    static void Enter(ISkeletonComponent& figure);
    static void Leave(ISkeletonComponent& figure);

    /// The sprite an attachment of the current data draws (nullptr, logged once, when it is missing).
    const Sprite* SpriteFor(const Attachment& attachment);
    /// Loads the sprites of every attachment the slots hold now, shown or not, so that a hidden
    /// piece shown later (a bow drawn in a fight) draws without loading then.
    void PrepareSprites();

    /// Registers the shared designer fields of a figure type whose driver is `driver`.
    template <typename T>
    static void Reflect(TypeBuilder<T>& t, SkeletonDriver T::*driver) {
        auto text = [&t, driver](const char* name, std::string SkeletonDriver::*field) {
            t.template Property<std::string>(
                name, [driver, field](const T& o) { return (o.*driver).*field; },
                [driver, field](T& o, std::string v) { (o.*driver).*field = std::move(v); });
        };
        auto flag = [&t, driver](const char* name, bool SkeletonDriver::*field) {
            t.template Property<bool>(
                name, [driver, field](const T& o) { return (o.*driver).*field; },
                [driver, field](T& o, bool v) { (o.*driver).*field = v; });
        };
        text("skeletonData", &SkeletonDriver::dataPath);
        text("skin", &SkeletonDriver::skin);
        text("animation", &SkeletonDriver::animation);
        flag("loop", &SkeletonDriver::loop);
        t.template Property<float>(
            "timeScale", [driver](const T& o) { return (o.*driver).instance.TimeScale(); },
            [driver](T& o, float v) { (o.*driver).instance.SetTimeScale(v); });
        flag("unscaledTime", &SkeletonDriver::unscaledTime);
    }

private:
    /// The sprites of one data's attachments. The data is held weakly and compared by owner, so
    /// an attachment of freed data is never mistaken for one of data made later at its address.
    struct SpriteCache {
        std::weak_ptr<const SkeletonData> data;
        std::unordered_map<const Attachment*, const Sprite*> sprites;
    };
    std::unordered_map<const Attachment*, const Sprite*>& currentSprites();

    uint32_t spritesVersion_ = 0;
    size_t current_ = 0;  // index in caches_ of the current data's cache, valid at spritesVersion_
    std::vector<SpriteCache> caches_;
};

}  // namespace engine
