/*
 * Runs a fighter from a shared NPC record, which gives its race, health and attack pattern.
 * FighterMerc and FighterPet store id, level and record first, then call setCommongFighterNPC,
 * which rewinds the pattern, loads the figure and skin and fills the health pool. Spawn slides the
 * figure from a small offset to its place, and executeTurn hands one pattern entry to the action
 * manager. Without a record, health and power are 0 and a turn starts no action.
 */
#include "combat/FighterNpc.h"

#include "engine/di/Injection.h"

#include "state/CombatSettings.h"
#include "combat/FighterAction.h"
#include "combat/FighterUI.h"
#include "state/NpcFighterDataStru.h"
#include "state/NpcHelper.h"
#include "state/NpcSkinData.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Localize.h"
#include "engine/ui/Text.h"
#include "state/StageData.h"
#include "state/EquipmentHelper.h"
#include "presentation/AnimId.h"
#include "ids/ArmatureSlots.h"
#include "presentation/ResourcePath.h"
#include "state/VizeSkin.h"
#include "library/ZBAnimation.h"
#include "library/ZBSkin.h"

ENGINE_REGISTER(Combat::FighterNpc)
ENGINE_INJECT(Combat::FighterNpc)

namespace Combat {

using engine::Vector3;
using RUzevivur::ZBAnimation;

void FighterNpc::Init(std::shared_ptr<Map::StageData> stageData, engine::Ref<ZBAnimation> anim) {
    stageData_ = std::move(stageData);
    SetAnim(anim.Get());
}

const Combat::Resistance* FighterNpc::Resistance() const { return data_ ? &data_->Resistance : nullptr; }

float FighterNpc::HealthPoint() const { return data_ ? NpcHelper::Health(*data_, Level()) : 0.f; }
float FighterNpc::Power() const { return data_ ? NpcHelper::Power(*data_, Level()) : 0.f; }

std::string FighterNpc::AnimSuffix() const { return NpcHelper::GetAnimSuffixForSkin(id_, Race(), Skin()); }

void FighterNpc::Deactivate() {
    Fighter::Deactivate();
    if (ZBAnimation* a = Anim()) a->CancelPulse();
}

void FighterNpc::Disappear() { Fighter::Disappear(); }

void FighterNpc::SetFighter(Vector3 pos) {
    Fighter::SetFighter(pos);
    if (ZBAnimation* a = Anim()) a->Display().Set(&GetTransform(), Vector3{}, Vector3{}, RUzevivur::ZBDisplay::KeepAngle, true);
}

void FighterNpc::Spawn() {
    Fighter::Spawn();
    const float dir = static_cast<float>(Anim() ? Anim()->Direction : 1);
    // Without settings the base time is 0.6; the random part below takes off up to 0.3, so the
    // slide then lasts between 0.3 and 0.6.
    const float duration = Settings() ? Settings()->SpawnDuration() : 0.6f;
    engine::Transform& t = GetTransform();
    // In the fighters' space: their container drifts with the ground during the opening.
    const Vector3 at = t.LocalPosition();
    // Direction decides the side the figure comes from: with 1 and a resting x of 2 it starts at
    // 0.5 and slides up to 2, with -1 it starts at 3.5 and slides down.
    t.SetLocalPosition({at.x - 1.5f * dir, at.y, at.z});
    // The slide's length and the idle's start time are looks: the cosmetic stream draws them.
    engine::Tweens::LocalMoveX(t, at.x, duration + engine::Random::CosmeticRange(-0.3f, 0.f)).SetEase(engine::Ease::OutQuad);
    if (ZBAnimation* a = Anim()) {
        if (!IsVize() && a->HasSlot("Shadow")) a->SetAlphaSlots(ArmatureSlots::ShadowColor.a, {"Shadow"});
        a->GoToTimeRandom();
    }
}

TurnInfo FighterNpc::executeTurn() {
    if (!data_ || data_->Pattern.empty()) return {};
    // The modulo keeps the index inside the pattern even when the record was swapped for one with
    // fewer entries: step 5 on a pattern of four plays entry 1.
    const ActionId action = data_->Pattern[static_cast<size_t>(patternStep) % data_->Pattern.size()];
    ActionManager().Do(action);
    ++patternStep;
    if (patternStep >= static_cast<int>(data_->Pattern.size())) patternStep = 0;
    return {};
}

// Needs the record and the level set beforehand, because race and health are read from them. It
// also starts the pattern again from its first entry.
void FighterNpc::setCommongFighterNPC(NpcId id) {
    patternStep = 0;
    initState();
    if (data_) {
        SetRace(data_->Race);
        MeleeAtkSfx = data_->SfxAtk;
    }
    ZBAnimation* a = Anim();
    if (a) {
        a->SetFromResources(engine::Str(id), "fighters", ResourcePath::GetSkeleton(id));
        a->SetAlpha(0);
        setAnimMixAndCut();
    }
    SetSkin(NpcSkinData::Get(id));
    if (auto* skin = Skin(); skin && a) {
        if (!IsVize()) skin->Apply(a, false);
        else if (auto* vize = dynamic_cast<AnimationArmature::VizeSkin*>(skin)) vize->ShowMainWeapons(a);
    }
    if (id == NpcId::Zaze) {
        MeleeAtkSfx = SfxAtk::Slap;
    } else {
        MeleeAtkSfx = EquipmentHelper::GetAtkSound(CurrMeleePart());
    }
    addComAnimEvent();
    if (FighterUI* ui = UI()) ui->Enable();
    HealthPool().Set(HealthPoint());
    // The panel and its name and level texts may each be absent; the one that is missing is
    // skipped and the set-up goes on.
    if (FighterUI* ui = UI()) {
        if (engine::Localize* loc = ui->NameLoc.Get()) loc->SetTerm(NpcHelper::GetNameTerm(id));
        if (engine::Text* level = ui->Level.Get()) level->SetText(std::to_string(Level()));
    }
}

void FighterNpc::setAnimMixAndCut() {
    ZBAnimation* a = Anim();
    if (!a) return;
    auto all = [](const char* anim) { return AnimId::WithAllPhase(anim); };
    std::vector<std::string> cut = all("getBlock");
    for (const std::string& s : all("getHit")) cut.push_back(s);
    cut.push_back("attackSelf");
    cut.push_back("getHitWeak");
    a->AddMultipleCutRestriction(1, cut);
    std::vector<std::string> reactions = all("getHit");
    for (const std::string& s : all("getHitWeak")) reactions.push_back(s);
    for (const std::string& s : all("getBlock")) reactions.push_back(s);
    a->SetMixAllToMany(0, reactions, 0.1f);
    a->SetMixGroup(0.2f, all("idleFight"));
    std::vector<std::string> hits = all("getHit");
    for (const std::string& s : all("getHitWeak")) hits.push_back(s);
    // A hit taken while blocking gets a mix time of 0, so it shows at once, unlike the 0.1 given
    // above to reactions in general. This narrower rule is set after the general one.
    a->SetMixManyToMany(0, all("getBlock"), hits, 0);
}

}  // namespace Combat
