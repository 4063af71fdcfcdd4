#pragma once
// MoneyHelper: an amount of copper read in its own currency tier, as a text and as an icon.
// The icons are "Sprites/Resources/money<tier>" and "Sprites/Resources/moneyBig<tier>".

#include <string>
#include <string_view>

#include "state/Currency.h"

namespace engine {
class Sprite;
}

namespace resources {

class MoneyHelper {
public:
    static constexpr const char* IconPath = "Sprites/Resources/money";
    static constexpr const char* IconBigPath = "Sprites/Resources/moneyBig";

    /// The amount divided by 1000 while it is at least 1000 and below the top tier.
    static Relative GetRelative(float value);
    static float GetAbsolute(float price, CurrencyId inCurrency);
    static float GetAbsolute(const Relative& relative);
    /// The tier the amount is shown in (ruby from the worth of one ruby up).
    static int GetCurrency(float value);
    /// The icon of the amount's tier from the big or the small set (nullptr when it is missing).
    static engine::Sprite* GetCurrencyIcon(float value, bool big);
    /// Names both icon sets. The sprites themselves are read from the current world's cache on
    /// each call, so a set never points into a world that is gone.
    static void Initialize();
    /// The prefix and the amount in its tier, rounded to `decimals` (halves to even) in the
    /// shortest form: 1500 -> "1.5", 1234 -> "1.23", 2000 -> "2", 999999 -> "1000".
    static std::string FormatString(float pValue, std::string_view pPrefix, int decimals);
    /// The same text with the amount read in the given tier instead of its own: 402 copper in
    /// silver with 3 decimals -> "0.402", so that prices of one list read in one unit.
    static std::string FormatStringIn(float pValue, int tier, std::string_view pPrefix, int decimals);

private:
    static inline bool initialized_ = false;
};

}  // namespace resources
