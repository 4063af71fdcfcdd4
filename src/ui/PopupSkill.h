#pragma once
// PopupSkill: the active skill that a main stat's new rank unlocks, with its icon, description
// and cooldown. It opens only for a stat and rank that unlock an active skill.

#include <optional>

#include "engine/core/Service.h"
#include "ids/MainStats.h"
#include "ids/SkillId.h"
#include "ui/Popup.h"

class SkillStats;

namespace RUzevivur::UI {

class PopupSkill : public Popup {
    ENGINE_TYPE(PopupSkill, Popup)
public:
    static constexpr const char* TemplatePath = "UI/Popup/PopupSkill";

    /// Injection: the hero's skill values.
    void Init(SkillStats& skillStats);

    /// The active skill that rank `rank` of `stats` unlocks, if any (Omnivize answers any stat at
    /// rank 5 while exactly one main stat is at the highest rank).
    static std::optional<SkillId> SkillFor(MainStats stats, int rank);
    /// Opens the popup when the stat and rank unlock an active skill; true when it opened.
    bool Check(MainStats stats, int rank);

protected:
    void onCloseComplete() override;

private:
    engine::ServiceRef<SkillStats> skillStats_;
};

}  // namespace RUzevivur::UI
