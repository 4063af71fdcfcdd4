/*
 * Shows one exhibit at a time in a shared panel that the room's exhibits reach through Instance.
 * Each ShowInfo first calls pop to bring the panel up, then writes the texts in one of two ways:
 * by terms through the Localize components, or as plain text with those components off. Each also
 * settles the value line, since the exhibit before may have left it shown or hidden.
 */
#include "museum/MuseumInfo.h"

#include "engine/core/Reflect.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Localize.h"
#include "library/GameStats.h"
#include "library/ZBExtWorldObject.h"
#include "library/TextFormat.h"
#include "state/EquipmentHelper.h"
#include "state/MedalHelper.h"
#include "state/NpcHelper.h"
#include "state/Trophy.h"

ENGINE_REGISTER(Museum::MuseumInfo)

namespace Museum {

using RUzevivur::ZBExtWorldObject;

void MuseumInfo::Awake() {
    // A second call would repeat the setup and hide a panel already in use.
    if (Awaken()) return;
    ZBUIElement::Awake();
    instance_ = engine::Ref<MuseumInfo>(this);
    title_ = ZBExtWorldObject::GetComponentNamed<engine::Text>(Owner(), "Title", true);
    value_ = ZBExtWorldObject::GetComponentNamed<engine::Text>(Owner(), "Value", true);
    desc_ = ZBExtWorldObject::GetComponentNamed<engine::Text>(Owner(), "Description", true);
    // Text and translator are looked up under the same names, so each pair is expected on one
    // object.
    titleLoc_ = ZBExtWorldObject::GetComponentNamed<engine::Localize>(Owner(), "Title", true);
    descLoc_ = ZBExtWorldObject::GetComponentNamed<engine::Localize>(Owner(), "Description", true);
    Disable();
    for (engine::Text* t : {title_.Get(), value_.Get(), desc_.Get()})
        if (t) t->SetText("");
    hideValue();
}

void MuseumInfo::OnDestroy() {
    // Cleared only if it still points here: another room's panel may have registered itself before
    // this one is destroyed.
    if (instance_.Value().Get() == this) instance_ = engine::Ref<MuseumInfo>();
    ZBUIElement::OnDestroy();
}

void MuseumInfo::pop() {
    // The fade plays only when the panel was hidden, so moving from one exhibit to the next
    // changes the texts without a flicker.
    if (!Visible()) {
        Enable();
        if (engine::CanvasGroup* g = CanvasGroup()) {
            g->SetAlpha(0);
            engine::Tweens::Fade(*g, 1, 0.2f);
        }
    }
    engine::Tweens::KillTarget(GetTransform());
    GetTransform().SetLocalScale(1);
}

void MuseumInfo::showTerms(const std::string& titleTerm, const std::string& descTerm) {
    for (auto [loc, term] : {std::pair{titleLoc_.Get(), &titleTerm}, std::pair{descLoc_.Get(), &descTerm}}) {
        if (!loc) continue;
        // Needed again for each exhibit shown by terms, as the one before may have been a medal.
        loc->SetEnabled(true);  // a medal's plain texts switched it off
        loc->SetTerm(*term);
    }
}

void MuseumInfo::hideValue() {
    if (engine::Text* v = value_.Get()) {
        // Emptied as well as hidden, so an old kill count can't come back with the object.
        v->SetText("");
        v->Owner().SetActive(false);
    }
}

void MuseumInfo::ShowInfo(NpcId id) {
    pop();
    showTerms(NpcHelper::GetNameTerm(id), NpcHelper::GetDescTerm(id));
    if (engine::Text* v = value_.Get()) {
        v->Owner().SetActive(true);
        // The count is the statistic named after the enemy's id plus "Killed"; it is kept as a
        // float and cut to a whole number for display.
        v->SetText(std::to_string(static_cast<int>(RUzevivur::GameStats::Get(engine::Str(id) + std::string("Killed")))));
    }
}

void MuseumInfo::ShowInfo(SetId setId, const std::string& attachmentId) {
    pop();
    showTerms(EquipmentHelper::GetNameTerm(attachmentId), EquipmentHelper::GetDescTerm(setId));
    hideValue();
}

void MuseumInfo::ShowInfo(MedalId medalId, MainStats stats) {
    pop();
    // The terms' translators stay off, or a language change would write their old terms back.
    for (engine::Localize* l : {titleLoc_.Get(), descLoc_.Get()})
        if (l) l->SetEnabled(false);
    // The translated medal name is used twice, after the discipline in the title and before the
    // required figure in the description.
    const std::string medal = Loc::Get("Training/" + std::string(engine::Str(medalId)));
    if (engine::Text* t = title_.Get()) t->SetText(Loc::Get("HeroStats/Name/" + std::string(engine::Str(stats))) + " " + medal);
    if (engine::Text* d = desc_.Get())
        d->SetText(Loc::Get("Town/Museum/MedalDesc") + " " + medal + " " + std::to_string(MedalHelper::Requirement(medalId, stats)));
    hideValue();
}

void MuseumInfo::ShowInfo(TrophyId id) {
    pop();
    showTerms(Trophy::GetNameTerm(id), Trophy::GetDescTerm(id));
    hideValue();
}

}  // namespace Museum
