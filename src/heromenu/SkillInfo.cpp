/*
 * Fills the information panel for one skill. Awake finds the parts by child name, and each use
 * checks its reference, so a missing part is simply left out. UpdateInfo calls Clear first, shows
 * the heading parts again, sets texts and sprites, and then chooses the statistics by the skill's
 * kind. The numbers come from the injected SkillStats.
 */
#include "heromenu/SkillInfo.h"

#include "presentation/Icons.h"
#include "engine/core/Reflect.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Injection.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localize.h"
#include "state/SkillData.h"
#include "state/SkillHelper.h"
#include "state/SkillStats.h"
#include "ui/SkillStatsView.h"
#include "state/StatsHelper.h"
#include "heromenu/SkillSuperMegaView.h"
#include "library/ZBExtWorldObject.h"

ENGINE_REGISTER(SkillInfo)
ENGINE_INJECT(SkillInfo)

using RUzevivur::ZBExtWorldObject;

void SkillInfo::Reflect(engine::TypeBuilder<SkillInfo>& t) {
    t.Field("iconFrameActive", &SkillInfo::iconFrameActive).Field("iconFramePassive", &SkillInfo::iconFramePassive);
}

void SkillInfo::Init(SkillStats& skillStats) { skillStats_ = &skillStats; }

void SkillInfo::Awake() {
    if (Awaken()) return;
    ZBBehaviour::Awake();
    engine::SceneObject& o = Owner();
    icon_ = ZBExtWorldObject::GetComponentNamed<engine::Image>(o, "SkillIcon", true);
    iconFrame_ = ZBExtWorldObject::GetComponentNamed<engine::Image>(o, "SkillIconFrame", true);
    typeFrame_ = ZBExtWorldObject::GetComponentNamed<engine::Image>(o, "SkillTypeFrame", true);
    title_ = ZBExtWorldObject::GetComponentNamed<engine::Localize>(o, "Title", true);
    desc_ = ZBExtWorldObject::GetComponentNamed<engine::Localize>(o, "Description", true);
    type_ = ZBExtWorldObject::GetComponentNamed<engine::Localize>(o, "SkillType", true);
    skillView_ = ZBExtWorldObject::GetComponentNamed<SkillStatsView>(o, "SkillStats", true);
    superView_ = ZBExtWorldObject::GetComponentNamed<SkillSuperMegaView>(o, "SkillSuper", true);
    megaView_ = ZBExtWorldObject::GetComponentNamed<SkillSuperMegaView>(o, "SkillMega", true);
    // Waking both boxes here lets them find their own children along with the panel's.
    for (SkillSuperMegaView* v : {superView_.Get(), megaView_.Get()})
        if (v) v->ForceAwake();
}

void SkillInfo::Clear() {
    if (SkillSuperMegaView::IsUnlocking()) return;
    ForceAwake();
    // The icon is not in this list, nor in the matching one in UpdateInfo. The two lists must stay
    // the same, or a part hidden here would not come back.
    for (engine::Component* c : std::initializer_list<engine::Component*>{title_.Get(), desc_.Get(), type_.Get(),
                                                                           typeFrame_.Get(), iconFrame_.Get()})
        if (c) c->Owner().SetActive(false);
    if (SkillStatsView* v = skillView_.Get()) {
        v->Clear();
        v->Owner().SetActive(false);
    }
    if (SkillSuperMegaView* v = superView_.Get()) v->Clear();
    if (SkillSuperMegaView* v = megaView_.Get()) v->Clear();
}

void SkillInfo::UpdateInfo(SkillId id) {
    // An active skill leaves its two evolution boxes showing; clearing first keeps them from
    // staying beside a passive skill, which never fills them.
    Clear();
    for (engine::Component* c : std::initializer_list<engine::Component*>{title_.Get(), desc_.Get(), type_.Get(),
                                                                           typeFrame_.Get(), iconFrame_.Get()})
        if (c) c->Owner().SetActive(true);
    // The id's text form is the key of the name and description terms, and for a passive skill
    // also the name of its statistic.
    const std::string name = engine::Str(id);
    const bool active = SkillHelper::IsActive(id);
    if (engine::Image* i = icon_.Get()) i->SetSprite(Icons::Get(id));
    if (engine::Localize* l = title_.Get()) l->SetTerm("HeroSkills/Name/" + name);
    if (engine::Localize* l = desc_.Get()) l->SetTerm("HeroSkills/Description/" + name);
    if (engine::Localize* l = type_.Get()) l->SetTerm(std::string("HeroSkills/") + (active ? "SkillActive" : "SkillPassive"));
    if (engine::Image* f = iconFrame_.Get()) f->SetSprite(active ? iconFrameActive : iconFramePassive);
    // Without the statistics, the heading parts are already filled in and the rows stay hidden.
    if (!skillStats_) return;
    SkillStats& stats = *skillStats_;
    const bool maxed = stats.Maxed(id);
    auto showRow = [&](const std::string& stat) {
        SkillStatsView* v = skillView_.Get();
        if (!v) return;
        v->Owner().SetActive(true);
        // A maxed skill has no next level, so its gain is passed as 0 instead of being asked for.
        v->UpdateView(stat, StatsHelper::GetValueFromString(stats, stat), maxed ? 0 : stats.GetIncreaseValue(id, stat));
    };
    if (active) {
        const std::vector<std::string>& s = SkillData::Get(id).Stats;
        // An active skill uses three statistics in fixed order: 0 for the row, 1 for Super, 2 for
        // Mega. A shorter list stops here, before any index is read.
        if (s.size() < 3) return;
        showRow(s[0]);
        // Both boxes get the same coefficient; each multiplies it by the base chance of its own
        // evolution.
        const float coef = stats.SuperMegaChanceCoef(id);
        if (SkillSuperMegaView* v = superView_.Get())
            v->UpdateView(coef, s[1], stats.Super(id), StatsHelper::GetValueFromString(stats, s[1]));
        if (SkillSuperMegaView* v = megaView_.Get())
            v->UpdateView(coef, s[2], stats.Mega(id), StatsHelper::GetValueFromString(stats, s[2]));
    } else {
        showRow(name);
    }
}
