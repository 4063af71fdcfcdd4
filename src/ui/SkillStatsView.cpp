/*
 * Fills a row whose texts are found by child name in Awake. UpdateView shows the row, writes the
 * texts and then starts the variation tween; Clear hides the row and leaves its texts as they are.
 */
#include "ui/SkillStatsView.h"

#include "engine/core/Reflect.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "state/StatsHelper.h"
#include "library/TextFormat.h"
#include "library/ZBExtWorldObject.h"
#include "ui/UIAnimation.h"

ENGINE_REGISTER(SkillStatsView)

void SkillStatsView::Awake() {
    ZBBehaviour::Awake();
    engine::SceneObject& o = Owner();
    title = RUzevivur::ZBExtWorldObject::GetComponentNamed<engine::Text>(o, "Title", true);
    value = RUzevivur::ZBExtWorldObject::GetComponentNamed<engine::Text>(o, "Value", true);
    valueAdd = RUzevivur::ZBExtWorldObject::GetComponentNamed<engine::Text>(o, "ValueAdd", true);
    // The resting position is read once, before UpdateView has started a tween, and handed to each
    // later one, so it does not drift with repeated updates. It stays at zero if the text or its
    // rectangle is missing.
    if (engine::Text* add = valueAdd.Get())
        if (auto* rt = add->Owner().GetComponent<engine::RectTransform>()) anchoredOrigin = rt->AnchoredPosition();
}

void SkillStatsView::Clear() { Owner().SetActive(false); }

void SkillStatsView::UpdateView(std::string_view statsId, float statsValue, float statsValueAdd) {
    Owner().SetActive(true);
    if (engine::Text* t = title.Get()) t->SetText(Loc::Get("HeroSkills/Stats/" + std::string(statsId)));
    if (engine::Text* v = value.Get()) v->SetText(StatsHelper::Format(statsId, statsValue, false));
    // A gain of 0 writes an empty text, which also removes the gain left by an earlier statistic.
    if (engine::Text* a = valueAdd.Get())
        a->SetText(statsValueAdd != 0 ? StatsHelper::Format(statsId, statsValueAdd, true) : std::string());
    engine::Text* v = value.Get();
    engine::Text* a = valueAdd.Get();
    if (v && a) RUzevivur::UI::UIAnimation::StatsVariationOn(*v, *a, anchoredOrigin);
}
