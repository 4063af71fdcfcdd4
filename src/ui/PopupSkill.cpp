/*
 * Announces the active skill that a stat's new rank unlocks. SkillFor finds the skill, Check opens
 * the popup and fills it in, and onCloseComplete moves the tutorial on after closing. Init
 * supplies the skill values that Check reads the cooldown from.
 */
#include "ui/PopupSkill.h"

#include "presentation/Icons.h"
#include "engine/di/DiContainer.h"
#include "state/SkillData.h"
#include "state/SkillStats.h"
#include "state/StatsRankHelper.h"
#include "library/TextFormat.h"
#include "presentation/Sfx.h"
#include "state/Tutorial.h"

ENGINE_REGISTER(RUzevivur::UI::PopupSkill)
ENGINE_INJECT(RUzevivur::UI::PopupSkill)

namespace RUzevivur::UI {

std::optional<SkillId> PopupSkill::SkillFor(MainStats stats, int rank) {
    for (SkillId id : SkillData::ActiveSkills) {
        const bool matches = SkillData::GetCategory(id) == stats ||
                             (id == SkillId::Omnivize && StatsRankHelper::NbRankMax() == 1);
        // The rank must equal the unlock rank, not just reach it, so higher ranks do not announce
        // the skill again. The first match in ActiveSkills wins.
        if (matches && SkillData::GetUnlockRank(id) == rank) return id;
    }
    return std::nullopt;
}

bool PopupSkill::Check(MainStats stats, int rank) {
    std::optional<SkillId> skill = SkillFor(stats, rank);
    if (!skill) return false;
    ForceAwake();
    open(1.5f);
    Sfx::Play("UpgradeSkill", 2, 0.7f);
    const std::string name = engine::Str(*skill);
    if (engine::Image* icon = MainIcon()) icon->SetSprite(Icons::Get(*skill));
    if (engine::Localize* title = MainTitle()) title->SetTerm("HeroSkills/Name/" + name);
    if (engine::Text* t = Desc()) t->SetText(Loc::Get("HeroSkills/Description/" + name));
    // Without injected stats the cooldown reads 0. Both 0 and 1 take the singular word, 2 and up
    // the plural.
    const int n = skillStats_ ? skillStats_->GetCooldown(*skill) : 0;
    if (engine::Text* t = DescSub())
        t->SetText(Loc::Get("Common/Cooldown") + ": " + std::to_string(n) + " " +
                   Loc::Get(n > 1 ? "Common/Turns" : "Common/Turn"));
    return true;
}

void PopupSkill::Init(SkillStats& skillStats) { skillStats_ = &skillStats; }

void PopupSkill::onCloseComplete() {
    Popup::onCloseComplete();
    if (Tutorial* t = tutorial()) t->NextStep();
}

}  // namespace RUzevivur::UI
