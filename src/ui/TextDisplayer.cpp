/*
 * Turns combat events into floating texts drawn from one pool. Init keeps the factory and fills
 * the table of damage looks, Set hands the factory to the pool together with the container, and
 * Prepare warms the pool up, so they are called in that order. Damage and Heal style their number
 * directly, while the other kinds go through word, which first finds a free height with getPopPos.
 * When the pool has nothing to give, the text is skipped but sounds and slow motion still play.
 */
#include "ui/TextDisplayer.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "state/CombatSettings.h"
#include "engine/core/Random.h"
#include "engine/loc/Localization.h"
#include "state/EquipmentHelper.h"
#include "state/StatsHelper.h"
#include "library/ZBColors.h"
#include "library/ZBExtString.h"
#include "library/ZBTime.h"
#include "presentation/Sfx.h"

namespace Combat {

using engine::Color;
using engine::Ease;
using engine::Vector2;
using engine::Vector3;

namespace {
constexpr Vector2 whiteOutline{2, 2};

// Font sizes of the texts that are not damage numbers (those are in the kinds' data).
constexpr int HealSize = 40, BonusSize = 40, MalusSize = 35, CounterSize = 42, AbilitySize = 33, RingSize = 33,
              SuperSize = 50, MegaSize = 65;
// Prepare opens the font at each of these sizes, so a new word size has to be added here too or
// its first showing pays for it.
constexpr int WordSizes[] = {HealSize, BonusSize, MalusSize, CounterSize, AbilitySize, RingSize, SuperSize, MegaSize};
// Laid out on each text the fight prepares: as long as most of its numbers and words.
constexpr std::string_view PrepareSample = "+8,888,888,888 Resist";
}  // namespace

void TextDisplayer::Init(std::shared_ptr<TextPop::Factory> factory, engine::Ref<CombatSettings> settings) {
    factory_ = std::move(factory);
    settings_ = settings;
    const ActionSettings defaults;
    // Without settings the colours come from a default ActionSettings, which lives until the end
    // of this function; TextData keeps its own copies.
    const ActionSettings& a = settings_ ? settings_->Actions() : defaults;
    const Color none = RUzevivur::ZBColors::Alpha0;
    // emplace leaves an existing key alone, so without the clear a second Init would keep the old
    // colours.
    data_.clear();
    data_.emplace(DmgText::Block, TextData(a.BlockedDmgColor(), 40, {0, 0}, none));
    data_.emplace(DmgText::Dot, TextData(a.DmgColor(), 25, {0, 0}, none));
    data_.emplace(DmgText::Normal, TextData(a.DmgColor(), 34, {0, 0}, none));
    data_.emplace(DmgText::Critic, TextData(a.DmgCriticColor(), 52, whiteOutline, Color::White()));
    data_.emplace(DmgText::SuperCritic, TextData(a.DmgCriticColor(), 72, whiteOutline, Color::White()));
}

void TextDisplayer::Set() {
    engine::SceneObject* container = Container.Get();
    // For the same container only the factory is replaced, which keeps the texts already made. The
    // second test sends an empty container to the full Set, even when the pool has none either.
    if (pool_.ItemContainer() == container && container) {
        pool_.SetFactory(factory_);
        return;
    }
    pool_.Set(factory_, container);
}

void TextDisplayer::Prepare(size_t count) {
    if (!factory_ || !pool_.ItemContainer()) return;
    pool_.Fill(count);

    // Every sleeping text laid out and drawn once, so that its first showing makes nothing; the
    // first one also at each size the texts come in, which opens those fonts.
    int largest = 0;
    // Finds the biggest damage size, 72 with the table built in Init, which is also above every
    // word size.
    for (const auto& [kind, d] : data_) largest = std::max(largest, d.FontSize);
    bool fontsOpened = false;
    for (auto& ref : pool_.Items()) {
        TextPop* pop = ref.Get();
        engine::Text* text = pop ? pop->GetText() : nullptr;
        // An active text is on screen, and the sample would overwrite what it shows.
        if (!text || pop->Owner().ActiveSelf()) continue;  // showing its words
        const int size = text->FontSize();
        text->SetText(PrepareSample);
        // The flag goes to the first usable text rather than the first in the pool, so a missing
        // or active one at the front does not lose the font pass.
        if (!fontsOpened) {
            fontsOpened = true;
            // The comma joins both calls into the loop body: each size is set and then prepared
            // before the next one.
            for (const auto& [kind, d] : data_) text->SetFontSize(d.FontSize), text->Prepare();
            for (int s : WordSizes) text->SetFontSize(s), text->Prepare();
        }
        text->SetFontSize(std::max(largest, size));
        text->Prepare();
        // The sample is wiped and the text's own size put back, so preparing leaves no visible
        // trace.
        text->SetText("");
        text->SetFontSize(size);
    }
}

TextDisplayer::TextPop* TextDisplayer::draw() {
    // With no factory and no texts the pool can neither make nor reuse one. Callers have to handle
    // the null.
    if (!factory_ && pool_.Items().empty()) return nullptr;
    return pool_.Draw();
}

// Counts the active texts that ask not to be overlapped. For a pos at height 2 the first word
// starts at 2.5, the second at 2 and the third at 1.5; a height is freed when a word goes to
// sleep.
Vector3 TextDisplayer::getPopPos(Vector3 pos) {
    int n = 0;
    for (auto& ref : pool_.Items())
        if (TextPop* t = ref.Get(); t && t->Owner().ActiveSelf() && t->PreventOverlap()) ++n;
    return pos + Vector3{0, 0.5f, 0} - static_cast<float>(n) * Vector3{0, 0.5f, 0};
}

void TextDisplayer::Damage(DmgText type, Vector3 pos, int direction, float value) {
    // at() throws for a kind missing from the table, so every DmgText passed here needs an entry
    // in Init, and Init must have run.
    const TextData& d = data_.at(type);
    // How far the number flies is a look, not a rule: the cosmetic stream draws it.
    const float dir = static_cast<float>(direction);
    Vector2 force{engine::Random::CosmeticRange(DmgMove.x.min, DmgMove.x.max) * dir,
                  engine::Random::CosmeticRange(DmgMove.y.min, DmgMove.y.max)};
    // Bigger numbers fly harder, with size 60 as the neutral point: a critic's 52 scales the force
    // by about 0.87, a super critic's 72 by 1.2.
    force = force * (static_cast<float>(d.FontSize) / 60.f);
    // The number starts half a unit toward the side it flies to, and z is flattened to 0. A
    // direction of 0 would remove both the offset and the sideways force.
    const Vector3 start{pos.x + 0.5f * dir, pos.y, 0};
    TextPop* t = draw();
    if (!t) return;
    t->SetText(StatsHelper::FormatDmg(value), start, d.Color, d.FontSize, false, 1)
        .SetOutline1(Color::Black(), outline1Dist)
        .SetOutline2(d.OutlineColor, d.OutlineDist)
        .PopGravity(force, 1);
}

void TextDisplayer::Heal(Vector3 pos, float value) {
    const Color color = settings_ ? settings_->Actions().HealColor() : Color::Green();
    // Heals start exactly at pos without getPopPos, so several at once may overlap.
    TextPop* t = draw();
    if (!t) return;
    t->SetText("+" + StatsHelper::FormatDmg(value), pos, color, HealSize, false, 1)
        .SetOutline1(Color::Black(), outline1Dist)
        .SetOutline2(Color::White(), {1.2f, 1.2f})
        .PopLinear({0, 0.8f, 0}, 0.6f, 1.2f, Ease::OutBack);
}

TextDisplayer::TextPop* TextDisplayer::word(const std::string& term, bool plain, Vector3 pos, Color color, int size,
                                            Vector2 outline1, Color outline2Color, Vector2 outline2, float moveTime,
                                            float life) {
    // The height is worked out before drawing, so the new text does not count itself and start
    // half a unit too low.
    const Vector3 at = getPopPos(pos);
    TextPop* t = draw();
    if (!t) return nullptr;
    // Plain text is shown as given, while a term is a localisation key that the text resolves.
    if (plain) t->SetText(term, at, color, size, true, 1);
    else t->SetTerm(term, at, color, size, true, 1);
    t->SetOutline1(Color::Black(), outline1).SetOutline2(outline2Color, outline2).PopLinear(popDistance, moveTime, life,
                                                                                             Ease::OutBack);
    return t;
}

void TextDisplayer::Bonus(Vector3 pos, const std::string& term) {
    const Color c = settings_ ? settings_->BonusColor() : Color::White();
    word(term, false, pos, c, BonusSize, outline1Dist, Color::White(), whiteOutline, 0.4f, 1.4f);
}

void TextDisplayer::Malus(Vector3 pos, const std::string& term) {
    const Color c = settings_ ? settings_->MalusColor() : Color::White();
    word(term, false, pos, c, MalusSize, outline1Dist, Color::Red(), {0.8f, 0.8f}, 0.5f, 1.7f);
}

void TextDisplayer::Counter(Vector3 pos) {
    const Color c = settings_ ? settings_->CounterColor() : Color::White();
    word("Combat/Event/Counter", false, pos, c, CounterSize, outline1Dist, Color::White(), whiteOutline, 0.4f, 0.85f);
}

void TextDisplayer::Ability(Vector3 pos, SkillId id) {
    Sfx::Play("AbilityTrigger", 1);
    Sfx::Play("SkillTrigger", 0.5f);
    const Color c = settings_ ? settings_->SkillColor() : Color::White();
    // The key is built from the id's name, so each skill shown here needs an entry under
    // HeroSkills/Name.
    word("HeroSkills/Name/" + engine::Str(id), false, pos, c, AbilitySize, {1, 1}, Color::White(), whiteOutline, 0.4f, 1.4f);
}

void TextDisplayer::Ring(Vector3 pos, RingEffect ringEffect) {
    RUzevivur::ZBTime::SlowMotion(0.02f, 0.35f, 0.1f, 0.2f, Ease::OutExpo, Ease::InExpo);
    Sfx::Play("EquipRing", 1);
    const Color c = settings_ ? settings_->RingColor() : Color::White();
    // The effect is mapped back to its ring first, because the text shows the ring's name and not
    // the effect's.
    const std::string term = EquipmentHelper::GetNameTerm(EquipmentHelper::GetRingFromEffect(ringEffect));
    word(term, false, pos, c, RingSize, {1, 1}, Color::White(), whiteOutline, 0.4f, 1.4f);
}

void TextDisplayer::SuperMega(Vector3 pos, SkillId id, SkillEvolution evolution) {
    // Any evolution other than Mega gets the smaller look: size 50 and a life of 1.25, against 65
    // and 1.1 for Mega.
    const bool mega = evolution == SkillEvolution::Mega;
    RUzevivur::ZBTime::SlowMotion(0.02f, mega ? 0.6f : 0.35f, 0.1f, mega ? 0.4f : 0.2f, Ease::OutExpo, Ease::InExpo);
    Sfx::Play("SkillTrigger", 0.5f);
    Sfx::Play("Skill" + engine::Str(evolution), 1);
    // Two translations are joined and put in capitals, so the result is no longer a key; that is
    // why word is called with plain set to true.
    const std::string text = RUzevivur::ZBExtString::ToUpper(
        engine::Localization::Get("Combat/Event/" + engine::Str(evolution)) + " " +
        engine::Localization::Get("HeroSkills/Name/" + engine::Str(id)));
    const Color c = settings_ ? settings_->SkillColor() : Color::White();
    word(text, true, pos, c, mega ? MegaSize : SuperSize, outline1Dist, Color::White(), whiteOutline, 0.5f, mega ? 1.1f : 1.25f);
}

}  // namespace Combat
