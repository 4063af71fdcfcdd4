/*
 * Switches one slot between two looks by toggling the content and empty objects and rewriting the
 * texts. Awake puts it in the empty look, SetInfo fills it, and a confirmed delete cleans the save
 * and goes back through ClearInfo. The references are tested before use, so a slot with some texts
 * or objects unset still shows the rest.
 */
#include "ui/SaveSlot.h"

#include "engine/core/Reflect.h"
#include "engine/core/SceneObject.h"
#include "engine/di/DiContainer.h"
#include "library/TextFormat.h"
#include "persistence/SaveSystem.h"

ENGINE_REGISTER(RUzevivur::SaveSlot)

void RUzevivur::SaveSlot::Reflect(engine::TypeBuilder<RUzevivur::SaveSlot>& t) {
    t.Field("slotIndex", &SaveSlot::slotIndex)
        .Field("heroName", &SaveSlot::heroName)
        .Field("heroLevel", &SaveSlot::heroLevel)
        .Field("timePlayed", &SaveSlot::timePlayed)
        .Field("anim", &SaveSlot::anim)
        .Field("btnDelete", &SaveSlot::btnDelete)
        .Field("empty", &SaveSlot::empty)
        .Field("content", &SaveSlot::content);
}
ENGINE_INJECT(RUzevivur::SaveSlot)

namespace RUzevivur {

void SaveSlot::Awake() {
    // A repeated call ends here; otherwise the delete handler would be added twice and a slot
    // already filled would be cleared.
    if (Awaken()) return;
    UI::ButtonNavigate::Awake();
    if (UI::ZBButton* b = btnDelete.Get()) b->Clicked.Add(this, &SaveSlot::onClickDelete);
    ClearInfo();
}

void SaveSlot::OnDestroy() {
    if (UI::ZBButton* b = btnDelete.Get()) b->Clicked.Remove(this, &SaveSlot::onClickDelete);
    UI::ButtonNavigate::OnDestroy();
}

const std::string& SaveSlot::TimePlayed() const {
    // The method returns a reference, so the fallback has to outlive the call.
    static const std::string none;
    const engine::Text* t = timePlayed.Get();
    return t ? t->GetText() : none;
}

void SaveSlot::ClearInfo() {
    if (engine::SceneObject* o = content.Get()) o->SetActive(false);
    if (engine::SceneObject* o = empty.Get()) o->SetActive(true);
    if (ZBAnimation* a = anim.Get()) a->Owner().SetActive(false);
    if (engine::Text* t = heroName.Get()) t->SetText(Loc::Get("Common/Empty"));
    if (engine::Text* t = heroLevel.Get()) t->SetText("");
    if (engine::Text* t = timePlayed.Get()) t->SetText("---");
    if (UI::ZBButton* b = btnDelete.Get()) b->Disable();
}

void SaveSlot::SetInfo(const std::string& name, int level, const std::string& time,
                       AnimationArmature::VizeSkin& skin) {
    if (UI::ZBButton* b = btnDelete.Get()) b->Enable();
    if (engine::SceneObject* o = content.Get()) o->SetActive(true);
    if (engine::SceneObject* o = empty.Get()) o->SetActive(false);
    ZBAnimation* a = anim.Get();
    if (a) {
        a->SetFromComponent("", "", nullptr, nullptr);
        a->Owner().SetActive(true);
    }
    if (engine::Text* t = heroName.Get()) t->SetText(name);
    if (engine::Text* t = heroLevel.Get()) t->SetText(std::to_string(level));
    if (engine::Text* t = timePlayed.Get()) t->SetText(time);
    skin.Apply(a, false);
}

void SaveSlot::onClickDelete(UI::ZBButton*) {
    // The click itself deletes nothing: deleteSlot runs from the popup's callback, and without a
    // popup the click has no effect.
    if (UI::PopupConfirmation* popup = popupConfirmation_.Get())
        popup->Pop(
            UI::PopupConfirmation::PopupType::DeleteSave, [this] { deleteSlot(); }, this);
}

void SaveSlot::deleteSlot() {
    // slotIndex picks the save to erase, so it has to be the index of the slot on show.
    SaveSystem::CleanSlot(slotIndex);
    ClearInfo();
}

}  // namespace RUzevivur
