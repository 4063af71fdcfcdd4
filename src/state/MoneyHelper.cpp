/*
 * Converts between a plain copper amount and a value in a currency tier, and makes the text and
 * icon for it. GetRelative is the basis: it divides the amount down to its tier, and the
 * formatting and most icon lookups start from its result. Icons are cached per world, while the
 * table of currency worths is built once and shared.
 */
#include "state/MoneyHelper.h"

#include <cmath>
#include <vector>

#include "engine/core/NumberFormat.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "library/Maths.h"

namespace resources {

// Built on the first call. Each currency is worth Step times the one before, so the enum must list
// them from lowest to highest.
const engine::OrderedMap<CurrencyId, float>& Currency::Values() {
    static const engine::OrderedMap<CurrencyId, float> values = [] {
        engine::OrderedMap<CurrencyId, float> v;
        float worth = 1;
        for (CurrencyId id : engine::EnumValues<CurrencyId>()) {
            v.Set(id, worth);
            worth *= Step;
        }
        return v;
    }();
    return values;
}

std::string Relative::ToString() const {
    return engine::format::Shortest(Value) + " " + engine::Str(static_cast<CurrencyId>(Currency));
}

// 1500 is divided once and gives 1.5 in tier 1. Amounts under one Step, negative ones included,
// stay in tier 0.
Relative MoneyHelper::GetRelative(float value) {
    int tier = 0;
    while (value >= Currency::Step) {
        // The top tier has nothing above it, so its value may grow past Step.
        if (tier == Currency::Nb() - 1) break;
        value /= Currency::Step;
        ++tier;
    }
    return {value, tier};
}

// The enum's number serves as the exponent, so currencies must be numbered from 0 without gaps: 2
// silver is 2 * 1000 = 2000 copper.
float MoneyHelper::GetAbsolute(float price, CurrencyId inCurrency) {
    return price * std::pow(Currency::Step, static_cast<float>(static_cast<int>(inCurrency)));
}

float MoneyHelper::GetAbsolute(const Relative& relative) {
    return GetAbsolute(relative.Value, static_cast<CurrencyId>(relative.Currency));
}

// From one ruby up the top tier is returned directly, without the repeated division.
int MoneyHelper::GetCurrency(float value) {
    if (value < Currency::Values().At(CurrencyId::Ruby)) return GetRelative(value).Currency;
    return Currency::Nb() - 1;
}

void MoneyHelper::Initialize() {
    initialized_ = true;
}

namespace {
/// The icons of this world's sprite cache, by size and tier, kept once found (every loot piece
/// of money asks for one); a missing one is looked for again.
struct CurrencyIcons {
    // Index 0 holds the small set and 1 the big one; each vector is indexed by tier.
    std::vector<engine::Sprite*> icons[2];
};
}  // namespace

engine::Sprite* MoneyHelper::GetCurrencyIcon(float value, bool big) {
    if (!initialized_) Initialize();
    const int tier = GetCurrency(value);
    auto load = [&] { return engine::Sprite::Load(std::string(big ? IconBigPath : IconPath) + std::to_string(tier)); };
    engine::World* w = engine::World::TryCurrent();
    // Without a current world there is no cache to keep the icon in, so it is loaded directly.
    if (!w || tier < 0) return load();
    std::vector<engine::Sprite*>& icons = w->Local<CurrencyIcons>().icons[big ? 1 : 0];
    // New slots are null, which below means "not found yet".
    if (icons.size() <= static_cast<size_t>(tier)) icons.resize(static_cast<size_t>(tier) + 1);
    // A reference, so the load below fills the cache itself. It must be taken after the resize,
    // which may move the elements.
    engine::Sprite*& icon = icons[static_cast<size_t>(tier)];
    if (!icon) icon = load();
    return icon;
}

namespace {
std::string formatRelative(float relative, std::string_view prefix, int decimals) {
    return std::string(prefix) + engine::format::Shortest(RUzevivur::Maths::RoundDecimals(decimals, relative));
}
}  // namespace

// The tier is settled before rounding, so 999999 shows as 1000 of its own tier instead of 1 of the
// next.
std::string MoneyHelper::FormatString(float pValue, std::string_view pPrefix, int decimals) {
    return formatRelative(GetRelative(pValue).Value, pPrefix, decimals);
}

// Divides by the worth of one unit of the given tier, so a small amount in a high tier needs
// enough decimals not to round to 0.
std::string MoneyHelper::FormatStringIn(float pValue, int tier, std::string_view pPrefix, int decimals) {
    return formatRelative(pValue / GetAbsolute(1, static_cast<CurrencyId>(tier)), pPrefix, decimals);
}

}  // namespace resources
