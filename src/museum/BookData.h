#pragma once
// BookData: how each book of the library looks on its shelf: its size, drawn between a least and
// a greatest width and height, and the colour of its binding. The music books share one look.

#include <string>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "ids/ItemId.h"
#include "library/Couple.h"

namespace engine {
class Sprite;
}

namespace Museum {

enum class BookColor { Blue1 = 0, Brown1 = 1, Brown2 = 2, Brown3 = 3, Brown4 = 4, Brown5 = 5, Grey1 = 6, Grey2 = 7, Red1 = 8 };
ENGINE_ENUM_NAMES(BookColor, Blue1, Brown1, Brown2, Brown3, Brown4, Brown5, Grey1, Grey2, Red1)

struct BookDataStru {
    RUzevivur::Couple heightLimits{60, 90};
    RUzevivur::Couple widthLimits{30, 40};
    float heightRatio = 0;
    float widthRatio = 0;
    BookColor Color = BookColor::Brown1;

    BookDataStru() = default;
    BookDataStru(float heightRatio_, float widthRatio_, BookColor color)
        : heightRatio(heightRatio_), widthRatio(widthRatio_), Color(color) {}

    /// (width, height) in screen units.
    engine::Vector2 Size() const {
        return {widthLimits.min + widthLimits.Difference() * widthRatio, heightLimits.min + heightLimits.Difference() * heightRatio};
    }
};

class BookData {
public:
    /// How much a book overlaps the one before it on the shelf.
    static constexpr float IntervalReduc = 12;
    static constexpr const char* SpritesPath = "Sprites/Books/";

    /// The look of the book (a book with no row of its own logs once and takes a plain look).
    static const BookDataStru& Get(ItemId id);
    static engine::Vector2 GetSize(ItemId id) { return Get(id).Size(); }
    /// "BookClosed" followed by the colour's name.
    static std::string SpriteShelfName(ItemId id);
    static engine::Sprite* GetSpriteShelf(ItemId id);
};

}  // namespace Museum
