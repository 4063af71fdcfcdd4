#pragma once
// TextDisplayer: every number and word that rises from a fighter. One per fight, shared by all
// fighters; it draws floating texts from one pool and gives each kind its size, colours, motion
// and life. Words (resists, bonuses, counters, skills, rings) stack downward while earlier ones
// are still on screen, whichever fighter they rose over; numbers never stack.

#include <map>
#include <memory>
#include <string>

#include "ids/DmgText.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "ids/RingEffect.h"
#include "ids/SkillEvolution.h"
#include "ids/SkillId.h"
#include "library/Couple.h"
#include "library/Pool.h"
#include "ui/TextPop.h"

namespace Combat {

class CombatSettings;

/// The look of one kind of damage number.
struct TextData {
    TextData(engine::Color pColor, int pFontSize, engine::Vector2 pOutlineDist, engine::Color pOutlineColor)
        : Color(pColor), FontSize(pFontSize), OutlineDist(pOutlineDist), OutlineColor(pOutlineColor) {}
    engine::Color Color;
    int FontSize;
    engine::Vector2 OutlineDist;
    engine::Color OutlineColor;
};

class TextDisplayer {
public:
    using TextPop = RUzevivur::TextPop;

    /// Injection: the factory of new texts and the combat settings (word and number colours).
    void Init(std::shared_ptr<TextPop::Factory> factory, engine::Ref<CombatSettings> settings);

    /// The object the texts live under; the combat screen sets its "TextsContainer". A weak
    /// handle: it reads empty once that screen is gone.
    static inline engine::Ref<engine::SceneObject> Container;

    /// Binds the pool to the factory and to Container; may run once per fighter placement (the
    /// texts already made stay in the pool while the container is the same).
    void Set();
    /// Makes texts (put to sleep) until the pool holds `count`, so that the fight's first blows
    /// draw texts already made. Needs the factory and the container (Set).
    void Prepare(size_t count);

    void Damage(DmgText type, engine::Vector3 pos, int direction, float value);
    void Heal(engine::Vector3 pos, float value);
    void Bonus(engine::Vector3 pos, const std::string& term);
    void Malus(engine::Vector3 pos, const std::string& term);
    void Counter(engine::Vector3 pos);
    void Ability(engine::Vector3 pos, SkillId id);
    void Ring(engine::Vector3 pos, RingEffect ringEffect);
    void SuperMega(engine::Vector3 pos, SkillId id, SkillEvolution evolution);

    const TextData& Data(DmgText type) const { return data_.at(type); }
    RUzevivur::Pool<TextPop>& TextPool() { return pool_; }
    /// Where the next word rises above pos: half a unit up, half a unit lower per word on screen.
    engine::Vector3 getPopPos(engine::Vector3 pos);

    /// Launch force range of damage numbers (x, y).
    const RUzevivur::Quadron DmgMove{3, 4, 4.5f, 6};
    static constexpr engine::Vector2 outline1Dist{1.5f, 1.5f};
    static constexpr engine::Vector3 popDistance{0, 1, 0};

private:
    TextPop* draw();
    TextPop* word(const std::string& term, bool plain, engine::Vector3 pos, engine::Color color, int size,
                  engine::Vector2 outline1, engine::Color outline2Color, engine::Vector2 outline2, float moveTime,
                  float life);

    std::map<DmgText, TextData> data_;
    RUzevivur::Pool<TextPop> pool_;
    std::shared_ptr<TextPop::Factory> factory_;
    engine::Ref<CombatSettings> settings_;
};

}  // namespace Combat
