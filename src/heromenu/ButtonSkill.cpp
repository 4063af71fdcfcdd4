/*
 * Shows one skill's level, lock and maxed state and plays the feedback of a level-up. Set must
 * come first, since it fixes the skill whose maximum level decides between the two-slot and
 * five-slot looks. UpdateState then stores the lock, level and stat rank, which the limits, the
 * click rules and Upgrade read afterwards.
 */
#include "heromenu/ButtonSkill.h"

#include "engine/core/Reflect.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "state/SkillData.h"
#include "state/SkillHelper.h"
#include "ui/SkillDisplayer.h"
#include "presentation/Particles.h"
#include "presentation/Sfx.h"

ENGINE_REGISTER(ButtonSkill)

void ButtonSkill::Reflect(engine::TypeBuilder<ButtonSkill>& t) {
    t.Field("levelSlots5", &ButtonSkill::levelSlots5)
        .Field("levelSlots2", &ButtonSkill::levelSlots2)
        .Field("frame", &ButtonSkill::frame)
        .Field("frameMaxed", &ButtonSkill::frameMaxed)
        .Field("frame2Pts", &ButtonSkill::frame2Pts)
        .Field("frameMaxed2Pts", &ButtonSkill::frameMaxed2Pts)
        .Field("frame5Pts", &ButtonSkill::frame5Pts)
        .Field("frameMaxed5Pts", &ButtonSkill::frameMaxed5Pts);
}

void ButtonSkill::Awake() {
    if (Awaken()) return;
    ZBButton::Awake();
    skillDisplayer_ = GetComponent<SkillDisplayer>();
}

int ButtonSkill::levelMax() const { return SkillData::Get(skillId_).LevelMax; }
bool ButtonSkill::Maxed() const { return level_ >= levelMax(); }

// The stored rank is shifted by 2 for the second level of a two-level skill, matching
// LevelRequired: at level 1 with rank 3 the limit is 1 and the required rank is 1 + 2 = 3. In both
// kinds of skill, level_ <= LevelLimit() says the same as LevelRequired() <= rank, so change the
// two methods together.
int ButtonSkill::LevelLimit() const {
    if (levelMax() == 2 && level_ >= 1) return levelLimit_ - 2;
    return levelLimit_;
}

int ButtonSkill::LevelRequired() const {
    if (levelMax() == 2 && level_ >= 1) return level_ + 2;
    return level_;
}

void ButtonSkill::Set(SkillId id) {
    // Set may run before the engine has woken the button, and the displayer is looked up in Awake.
    ForceAwake();
    skillId_ = id;
    isActive_ = SkillHelper::IsActive(id);
    if (SkillDisplayer* d = skillDisplayer_.Get()) d->Set(id);
    for (auto* row : {&levelSlots5, &levelSlots2})
        for (const auto& slot : *row)
            if (engine::Image* i = slot.Get()) i->SetEnabled(false);
    // Only passive skills get frame sprites here; active ones keep whatever their images already
    // carry.
    if (!isActive_) {
        const bool two = levelMax() == 2;
        if (engine::Image* f = frame.Get()) f->SetSprite(two ? frame2Pts : frame5Pts);
        if (engine::Image* f = frameMaxed.Get()) f->SetSprite(two ? frameMaxed2Pts : frameMaxed5Pts);
    }
    // Each row of slots shows only for its kind of skill.
    for (auto [row, shown] : {std::pair{&levelSlots5, levelMax() != 2}, std::pair{&levelSlots2, levelMax() == 2}})
        for (const auto& slot : *row)
            if (engine::Image* i = slot.Get(); i && i->Owner().Parent()) i->Owner().Parent()->SetActive(shown);
}

void ButtonSkill::UpdateState(bool unlocked, int skillLevel, int statsRank) {
    unlocked_ = unlocked;
    levelLimit_ = statsRank;
    level_ = skillLevel;
    if (SkillDisplayer* d = skillDisplayer_.Get()) d->UpdateState(unlocked);
    const bool maxed = Maxed();
    if (engine::Image* f = frameMaxed.Get()) f->Owner().SetActive(maxed);
    engine::Ref<ButtonSkill> self(this);
    // The rules read the fields each time they are asked, and hold a reference instead of a bare
    // pointer so that they answer false once the button is gone. A maxed skill refuses clicks but
    // still reacts to hovering.
    SetClickable([self] { return self && self->unlocked_ && !self->Maxed(); });
    SetOverable([self] { return self && self->unlocked_; });
    const auto& row = levelMax() == 2 ? levelSlots2 : levelSlots5;
    // Level 3 of five enables slots 0, 1 and 2.
    for (size_t k = 0; k < row.size(); ++k)
        if (engine::Image* i = row[k].Get()) i->SetEnabled(static_cast<int>(k) < skillLevel);
}

// Works from the stored level, so UpdateState with the new level has to run before it.
void ButtonSkill::Upgrade() {
    engine::Transform& t = GetTransform();
    // A shake still running from a previous upgrade is stopped and the display reset first, so
    // that quick upgrades don't add up their offsets.
    engine::Tweens::KillTarget(t);
    Display().Reset();
    const char* sound = isActive_ ? "UpgradeSkill" : "UpgradeAbility";
    Sfx::Play(sound, 1);
    Sfx::Play("ImpactWoodChain", 0.4f);
    engine::Tweens::ShakePosition(t, 0.3f, engine::Vector3{4, 4, 0}, 30, 90, false, true).SetLink(this);
    const bool two = levelMax() == 2;
    const int slotIndex = two ? level_ : level_ - 1;
    if (slotIndex >= 0 && slotIndex < static_cast<int>(levelSlots5.size()))
        if (engine::Image* slot = levelSlots5[static_cast<size_t>(slotIndex)].Get())
            RUzevivur::Particles::Play(ParticleId::UpgradeSlot, slot->GetTransform().Position());
    if (Maxed()) {
        Sfx::Play("ImpactWoodChain", 0.58f);
        Sfx::Play(sound, 1.3f, 1.f);
        RUzevivur::Particles::Play(isActive_ ? ParticleId::UpgradeSkillActiveMax : ParticleId::UpgradeSkillPassiveMax,
                                   t.Position());
    }
}
