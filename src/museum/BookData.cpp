/*
 * Maps a book item to its shelf row and, through the row's colour, to its closed-book sprite.
 * Music items share one row, other items are looked up in a table, and an item without a row gets
 * a plain one, so Get has a row to return for any id.
 */
#include "museum/BookData.h"

#include <map>
#include <set>

#include "engine/core/Log.h"
#include "library/SpritePool.h"
#include "state/ItemHelper.h"

namespace Museum {

namespace {

const BookDataStru& musicSheet() {
    // The row is static because callers receive a reference to it.
    static const BookDataStru row(0.75f, 1, BookColor::Brown3);
    return row;
}

const std::map<ItemId, BookDataStru>& data() {
    static const std::map<ItemId, BookDataStru> rows{
        {ItemId::BookCombat1, {0.9f, 0.6f, BookColor::Red1}},   {ItemId::BookCombat2, {0.9f, 0.6f, BookColor::Red1}},
        {ItemId::BookFish1, {0.7f, 0.5f, BookColor::Grey2}},    {ItemId::BookPet1, {0.5f, 0.5f, BookColor::Grey1}},
        {ItemId::BookPet2, {1, 0.6f, BookColor::Brown4}},       {ItemId::BookDayCycle, {0.7f, 0.5f, BookColor::Brown5}},
        {ItemId::BookEconomy, {0.8f, 0.9f, BookColor::Brown2}}, {ItemId::BookRing1, {0.5f, 0.33f, BookColor::Blue1}},
        {ItemId::BookRing2, {0.5f, 0.66f, BookColor::Blue1}},   {ItemId::BookRing3, {0.5f, 1, BookColor::Blue1}},
    };
    return rows;
}

}  // namespace

const BookDataStru& BookData::Get(ItemId id) {
    if (ItemHelper::IsMusic(id)) return musicSheet();
    if (auto it = data().find(id); it != data().end()) return it->second;
    static std::set<ItemId> warned;
    // The insert succeeds only for an id not seen before, so a missing row is logged once per
    // item.
    if (warned.insert(id).second) engine::Log::Error("BookData has no row for " + std::string(engine::Str(id)));
    static const BookDataStru plain(0.5f, 0.5f, BookColor::Brown1);
    return plain;
}

// Items of one colour share a sprite: the three ring books are all Blue1.
std::string BookData::SpriteShelfName(ItemId id) { return "BookClosed" + std::string(engine::Str(Get(id).Color)); }

engine::Sprite* BookData::GetSpriteShelf(ItemId id) {
    // The pool is built on the first call with one name per BookColor value, so a new colour needs
    // a sprite of that name.
    static const RUzevivur::SpritePool pool = [] {
        std::vector<std::string> names;
        for (BookColor c : engine::EnumValues<BookColor>()) names.push_back("BookClosed" + std::string(engine::Str(c)));
        return RUzevivur::SpritePool(SpritesPath, names);
    }();
    return pool.Get(SpriteShelfName(id));
}

}  // namespace Museum
