#pragma once
// SkinSelector: the slider of one face part in hero creation. Its object bears the face slot's
// name; it shows the part's title and "index / count", and reports the index whenever it changes.

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/ShortId.h"
#include "library/ZBBehaviour.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace Hero {

class SkinSelector : public RUzevivur::ZBBehaviour {
    ENGINE_TYPE(SkinSelector, RUzevivur::ZBBehaviour)
public:
    static constexpr float RandomizeDuration = 0.26f;

    /// The highest index offered; finds the slider, "Title" and "Value" and hooks the slider.
    void Init(int max);
    void SetValue(int value);
    /// Slides to a uniformly drawn index over RandomizeDuration; a new draw replaces a running one.
    void Randomize();
    /// Reads the index from the slider; a changed index clicks; raises OnChangeSkin and writes the value text.
    void update(bool withSounds = true);

    int Max() const { return max; }
    int Current() const { return prevCurr; }
    engine::Slider* GetSlider() const { return slider.Get(); }
    engine::Text* Value() const { return value.Get(); }
    engine::Text* Title() const { return title.Get(); }
    engine::ShortId TweenRandomizeId() const { return {"SkinSelectorRandomize", InstanceId()}; }

    engine::Event<const std::string&, int> OnChangeSkin;

protected:
    void OnDestroy() override;

private:
    void onSlider(float) { update(true); }

    int max = 0;
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> value;
    int prevCurr = 0;
};

}  // namespace Hero
