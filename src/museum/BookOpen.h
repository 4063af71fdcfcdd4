#pragma once
// BookOpen: the book opened in the middle of the screen. A text book shows its text, a music
// book the melody that charms its pet as notes on a staff, and the museum register the
// completion of the four rooms. It opens from the book clicked and closes back into it.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Service.h"
#include "ui/ZBButton.h"

namespace engine {
class Image;
class RectTransform;
class SceneObject;
class Text;
class Localize;
class Transform;
}  // namespace engine
namespace RUzevivur {
class ZBBlur;
}
namespace RUzevivur::UI {
class Bar;
}
namespace Pet {
class PetData;
}

namespace Museum {

class MuseumCompletion;

class BookOpen : public RUzevivur::UI::ZBButton {
    ENGINE_TYPE(BookOpen, RUzevivur::UI::ZBButton)
public:
    static constexpr float TopOffset = 150;
    static constexpr const char* Register = "Register";

    engine::Ref<RUzevivur::ZBBlur> blur;
    /// The staff lines, top to bottom: melody notes 1, 2, 3.
    std::vector<engine::Ref<engine::RectTransform>> lines;
    std::string noteTemplate = "UI/Museum/Note";
    engine::Ref<engine::SceneObject> noteContainer;
    engine::Vector2 pageSizeNormal{620, 720};
    engine::Vector2 topSizeNormal{660, 80};
    engine::Vector2 pageSizeRegister{720, 560};
    engine::Vector2 topSizeRegister{760, 80};

    static void Reflect(engine::TypeBuilder<BookOpen>& t);

    void Init(Pet::PetData& pets, MuseumCompletion& completion);

    /// bookName: "Register" or a book's item name.
    void Open(engine::Transform& from, const std::string& bookName);
    void Close();

    static bool IsOpen() { return isOpen_; }

    /// The opening of an open book: from the closed book's place to the middle of the screen,
    /// the page unfolding and the band sliding in. The aquarium's fish book opens the same way.
    static void AnimateOpen(RUzevivur::UI::ZBButton& book, engine::RectTransform* page, engine::RectTransform* top,
                            float topOriginX, engine::Vector3 from);
    /// The closing back into the closed book's place; `closed` runs at its end.
    static void AnimateClose(RUzevivur::UI::ZBButton& book, engine::RectTransform* top, float topOriginX,
                             engine::Vector3 to, std::function<void()> closed);

    // What the open book shows (read by the hall's tests).
    engine::RectTransform* Page() const { return page_.Get(); }
    engine::RectTransform* MusicSheet() const { return musicSheet_.Get(); }
    engine::RectTransform* RegisterPanel() const { return register_.Get(); }
    engine::Text* ContentText() const { return contentText_.Get(); }
    engine::Localize* Title() const { return title_.Get(); }
    RUzevivur::UI::Bar* Bar(int i) const { return i >= 0 && i < 4 ? bars_[i].Get() : nullptr; }
    /// The notes' key names, left to right.
    std::vector<std::string> NoteTexts() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void createMusicSheet(const std::string& bookName);
    void animateOpen();

    engine::ServiceRef<Pet::PetData> pets_;
    engine::ServiceRef<MuseumCompletion> completion_;
    engine::Ref<engine::RectTransform> page_;
    engine::Ref<engine::RectTransform> top_;
    engine::Ref<engine::RectTransform> musicSheet_;
    engine::Ref<engine::RectTransform> register_;
    engine::Ref<RUzevivur::UI::Bar> bars_[4];
    engine::Ref<engine::Text> contentText_;
    engine::Ref<engine::Localize> title_;
    float topOriginX_ = 0;
    engine::Vector3 popFrom_{};
    static inline bool isOpen_ = false;
};

/// BookOpenFish: the aquarium's fish book, a plain open book without contents of its own (the
/// fish cards lie on it). The aquarium's panel opens and closes it.
class BookOpenFish : public RUzevivur::UI::ZBButton {
    ENGINE_TYPE(BookOpenFish, RUzevivur::UI::ZBButton)
public:
    static constexpr float TopOffset = 150;

    void Open(engine::Transform& from);
    void Close();
    bool Opened() const { return opened_; }

protected:
    void Awake() override;

private:
    engine::Ref<engine::RectTransform> page_;
    engine::Ref<engine::RectTransform> top_;
    float topOriginX_ = 0;
    engine::Vector3 popFrom_{};
    bool opened_ = false;
};

}  // namespace Museum
