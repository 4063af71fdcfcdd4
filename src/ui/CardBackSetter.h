#pragma once
// CardBackSetter: picks the back picture of a card by the side of the screen it stands on, and
// stretches it in its parent with that side's insets.

#include <memory>

#include "engine/core/Enum.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "library/SpritePool.h"
#include "library/ZBBehaviour.h"

namespace RUzevivur::UI {

class CardBackSetter : public ZBBehaviour {
    ENGINE_TYPE(CardBackSetter, ZBBehaviour)
public:
    enum class Orientation { Left = 0, Center = 1, Right = 2, Auto = 3 };
    ENGINE_ENUM_NAMES_IN_CLASS(Orientation, Left, Center, Right, Auto)

    Orientation orientation = Orientation::Auto;
    engine::Ref<engine::Image> cardBack;

    static void Reflect(engine::TypeBuilder<CardBackSetter>& t);

    /// The side an Auto card takes at a world x: Center below 1 in absolute value, else Right on
    /// the right and Left on the left.
    static Orientation SideAt(float worldX);
    /// The side this card shows now.
    Orientation Side() const;

protected:
    void Update() override;

private:
    /// Shared by every card back, made on first need, for the run.
    static SpritePool& Pool();
    static inline std::unique_ptr<SpritePool> spritePool_;
};

}  // namespace RUzevivur::UI
