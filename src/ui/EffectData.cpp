/*
 * Holds the preset tables for button flashes and tweens and looks entries up by type. Each table
 * is built by a lambda on the first call and is constant afterwards. Flash and Tween hand out
 * pointers into these tables, so callers neither own nor free them, and they stay valid until the
 * statics are destroyed at exit.
 */
#include "ui/EffectData.h"

namespace RUzevivur::UI {

using engine::Ease;
using Mode = TweenData::Mode;

const EffectData::FlashTable& EffectData::FlashList() {
    static const FlashTable table = [] {
        FlashTable t;
        // Discreet starts at an amount of 0.2 and decays to 0 over 0.6 seconds.
        t.Set(FlashType::Discreet, FlashData(0.2f, 0.6f, Ease::OutExpo));
        t.Set(FlashType::Strong, FlashData(0.5f, 0.6f, Ease::OutExpo));
        t.Set(FlashType::None, std::nullopt);
        t.Set(FlashType::Fast, FlashData(0.1f, 0.35f, Ease::OutCubic));
        t.Set(FlashType::Subtle, FlashData(0.08f, 0.6f, Ease::Linear));
        return t;
    }();
    return table;
}

const EffectData::TweenTable& EffectData::TweenList() {
    static const TweenTable table = [] {
        TweenTable t;
        // In presets multiply the origin scale: 1.25 takes a scale of 0.8 to 1.0 over 0.5 seconds.
        // A new type needs its own entry here, or Tween returns nullptr for it just as for None.
        t.Set(TweenType::ElasticPop, TweenData(1.25f, 0.5f, Ease::OutElastic, Mode::In));
        t.Set(TweenType::PunchOut, TweenData(1, 0.3f, Ease::OutBounce, Mode::Out));
        t.Set(TweenType::SlowBackOut, TweenData(1, 0.4f, Ease::OutBack, Mode::Out));
        t.Set(TweenType::SlowBounceOut, TweenData(1, 0.55f, Ease::OutBounce, Mode::Out));
        t.Set(TweenType::QuickPopS, TweenData(1.2f, 0.1f, Ease::OutExpo, Mode::In));
        t.Set(TweenType::QuickPopM, TweenData(1.35f, 0.1f, Ease::OutExpo, Mode::In));
        t.Set(TweenType::QuickPopL, TweenData(1.45f, 0.15f, Ease::OutExpo, Mode::In));
        t.Set(TweenType::QuickPopOut, TweenData(1, 0.1f, Ease::OutExpo, Mode::Out));
        t.Set(TweenType::NormalPopS, TweenData(1.2f, 0.2f, Ease::OutQuad, Mode::In));
        t.Set(TweenType::NormalPopM, TweenData(1.35f, 0.2f, Ease::OutQuad, Mode::In));
        t.Set(TweenType::NormalPopL, TweenData(1.45f, 0.28f, Ease::OutQuad, Mode::In));
        t.Set(TweenType::NormalBackOut, TweenData(1, 0.22f, Ease::OutBack, Mode::Out));
        t.Set(TweenType::None, std::nullopt);
        t.Set(TweenType::NormalPopXs, TweenData(1.06f, 0.3f, Ease::OutBack, Mode::In));
        // The coefficient of 1 leaves the scale alone, so only the move shows: from a local
        // position of (10, 4, 0) the target is (28, 4, 0).
        t.Set(TweenType::OffsetRight, TweenData(1, 0.4f, Ease::OutExpo, Mode::In, true, {18, 0, 0}));
        // Out presets with a move give no offset, which leaves positionMod at zero.
        t.Set(TweenType::OffsetOut, TweenData(1, 0.4f, Ease::OutExpo, Mode::Out, true));
        t.Set(TweenType::PunchBack, TweenData(-1, 0.1f, Ease::OutBack, Mode::Out));
        t.Set(TweenType::OffsetUpWorld, TweenData(1, 0.38f, Ease::OutBack, Mode::In, true, {0, 0.35f, 0}));
        t.Set(TweenType::OffsetOutBack, TweenData(1, 0.38f, Ease::OutBack, Mode::Out, true));
        t.Set(TweenType::QuickPopXs, TweenData(1.065f, 0.1f, Ease::OutExpo, Mode::In));
        t.Set(TweenType::NormalPopOut, TweenData(1, 0.25f, Ease::OutSine, Mode::Out));
        t.Set(TweenType::OffsetUp, TweenData(1, 0.4f, Ease::OutExpo, Mode::In, true, {0, 14, 0}));
        t.Set(TweenType::OffsetUpSmall, TweenData(1, 0.3f, Ease::OutExpo, Mode::In, true, {0, 7, 0}));
        return t;
    }();
    return table;
}

const FlashData* EffectData::Flash(FlashType type) {
    const auto* entry = FlashList().Find(type);
    // Two different misses end in nullptr: Find returns null for a type without an entry, and None
    // has an entry whose optional is empty. The double dereference goes through the pointer and
    // then the optional, and the address taken is that of the stored preset, not of a copy.
    return entry && *entry ? &**entry : nullptr;
}

const TweenData* EffectData::Tween(TweenType type) {
    const auto* entry = TweenList().Find(type);
    return entry && *entry ? &**entry : nullptr;
}

}  // namespace RUzevivur::UI
