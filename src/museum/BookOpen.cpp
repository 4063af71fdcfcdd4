/*
 * Opens one shared book panel on whatever book was clicked and closes it again. Open resets the
 * panel, sizes it, fills one of three contents (register bars, music notes or plain text) and only
 * then starts the animation; Close refuses further presses and disables the panel once it has
 * shrunk back. Awake must have found the child objects and Init must have handed over the data
 * before a register or a music book can be filled. The two static animation functions also serve
 * the fish book at the end, which keeps its own open state.
 */
#include "museum/BookOpen.h"

#include <cctype>

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/di/Injection.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Localize.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ids/NpcId.h"
#include "library/TextFormat.h"
#include "library/ZBExtWorldObject.h"
#include "library/ZBInput.h"
#include "presentation/Sfx.h"
#include "presentation/ZBBlur.h"
#include "scenes/DialogParser.h"
#include "state/ItemHelper.h"
#include "state/MuseumCompletion.h"
#include "state/PetData.h"
#include "ui/Bar.h"
#include "ui/UIAnimation.h"

ENGINE_REGISTER(Museum::BookOpen)
ENGINE_INJECT(Museum::BookOpen)

void Museum::BookOpen::Reflect(engine::TypeBuilder<Museum::BookOpen>& t) {
    t.Field("blur", &BookOpen::blur)
        .Field("lines", &BookOpen::lines)
        .Field("noteTemplate", &BookOpen::noteTemplate)
        .Field("noteContainer", &BookOpen::noteContainer)
        .Field("pageSizeNormal", &BookOpen::pageSizeNormal)
        .Field("topSizeNormal", &BookOpen::topSizeNormal)
        .Field("pageSizeRegister", &BookOpen::pageSizeRegister)
        .Field("topSizeRegister", &BookOpen::topSizeRegister);
}

namespace Museum {

using RUzevivur::ZBExtWorldObject;
using RUzevivur::UI::UIAnimation;

namespace {
// The bars in the order of their rooms' completions: aquarium, gallery, armory, trophies.
constexpr const char* BarRooms[4] = {"Aquarium", "Gallery", "Armory", "Trophies"};
// Seconds the whole book takes to grow and reach the middle. The page and the band take longer
// (0.6 and 0.55), so they are still unfolding when the book arrives.
constexpr float PopDuration = 0.4f;
constexpr float CloseDuration = 0.2f;
}  // namespace

// Has to come before Open: without it the register leaves its bars as they were, and a music book
// finds no melody and logs an error.
void BookOpen::Init(Pet::PetData& pets, MuseumCompletion& completion) {
    pets_ = &pets;
    completion_ = &completion;
}

void BookOpen::Awake() {
    ZBButton::Awake();
    if (RUzevivur::ZBBlur* b = blur.Get()) b->Owner().SetActive(false);
    engine::SceneObject& o = Owner();
    // The parts are looked up by object name, so renaming one in the scene loses it. Later uses
    // test each reference and skip a part that is absent.
    page_ = ZBExtWorldObject::GetComponentNamed<engine::RectTransform>(o, "Page", true);
    top_ = ZBExtWorldObject::GetComponentNamed<engine::RectTransform>(o, "Top", true);
    musicSheet_ = ZBExtWorldObject::GetComponentNamed<engine::RectTransform>(o, "MusicSheet", true);
    register_ = ZBExtWorldObject::GetComponentNamed<engine::RectTransform>(o, "Register", true);
    contentText_ = ZBExtWorldObject::GetComponentNamed<engine::Text>(o, "ContentText", true);
    title_ = ZBExtWorldObject::GetComponentNamed<engine::Localize>(o, "Title", true);
    for (int i = 0; i < 4; ++i) {
        // The object name is "Bar" plus the room, as in "BarAquarium". The same room name
        // completes the localisation term of the bar's prefix.
        bars_[i] = ZBExtWorldObject::GetComponentNamed<RUzevivur::UI::Bar>(o, std::string("Bar") + BarRooms[i], true);
        if (RUzevivur::UI::Bar* bar = bars_[i].Get())
            bar->SetPrefix(Loc::Get(std::string("Town/Museum/") + BarRooms[i]) + "  ");
    }
    // Taken here, before an animation has moved the band, because opening and closing both measure
    // their slide from this resting place.
    if (engine::RectTransform* t = top_.Get()) topOriginX_ = t->Owner().GetTransform().LocalPosition().x;
    // Open and Close play the book's sounds themselves.
    SetActiveSfx(false);
}

// The flag is static and outlives the object. Left set, IsOpen would keep answering true after an
// open book had been destroyed with its scene.
void BookOpen::OnDestroy() {
    isOpen_ = false;
    ZBButton::OnDestroy();
}

// The order matters: the panel is enabled and shown first, then all contents are hidden, the sizes
// set and one content switched on, so nothing from the previous book remains when the animation
// starts.
void BookOpen::Open(engine::Transform& from, const std::string& bookName) {
    Sfx::Play(Sfx::Town::BookOpen, 1);
    if (RUzevivur::ZBBlur* b = blur.Get()) b->FadeIn();
    // Kept as a position and not as a reference to the transform, so Close returns to this point
    // even if the clicked book has since moved or gone.
    popFrom_ = from.Position();
    isOpen_ = true;
    // Clears the condition left by Close, which would otherwise keep refusing presses on a
    // reopened book.
    SetInteractable({});
    Enable();
    Show();

    const bool isRegister = bookName == Register;
    if (engine::Text* t = contentText_.Get()) t->Owner().SetActive(false);
    if (engine::RectTransform* r = register_.Get()) r->Owner().SetActive(false);
    if (engine::RectTransform* m = musicSheet_.Get()) m->Owner().SetActive(false);
    if (engine::Localize* t = title_.Get()) t->Owner().SetActive(!isRegister);
    // The book is as large as its page, and its band and title sit on the page's top edge.
    const engine::Vector2 pageSize = isRegister ? pageSizeRegister : pageSizeNormal;
    if (engine::RectTransform* r = Rect()) r->SetSizeDelta(pageSize);
    if (engine::RectTransform* p = page_.Get()) p->SetSizeDelta(pageSize);
    if (engine::RectTransform* p = top_.Get()) {
        p->SetSizeDelta(isRegister ? topSizeRegister : topSizeNormal);
        // Half the page height above the middle: with the default sizes 720 / 2 = 360 for an
        // ordinary book and 560 / 2 = 280 for the register. Only y changes here; x belongs to the
        // sliding animation.
        p->SetAnchoredPosition({p->AnchoredPosition().x, pageSize.y / 2});
    }
    if (engine::Localize* t = title_.Get())
        if (auto* r = t->Owner().GetComponent<engine::RectTransform>()) r->SetAnchoredPosition({r->AnchoredPosition().x, pageSize.y / 2});

    if (isRegister) {
        if (engine::RectTransform* r = register_.Get()) r->Owner().SetActive(true);
        if (completion_) {
            // Same order as BarRooms, since values and bars are matched by index alone.
            const RUzevivur::Completion values[4] = {completion_->Aquarium(), completion_->Gallery(), completion_->Armory(),
                                                     completion_->Trophies()};
            for (int i = 0; i < 4; ++i)
                if (RUzevivur::UI::Bar* bar = bars_[i].Get()) bar->Set(values[i], false);
        }
    } else {
        if (engine::Localize* t = title_.Get()) t->SetTerm("Items/Name/Unique/" + bookName);
        // A name that is no ItemId is not an error here: it goes on to the text branch and is
        // looked up as a text.
        const std::optional<ItemId> id = engine::TryToEnum<ItemId>(bookName);
        if (id && ItemHelper::IsMusic(*id)) {
            createMusicSheet(bookName);
            if (engine::RectTransform* m = musicSheet_.Get()) m->Owner().SetActive(true);
        } else if (engine::Text* t = contentText_.Get()) {
            const std::string line = Loc::Get("Items/" + bookName);
            // A missing text is only logged. The book still opens, with whatever the parser makes
            // of an empty line.
            if (line.empty()) engine::Log::Error("The book " + bookName + " has no text", &Owner());
            t->SetText(DialogParser::ParseLine(line).Line);
            t->Owner().SetActive(true);
        }
    }
    animateOpen();
}

void BookOpen::animateOpen() { AnimateOpen(*this, page_.Get(), top_.Get(), topOriginX_, popFrom_); }

// Static, and working only on what it is given, so that both book classes can use it. Page and top
// may be null, and that part of the animation is then left out. The tweens are linked to the
// book's object.
void BookOpen::AnimateOpen(RUzevivur::UI::ZBButton& book, engine::RectTransform* page, engine::RectTransform* top,
                           float topOriginX, engine::Vector3 from) {
    using engine::Tweens;
    engine::SceneObject* link = &book.Owner();
    if (page) {
        engine::Transform& t = page->Owner().GetTransform();
        // Narrowed in x only, to 15% of the width, so the page seems to unfold sideways at full
        // height.
        t.SetLocalScale({0.15f, 1, 1});
        Tweens::Scale(t, 1.f, 0.6f).SetEase(UIAnimation::EaseInDiscreet()).SetLink(link);
    }
    if (top) {
        engine::Transform& t = top->Owner().GetTransform();
        t.SetLocalScale({5, 1, 1});
        Tweens::Scale(t, 1.f, 0.6f).SetEase(UIAnimation::EaseInDiscreet()).SetLink(link);
        engine::Vector3 lp = t.LocalPosition();
        // Starts 150 units left of its resting x and slides back to it. InOutBack passes a little
        // beyond the target before settling.
        t.SetLocalPosition({topOriginX - TopOffset, lp.y, lp.z});
        Tweens::LocalMoveX(t, topOriginX, 0.55f).SetEase(engine::Ease::InOutBack).SetLink(link);
    }
    engine::Transform& self = book.Owner().GetTransform();
    // Ends tweens still running from an earlier opening or closing, which would otherwise fight
    // over the same position and scale.
    Tweens::KillTarget(self);
    self.SetPosition(from);
    self.SetLocalEulerAngles({0, 0, 50});
    self.SetLocalScale(0.1f);
    Tweens::Scale(self, 1.f, PopDuration).SetLink(link);
    Tweens::Move(self, {0, 0, 0}, PopDuration).SetEase(UIAnimation::EaseDiscreet()).SetLink(link);
    Tweens::LocalRotate(self, {0, 0, 0}, 0.45f).SetEase(engine::Ease::OutCubic).SetLink(link);
}

// Takes the book from wherever it is, so it may be called while the opening is still playing. The
// rotation is not animated back.
void BookOpen::AnimateClose(RUzevivur::UI::ZBButton& book, engine::RectTransform* top, float topOriginX,
                            engine::Vector3 to, std::function<void()> closed) {
    using engine::Tweens;
    engine::SceneObject* link = &book.Owner();
    engine::Transform& self = book.Owner().GetTransform();
    Tweens::KillTarget(self);
    Tweens::Move(self, to, CloseDuration).SetLink(link);
    // The callback hangs on the scale tween alone, which lasts as long as the move, so it runs
    // after 0.2 seconds without waiting for the band's longer slide.
    Tweens::Scale(self, 0.1f, CloseDuration).SetLink(link).OnComplete(std::move(closed));
    if (top)
        Tweens::LocalMoveX(top->Owner().GetTransform(), topOriginX - TopOffset, 0.55f)
            .SetEase(UIAnimation::EaseDiscreet())
            .SetLink(link);
}

void BookOpen::Close() {
    Sfx::Play(Sfx::Town::BookClose, 1);
    if (RUzevivur::ZBBlur* b = blur.Get()) b->FadeOut();
    isOpen_ = false;
    // Refuses presses during the shrinking, while the panel is still enabled.
    SetInteractable([] { return false; });
    AnimateClose(*this, top_.Get(), topOriginX_, popFrom_, [who = engine::Ref<BookOpen>(this)] {
        // The panel may have been destroyed or opened again before the tween ends. The reference
        // covers the first case, the flag the second, so a reopened book is not disabled by its
        // earlier closing.
        if (BookOpen* b = who.Get(); b && !isOpen_) b->Disable();
    });
}

std::vector<std::string> BookOpen::NoteTexts() const {
    std::vector<std::string> out;
    engine::SceneObject* c = noteContainer.Get();
    if (!c) return out;
    for (size_t i = 0; i < c->ChildCount(); ++i) {
        engine::SceneObject* n = c->Child(i);
        // A note can be marked destroyed and still be listed as a child.
        if (n->IsDestroyed()) continue;
        if (engine::Text* t = n->GetComponentInChildren<engine::Text>(true)) out.push_back(t->GetText());
    }
    return out;
}

// Rebuilds the staff from nothing for each music book. The old notes go first, so a book without a
// melody shows an empty staff and not the previous tune.
void BookOpen::createMusicSheet(const std::string& bookName) {
    engine::SceneObject* container = noteContainer.Get();
    if (!container) return;
    // Runs from the last child to the first, because destroying one at once shortens the list and
    // would shift the indices of those after it.
    for (size_t i = container->ChildCount(); i-- > 0;) engine::World::Current().DestroyImmediate(container->Child(i));
    // The pet's name is what follows the first nine characters of the book's name. A name of nine
    // characters or fewer gives an empty string, since substr would throw if asked to start past
    // the end.
    const std::optional<NpcId> pet = engine::TryToEnum<NpcId>(bookName.size() > 9 ? bookName.substr(9) : "");
    const Pet::PetDataStru* row = pet && pets_ ? pets_->Get(*pet) : nullptr;
    if (!row) {
        engine::Log::Error("The music book " + bookName + " names no pet's melody", &Owner());
        return;
    }
    const std::vector<int>& melody = row->Melody;
    const size_t n = melody.size();
    for (size_t i = 0; i < n; ++i) {
        const int v = melody[i];
        // Melody values count from 1 while lines counts from 0. A value outside the staff, or one
        // whose line is gone, is skipped but keeps its place in the spacing below, leaving a gap.
        if (v < 1 || v > static_cast<int>(lines.size()) || !lines[v - 1]) continue;
        engine::SceneObject* note = engine::Instantiate(noteTemplate, container);
        if (!note) return;
        // The note shows the key bound to its skill, so value 2 asks for the name of "Skill2".
        std::string key = RUzevivur::ZBInput::GetInputName("Skill" + std::to_string(v), true, 0);
        // Through unsigned char, because toupper is undefined for negative values, which a plain
        // char can hold for letters outside ASCII.
        for (char& ch : key) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        if (engine::Text* t = note->GetComponentInChildren<engine::Text>(true)) t->SetText(key);
        // On its staff line (the lines and the notes share the sheet's frame), spread from -180 to 180.
        note->GetTransform().SetLocalScale(1.f);
        // Four notes fall at -180, -60, 60 and 180. A single note goes to 0, which also avoids
        // dividing by n - 1 = 0.
        const float x = n > 1 ? -180 + static_cast<float>(i) * 360 / static_cast<float>(n - 1) : 0;
        if (auto* rt = note->GetComponent<engine::RectTransform>()) rt->SetAnchoredPosition({x, lines[v - 1]->AnchoredPosition().y});
    }
}

}  // namespace Museum

ENGINE_REGISTER(Museum::BookOpenFish)

namespace Museum {

// Does not look for contents, bars or a title: this book has only a page and a band to animate.
void BookOpenFish::Awake() {
    ZBButton::Awake();
    page_ = ZBExtWorldObject::GetComponentNamed<engine::RectTransform>(Owner(), "Page", true);
    top_ = ZBExtWorldObject::GetComponentNamed<engine::RectTransform>(Owner(), "Top", true);
    if (engine::RectTransform* t = top_.Get()) topOriginX_ = t->Owner().GetTransform().LocalPosition().x;
    SetActiveSfx(false);
}

void BookOpenFish::Open(engine::Transform& from) {
    Sfx::Play(Sfx::Town::BookOpen, 1);
    popFrom_ = from.Position();
    // A member and not the static flag of BookOpen, so opening this book does not make
    // BookOpen::IsOpen true.
    opened_ = true;
    SetInteractable({});
    Enable();
    Show();
    BookOpen::AnimateOpen(*this, page_.Get(), top_.Get(), topOriginX_, popFrom_);
}

void BookOpenFish::Close() {
    Sfx::Play(Sfx::Town::BookClose, 1);
    opened_ = false;
    SetInteractable([] { return false; });
    BookOpen::AnimateClose(*this, top_.Get(), topOriginX_, popFrom_, [who = engine::Ref<BookOpenFish>(this)] {
        // Skips the disabling if the book was opened again during the 0.2 seconds of closing.
        if (BookOpenFish* b = who.Get(); b && !b->Opened()) b->Disable();
    });
}

}  // namespace Museum
