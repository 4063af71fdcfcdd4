#pragma once
// Library: the hall's bookshelf. Every book the player owns stands on it as a closed book of its
// own colour and size; the pointer over a book names it, a click opens it. A book not read yet
// carries an alert until it is opened once.

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Service.h"
#include "ids/ItemId.h"
#include "ui/ZBButton.h"
#include "ui/ZBUIElement.h"

class ItemState;
namespace engine {
class Image;
class RectTransform;
class SceneObject;
}  // namespace engine
namespace RUzevivur::UI {
class TitlePopup;
}

namespace Museum {

class BookOpen;
class MuseumTopMenu;

/// One closed book on the shelf.
class ButtonBook : public RUzevivur::UI::ZBButton {
    ENGINE_TYPE(ButtonBook, RUzevivur::UI::ZBButton)
public:
    ItemId Id = ItemId::BookCombat1;
    engine::Ref<engine::Image> sprite;
    engine::Ref<engine::RectTransform> structure;

    static void Reflect(engine::TypeBuilder<ButtonBook>& t);

    /// The alert over the book (its child "Alert"), shown while the book is new.
    engine::SceneObject* Alert() const { return alert_.Get(); }
    /// Sizes the book and dresses it in its binding.
    void Dress(ItemId id);

protected:
    void Awake() override;

private:
    engine::Ref<engine::SceneObject> alert_;
};

class Library : public RUzevivur::UI::ZBUIElement {
    ENGINE_TYPE(Library, RUzevivur::UI::ZBUIElement)
public:
    static constexpr float shelfWidth = 220;
    static constexpr float secondShelfY = -106;

    engine::Ref<MuseumTopMenu> topMenu;
    std::string bookTemplate = "UI/Museum/ButtonBook";
    engine::Ref<RUzevivur::UI::TitlePopup> bookTitle;
    engine::Ref<BookOpen> bookOpen;
    engine::Ref<engine::SceneObject> container;

    static void Reflect(engine::TypeBuilder<Library>& t);

    void Init(ItemState& items);

    /// Where each of these books stands on the shelf, in their order. A book that would pass
    /// the shelf's end starts the next shelf down, 106 below.
    static std::vector<engine::Vector2> Layout(const std::vector<ItemId>& books);
    /// The books the player owns, in the shelf's order.
    std::vector<ItemId> OwnedBooks() const;
    const std::vector<engine::Ref<ButtonBook>>& Books() const { return books_; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void onClickBook(RUzevivur::UI::ZBButton* b);
    void onEnterBook(RUzevivur::UI::ZBButton* b);
    void onExitBook(RUzevivur::UI::ZBButton* b);
    void onClickClose(RUzevivur::UI::ZBButton* b);

    engine::ServiceRef<ItemState> items_;
    std::vector<engine::Ref<ButtonBook>> books_;
};

}  // namespace Museum
