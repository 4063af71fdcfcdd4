#pragma once
// The fixed presets of button effects: five material flashes and twenty-three scale-or-move
// tweens, chosen by name in each button's designer data. `None` is no preset.

#include <optional>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"
#include "engine/tween/Ease.h"

namespace RUzevivur::UI {

struct FlashData {
    float intensity = 0;  // the flash amount the flash starts from
    float duration = 0;   // seconds to decay back to 0
    engine::Ease ease = engine::Ease::Linear;

    FlashData(float intensity_, float duration_, engine::Ease ease_)
        : intensity(intensity_), duration(duration_), ease(ease_) {}
};

struct TweenData {
    enum class Mode { In = 0, Out = 1 };
    ENGINE_ENUM_NAMES_IN_CLASS(Mode, In, Out)

    float scaleCoef = 1;  // In: target scale = origin scale x this
    float duration = 0;   // of the scale and the move tweens
    engine::Ease ease = engine::Ease::Linear;
    engine::Vector3 positionMod{};  // In with doMove: target = origin local position + this
    Mode mode = Mode::In;
    bool doMove = false;

    TweenData(float scaleCoef_, float duration_, engine::Ease ease_, Mode mode_, bool doMove_ = false,
              engine::Vector3 positionMod_ = {})
        : scaleCoef(scaleCoef_),
          duration(duration_),
          ease(ease_),
          positionMod(positionMod_),
          mode(mode_),
          doMove(doMove_) {}
};

class EffectData {
public:
    enum class FlashType { Discreet = 0, Strong = 1, None = 2, Fast = 3, Subtle = 4 };
    ENGINE_ENUM_NAMES_IN_CLASS(FlashType, Discreet, Strong, None, Fast, Subtle)

    enum class TweenType {
        ElasticPop = 0,
        PunchOut = 1,
        SlowBackOut = 2,
        SlowBounceOut = 3,
        QuickPopS = 4,
        QuickPopM = 5,
        QuickPopL = 6,
        QuickPopOut = 7,
        NormalPopS = 8,
        NormalPopM = 9,
        NormalPopL = 10,
        NormalBackOut = 11,
        None = 12,
        NormalPopXs = 13,
        OffsetRight = 14,
        OffsetOut = 15,
        PunchBack = 16,
        OffsetUpWorld = 17,
        OffsetOutBack = 18,
        QuickPopXs = 19,
        NormalPopOut = 20,
        OffsetUp = 21,
        OffsetUpSmall = 22
    };
    ENGINE_ENUM_NAMES_IN_CLASS(TweenType, ElasticPop, PunchOut, SlowBackOut, SlowBounceOut, QuickPopS,
                               QuickPopM, QuickPopL, QuickPopOut, NormalPopS, NormalPopM, NormalPopL,
                               NormalBackOut, None, NormalPopXs, OffsetRight, OffsetOut, PunchBack,
                               OffsetUpWorld, OffsetOutBack, QuickPopXs, NormalPopOut, OffsetUp,
                               OffsetUpSmall)

    using FlashTable = engine::OrderedMap<FlashType, std::optional<FlashData>>;
    using TweenTable = engine::OrderedMap<TweenType, std::optional<TweenData>>;

    /// Built once, on first use; every type has an entry, `None` an empty one.
    static const FlashTable& FlashList();
    static const TweenTable& TweenList();

    /// The preset of a type, or nullptr for `None` (and for a number outside the tables).
    static const FlashData* Flash(FlashType type);
    static const TweenData* Tween(TweenType type);
};

}  // namespace RUzevivur::UI
