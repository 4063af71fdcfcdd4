#pragma once
// StatusIcon: one icon of a status row: its first image shows the status's sprite and its first
// text the turns left (or a short prefix). StatusIconManager: the row, one icon per value of the
// status enumeration, filled from the lowest free slot.
//
// An icon follows the status's Counter through a weak handle: a status manager that goes away
// before its icons (a fighter destroyed while its widget lives on) leaves them nothing to read.
// The icon is a plain behaviour with the screen element's show and hide rules (graphics switched,
// object left active), as the status row is part of the library.

#include <memory>
#include <string>
#include <vector>

#include "engine/di/DiContainer.h"
#include "library/Counter.h"
#include "library/SpritePool.h"
#include "library/ZBBehaviour.h"

namespace engine {
class Image;
class Text;
class SpriteRenderer;
class Sprite;
}  // namespace engine

namespace RUzevivur {

class StatusIcon : public ZBBehaviour {
    ENGINE_TYPE(StatusIcon, ZBBehaviour)
public:
    class Factory : public engine::Factory<StatusIcon> {};

    static constexpr float PopDuration = 0.35f;

    const std::string& Id() const { return id_; }
    void SetId(std::string id) { id_ = std::move(id); }
    /// True after Show, false after Hide; at creation, whether the object is active by itself.
    bool Visible() const { return visible_; }

    /// Switches every image, sprite and text of the icon on (the object stays as it is).
    void Show();
    void Hide();

    void Activate(const std::string& id, engine::Sprite* sprite, const std::shared_ptr<Counter>& counter,
                  const std::string& prefix);
    /// Shrinks away (0.35 s), then disappears.
    void Deactivate();
    void Disappear();
    /// The counter's turns left.
    void updateText();
    /// Lays out and draws the turns text once with words as wide as any it shows, so that the
    /// icon's first showing makes nothing; the icon shows what it showed before.
    void Prepare();

    engine::Image* Image() const;
    engine::Text* Text() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    /// The followed counter ran out: gone at once. The hook on its Complete stays while the
    /// counter runs its handlers (taking it off there would copy their list); it goes when the
    /// icon is given a counter again or destroyed.
    void onCounterComplete();
    void Unhook();

    std::weak_ptr<Counter> counter_;
    std::string id_;
    bool visible_ = false;
    std::vector<engine::Ref<engine::Image>> images_;
    std::vector<engine::Ref<engine::Text>> texts_;
    std::vector<engine::Ref<engine::SpriteRenderer>> sprites_;
};

class StatusIconManager : public ZBBehaviour {
    ENGINE_TYPE(StatusIconManager, ZBBehaviour)
public:
    /// Injection: the factory that makes each icon.
    void Init(std::shared_ptr<StatusIcon::Factory> pIconFactory) { iconFactory_ = std::move(pIconFactory); }

    /// Builds the row: a new list of icons, one per value in ascending order, hidden, spaced by
    /// iconIntervalX. The first Set of the run fills the shared sprite set from the folder.
    template <engine::NamedEnum T>
    void Set(const std::string& iconsFilePath, float iconIntervalX) {
        std::vector<std::string> names;
        for (T value : engine::EnumValues<T>()) names.push_back(engine::Str(value));
        Build(iconsFilePath, names, iconIntervalX);
    }
    void Add(const std::string& id, const std::shared_ptr<Counter>& counter, const std::string& prefix);
    void Remove(const std::string& pID);
    /// Makes ready what showing a status would otherwise make in play: every icon's text laid out
    /// and drawn, every status picture loaded. Nothing shows.
    void Prepare();

    StatusIcon* getIcon(const std::string& pID) const;
    StatusIcon* getFreeIcon() const;
    const std::vector<engine::Ref<StatusIcon>>& Icons() const { return icons_; }

    /// The sprites shared by every row (one per value name), made by the first Set of the run.
    static SpritePool* IconSprites() { return iconSprites_.get(); }
    /// Forgets the shared sprites (tests, a new run).
    static void ResetIconSprites() { iconSprites_.reset(); }

private:
    void Build(const std::string& path, const std::vector<std::string>& names, float iconIntervalX);

    static inline std::unique_ptr<SpritePool> iconSprites_;
    std::vector<engine::Ref<StatusIcon>> icons_;
    std::shared_ptr<StatusIcon::Factory> iconFactory_;
};

}  // namespace RUzevivur
