/*
 * Fills the shelf once in Start, then keeps its alerts current by polling. OwnedBooks and Layout
 * give two lists matched by index, and each book made from them has its click, enter and exit
 * events bound to Library's handlers. The list behind ItemState::New is shared state: a click
 * erases the book's id from it, and the next Update hides the alert by comparing against that
 * list. One title popup serves the whole shelf. Init has to run before Start, or no books are
 * placed; OnDestroy unbinds what Start bound.
 */
#include "museum/Library.h"

#include <algorithm>

#include "engine/core/Reflect.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Injection.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "museum/BookData.h"
#include "museum/BookOpen.h"
#include "museum/MuseumTopMenu.h"
#include "state/ItemHelper.h"
#include "state/ItemState.h"
#include "ui/TitlePopup.h"
#include "ui/TopMenu.h"

ENGINE_REGISTER(Museum::ButtonBook)
ENGINE_REGISTER(Museum::Library)
ENGINE_INJECT(Museum::Library)

void Museum::ButtonBook::Reflect(engine::TypeBuilder<Museum::ButtonBook>& t) {
    t.Field("sprite", &ButtonBook::sprite).Field("structure", &ButtonBook::structure);
}

void Museum::Library::Reflect(engine::TypeBuilder<Museum::Library>& t) {
    t.Field("topMenu", &Library::topMenu)
        .Field("bookTemplate", &Library::bookTemplate)
        .Field("bookTitle", &Library::bookTitle)
        .Field("bookOpen", &Library::bookOpen)
        .Field("container", &Library::container);
}

namespace Museum {

using RUzevivur::UI::ZBButton;

void ButtonBook::Awake() {
    ZBButton::Awake();
    // Unset, the book is its own picture and rectangle.
    if (!sprite) sprite = Owner().GetComponent<engine::Image>();
    if (!structure) structure = Owner().GetComponent<engine::RectTransform>();
    // The book's alert is drawn in the shelf's canvas, over the book's top (the book icon of the
    // alerts), so it keeps its size on every screen.
    alert_ = Owner().FindChild("Alert");
    if (engine::SceneObject* a = alert_.Get()) a->SetActive(false);
}

// The id is kept because the alert check and the event handlers identify the book by it. Awake
// must have run first if the template leaves sprite or structure unset, since the null checks here
// would skip the size or picture without a word.
void ButtonBook::Dress(ItemId id) {
    Id = id;
    const engine::Vector2 size = BookData::GetSize(id);
    if (engine::RectTransform* s = structure.Get()) s->SetSizeDelta(size);
    if (engine::Image* img = sprite.Get()) img->SetSprite(BookData::GetSpriteShelf(id));
}

void Library::Init(ItemState& items) { items_ = &items; }

std::vector<engine::Vector2> Library::Layout(const std::vector<ItemId>& books) {
    std::vector<engine::Vector2> out;
    out.reserve(books.size());
    engine::Vector2 pos{0, 0};
    for (size_t i = 0; i < books.size(); ++i) {
        if (i > 0) {
            // The step is the width of the book being placed, less IntervalReduc, not the width of
            // the one before it. With steps of 50, x runs 0, 50, 100, 150, 200; the next would be
            // 250, past 220, so that book goes to x 0, y -106. A book landing on exactly 220 stays
            // on its shelf.
            pos.x += BookData::GetSize(books[i]).x - BookData::IntervalReduc;
            if (pos.x > shelfWidth) pos = {0, pos.y + secondShelfY};
        }
        out.push_back(pos);
    }
    return out;
}

std::vector<ItemId> Library::OwnedBooks() const {
    std::vector<ItemId> owned;
    if (!items_) return owned;
    for (ItemId id : ItemHelper::Books())
        if (items_->Get(id) > 0) owned.push_back(id);
    return owned;
}

void Library::Start() {
    ZBUIElement::Start();
    const std::vector<ItemId> owned = OwnedBooks();
    const std::vector<engine::Vector2> places = Layout(owned);
    for (size_t i = 0; i < owned.size(); ++i) {
        engine::SceneObject* o = engine::Instantiate(bookTemplate, container.Get());
        ButtonBook* book = o ? o->GetComponent<ButtonBook>() : nullptr;
        // The books share one template, so a failure would repeat for the rest. Breaking rather
        // than returning still lets the open book below be wired up.
        if (!book) break;
        o->SetName("Book" + std::to_string(i));
        o->SetActive(true);
        if (auto* rt = o->GetComponent<engine::RectTransform>()) rt->SetAnchoredPosition(places[i]);
        book->Dress(owned[i]);
        book->Clicked.Add(this, &Library::onClickBook);
        book->Entered.Add(this, &Library::onEnterBook);
        book->Exited.Add(this, &Library::onExitBook);
        books_.push_back(book);
    }
    if (BookOpen* open = bookOpen.Get()) {
        open->Owner().SetActive(true);
        open->Disable();
        open->Clicked.Add(this, &Library::onClickClose);
    }
}

void Library::Update() {
    ZBUIElement::Update();
    if (!items_) return;
    const std::vector<ItemId>& fresh = items_->New();
    for (const engine::Ref<ButtonBook>& ref : books_) {
        ButtonBook* b = ref.Get();
        engine::SceneObject* a = b ? b->Alert() : nullptr;
        if (!a) continue;
        const bool show = std::find(fresh.begin(), fresh.end(), b->Id) != fresh.end();
        // SetActive is called only when the state changes, as this runs for the whole shelf each
        // frame.
        if (a->ActiveSelf() != show) a->SetActive(show);
    }
}

void Library::OnDestroy() {
    for (const engine::Ref<ButtonBook>& ref : books_)
        if (ButtonBook* b = ref.Get()) {
            b->Clicked.Remove(this, &Library::onClickBook);
            b->Entered.Remove(this, &Library::onEnterBook);
            b->Exited.Remove(this, &Library::onExitBook);
        }
    if (BookOpen* open = bookOpen.Get()) open->Clicked.Remove(this, &Library::onClickClose);
    ZBUIElement::OnDestroy();
}

void Library::onEnterBook(ZBButton* b) {
    auto* book = dynamic_cast<ButtonBook*>(b);
    RUzevivur::UI::TitlePopup* t = bookTitle.Get();
    if (!book || !t) return;
    t->SetTerm("Items/Name/Unique/" + std::string(engine::Str(book->Id)));
    const engine::Vector3 p = book->Owner().GetTransform().Position();
    // The popup is moved before it appears, 0.3 below the hovered book's position.
    t->Owner().GetTransform().SetPosition({p.x, p.y - 0.3f, p.z});
    t->Appear();
}

void Library::onExitBook(ZBButton*) {
    if (RUzevivur::UI::TitlePopup* t = bookTitle.Get()) t->Disappear();
}

void Library::onClickBook(ZBButton* b) {
    auto* book = dynamic_cast<ButtonBook*>(b);
    BookOpen* open = bookOpen.Get();
    if (!book || !open) return;
    open->Open(book->Owner().GetTransform(), std::string(engine::Str(book->Id)));
    if (items_) {
        std::vector<ItemId>& fresh = items_->New();
        // Editing the list in place is what marks the book as read; the alert itself is left to
        // Update.
        fresh.erase(std::remove(fresh.begin(), fresh.end(), book->Id), fresh.end());
    }
}

void Library::onClickClose(ZBButton*) {
    // During an upgrade the click is dropped whole, so neither the book nor the menu closes.
    if (RUzevivur::UI::TopMenu::Upgrading()) return;
    if (BookOpen* open = bookOpen.Get()) open->Close();
    if (MuseumTopMenu* menu = topMenu.Get(); menu && menu->IsOpen()) menu->Close();
}

}  // namespace Museum
