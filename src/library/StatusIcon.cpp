/*
 * Shows running statuses in a row of reusable icons. The manager builds one icon per name, then
 * gives a status to the icon already holding its id, or else to the first hidden one. From there
 * the icon follows the status's counter through two hooks: Changed rewrites the number, Complete
 * empties the icon. Being hidden is what makes an icon free, at once when the counter completes or
 * after a shrink when the status is removed. The row must be built before statuses are added, or
 * nothing shows.
 */
#include "library/StatusIcon.h"

#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

ENGINE_REGISTER(RUzevivur::StatusIcon)
ENGINE_REGISTER(RUzevivur::StatusIconManager)
ENGINE_INJECT(RUzevivur::StatusIconManager)

namespace RUzevivur {

using engine::Vector3;

void StatusIcon::Awake() {
    ZBBehaviour::Awake();
    visible_ = Owner().ActiveSelf();
    for (auto* i : Owner().GetComponentsInChildren<engine::Image>(true)) images_.emplace_back(i);
    for (auto* t : Owner().GetComponentsInChildren<engine::Text>(true)) texts_.emplace_back(t);
    for (auto* s : Owner().GetComponentsInChildren<engine::SpriteRenderer>(true)) sprites_.emplace_back(s);
    // The placement at creation is the origin the pop-in grows back to.
    Display().Set(nullptr, {0, 0, 0}, {0, 0, 0}, ZBDisplay::KeepAngle, true);
}

engine::Image* StatusIcon::Image() const { return images_.empty() ? nullptr : images_.front().Get(); }
engine::Text* StatusIcon::Text() const { return texts_.empty() ? nullptr : texts_.front().Get(); }

void StatusIcon::Show() {
    for (auto& i : images_)
        if (i) i->SetEnabled(true);
    for (auto& s : sprites_)
        if (s) s->SetEnabled(true);
    for (auto& t : texts_)
        if (t) t->SetEnabled(true);
    visible_ = true;
}

void StatusIcon::Hide() {
    for (auto& i : images_)
        if (i) i->SetEnabled(false);
    for (auto& s : sprites_)
        if (s) s->SetEnabled(false);
    for (auto& t : texts_)
        if (t) t->SetEnabled(false);
    visible_ = false;
}

void StatusIcon::Activate(const std::string& id, engine::Sprite* sprite, const std::shared_ptr<Counter>& counter,
                          const std::string& prefix) {
    Show();
    id_ = id;
    if (auto* image = Image()) image->SetSprite(sprite);
    // Must come before counter_ is replaced, as the old counter is reached only through it. When
    // the same status is put on again, this also keeps its handlers from being added twice.
    Unhook();
    counter_ = counter;
    // Without a prefix the text is the turns left and follows Changed. With one, such as "x3", the
    // text is fixed and Changed is not hooked.
    if (prefix.empty()) {
        if (auto* text = Text()) text->SetText("");
        if (counter) counter->Changed.Add(this, &StatusIcon::updateText);
        updateText();
    } else if (auto* text = Text()) {
        text->SetText(prefix);
    }
    if (counter) counter->Complete.Add(this, &StatusIcon::onCounterComplete);
    // A pending shrink is cancelled without its end; the icon pops in again.
    engine::Tweens::KillTarget(GetTransform());
    // The stored scale is used, not the current one, because a cancelled tween can leave the icon
    // at a size in between.
    Vector3 scale = Display().ScaleOrigin();
    GetTransform().SetLocalScale(scale);
    engine::Tweens::Scale(GetTransform(), scale, PopDuration).From(Vector3{0.01f, 0.01f, 0.01f}).SetEase(engine::Ease::OutBack);
}

// While it shrinks the icon stays visible and keeps its id, so the same status added again takes
// this icon back and another status cannot claim it.
void StatusIcon::Deactivate() {
    engine::Tweens::Scale(GetTransform(), 0.01f, PopDuration)
        .SetEase(engine::Ease::OutBack)
        .OnComplete([this] { Disappear(); });
}

// Runs the same clean-up as a completed counter, then takes off the Complete hook that the
// clean-up leaves on.
void StatusIcon::Disappear() {
    onCounterComplete();
    Unhook();
}

// Clearing the id stops getIcon from matching this icon. counter_ is kept, since Unhook needs it
// later to remove the Complete hook.
void StatusIcon::onCounterComplete() {
    Hide();
    id_.clear();
    if (auto* image = Image()) image->SetSprite(nullptr);
    if (auto* text = Text()) text->SetText("");
    if (auto counter = counter_.lock()) counter->Changed.Remove(this, &StatusIcon::updateText);
}

void StatusIcon::updateText() {
    auto counter = counter_.lock();
    if (!counter) return;
    if (auto* text = Text()) text->SetText(std::to_string(counter->LoopLeft()));
}

void StatusIcon::Prepare() {
    engine::Text* text = Text();
    if (!text) return;
    // A stack prefix ("x12") or a count of turns left, with a character to spare.
    static constexpr std::string_view Sample = "x888";
    // A copy, because the sample overwrites the text it has to restore.
    const std::string shown = text->GetText();
    text->SetText(Sample);
    text->Prepare();
    text->SetText(shown);
}

// Can be called repeatedly: with the counter gone or never set there is nothing to take off, and
// only the handle is reset.
void StatusIcon::Unhook() {
    if (auto counter = counter_.lock()) {
        counter->Changed.Remove(this, &StatusIcon::updateText);
        counter->Complete.Remove(this, &StatusIcon::onCounterComplete);
    }
    counter_.reset();
}

// The shrink's end and the counter's handlers all call back into this object, so both are cut
// before it goes.
void StatusIcon::OnDestroy() {
    engine::Tweens::KillTarget(GetTransform());
    Unhook();
    ZBBehaviour::OnDestroy();
}

// The sprite set is static and made once, so while it exists a later call's path and names do not
// change it; the names still decide how many icons this row gets.
void StatusIconManager::Build(const std::string& path, const std::vector<std::string>& names, float iconIntervalX) {
    icons_.clear();  // icons of an earlier call stay under the object, unused
    if (!iconSprites_) {
        iconSprites_ = std::make_unique<SpritePool>(path);
        iconSprites_->Add(names);
    }
    if (!iconFactory_) {
        engine::Log::Error("StatusIconManager:: no icon factory was injected", this);
        return;
    }
    for (size_t n = 0; n < names.size(); ++n) {
        engine::Ref<StatusIcon> icon = iconFactory_->Create();
        if (!icon) continue;
        icons_.push_back(icon);
        icon->Owner().SetParent(&Owner(), false);
        // Awake has to run before Hide: it gathers the graphics that Hide switches off, and it
        // sets visible_ from the object's active flag, which would make a hidden icon look taken.
        icon->ForceAwake();
        icon->Hide();
        icon->GetTransform().SetLocalScale(1);
        // The row starts at -1: with an interval of 0.5 the icons stand at -1, -0.5 and 0.
        icon->GetTransform().SetLocalPosition({static_cast<float>(n) * iconIntervalX - 1, 0.1f, 0});
    }
}

StatusIcon* StatusIconManager::getIcon(const std::string& pID) const {
    for (auto& icon : icons_)
        if (icon && icon->Id() == pID) return icon.Get();
    return nullptr;
}

StatusIcon* StatusIconManager::getFreeIcon() const {
    for (auto& icon : icons_)
        if (icon && !icon->Visible()) return icon.Get();
    return nullptr;
}

// The id also names the sprite. Looking for it first keeps a renewed status from filling a second
// icon; with no icon free the call does nothing.
void StatusIconManager::Add(const std::string& id, const std::shared_ptr<Counter>& counter, const std::string& prefix) {
    StatusIcon* icon = getIcon(id);
    if (!icon) icon = getFreeIcon();
    if (!icon) return;
    icon->Activate(id, iconSprites_ ? iconSprites_->Get(id) : nullptr, counter, prefix);
}

void StatusIconManager::Prepare() {
    for (auto& icon : icons_)
        if (icon) icon->Prepare();
    if (iconSprites_)
        for (const std::string& name : iconSprites_->idsInOrder()) iconSprites_->Get(name);
}

// An id that no icon holds is ignored, as when the counter has already completed and cleared it.
void StatusIconManager::Remove(const std::string& pID) {
    if (StatusIcon* icon = getIcon(pID)) icon->Deactivate();
}

}  // namespace RUzevivur
