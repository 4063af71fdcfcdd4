/*
 * Maps a slider's 0 to 1 position to a whole index from 0 to max and reports it with the name of
 * its own object. Init has to come first, since it sets max and finds the slider and texts.
 * Dragging, SetValue and Randomize all move the slider, and update reads the index back from
 * there.
 */
#include "hero/SkinSelector.h"

#include "engine/core/NumberFormat.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "library/TextFormat.h"
#include "library/ZBExtString.h"
#include "library/ZBExtWorldObject.h"
#include "presentation/Sfx.h"
#include "ui/ButtonType.h"

ENGINE_REGISTER(Hero::SkinSelector)

namespace Hero {

void SkinSelector::Init(int maxIndex) {
    max = maxIndex;
    slider = GetComponentInChildren<engine::Slider>(true);
    title = RUzevivur::ZBExtWorldObject::GetComponentNamed<engine::Text>(Owner(), "Title", true);
    value = RUzevivur::ZBExtWorldObject::GetComponentNamed<engine::Text>(Owner(), "Value", true);
    if (engine::Text* t = title.Get())
        t->SetText(Loc::Get("Interface/HeroCreation/" + RUzevivur::ZBExtString::FirstToUpper(Owner().Name())));
    if (engine::Slider* s = slider.Get()) s->ValueChanged.Add(this, &SkinSelector::onSlider);
}

void SkinSelector::SetValue(int v) {
    // With max 8, value 2 puts the slider at 0.25; the test on max avoids a division by zero when
    // there is a single choice.
    if (engine::Slider* s = slider.Get()) s->SetNormalizedValue(max > 0 ? static_cast<float>(v) / max : 0);
    update(true);
}

void SkinSelector::Randomize() {
    const int index = engine::Random::Range(0, max + 1);
    engine::Tweens::Kill(TweenRandomizeId());
    engine::Slider* s = slider.Get();
    if (!s) return;
    const float to = max > 0 ? static_cast<float>(index) / max : 0;
    // The tween holds a Ref and not the raw pointer, so a step that runs after the slider is gone
    // does nothing.
    engine::Ref<engine::Slider> ref(s);
    engine::Tweens::To([ref] { return ref ? ref->NormalizedValue() : 0.f; },
                       [ref](float x) {
                           if (ref) ref->SetNormalizedValue(x);
                       },
                       to, RandomizeDuration)
        .SetEase(engine::Ease::OutQuad)
        .SetId(TweenRandomizeId());
}

void SkinSelector::update(bool) {
    engine::Slider* s = slider.Get();
    const float normalized = s ? s->NormalizedValue() : 0;
    // Halves go to the even neighbour: position 0.5 with max 5 is 2.5 and gives index 2.
    const int index = static_cast<int>(engine::format::RoundHalfEven(normalized * static_cast<float>(max)));
    if (index != prevCurr) Sfx::Play("ButtonDown" + std::string(engine::Str(RUzevivur::UI::ButtonType::Base)), 0.4f);
    // Stored before the event is raised, so a listener that asks Current() gets the new index.
    prevCurr = index;
    OnChangeSkin.Invoke(Owner().Name(), index);
    // Shown counting from 1: index 3 with max 8 reads "4 / 9".
    if (engine::Text* t = value.Get()) t->SetText(std::to_string(index + 1) + " / " + std::to_string(max + 1));
}

void SkinSelector::OnDestroy() {
    engine::Tweens::Kill(TweenRandomizeId());
    if (engine::Slider* s = slider.Get()) s->ValueChanged.RemoveAllOf(this);
}

}  // namespace Hero
