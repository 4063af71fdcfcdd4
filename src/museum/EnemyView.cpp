/*
 * Builds the figure of one fighter and places it by a table of hand-set offsets. Set loads the
 * skeleton, moves it by the fighter's offset, dresses it and starts its idle, in that order, since
 * each step needs the one before. It also records the id that Enter later hands to the info panel.
 */
#include "museum/EnemyView.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/skeleton/ScreenSkeleton.h"
#include "engine/ui/RectTransform.h"
#include "library/Maths.h"
#include "library/ZBAnimation.h"
#include "library/ZBExtWorldObject.h"
#include "library/ZBSkin.h"
#include "museum/MuseumInfo.h"
#include "presentation/AnimHelper.h"
#include "presentation/ResourcePath.h"
#include "state/NpcFighterData.h"
#include "state/NpcFighterDataStru.h"
#include "state/NpcHelper.h"
#include "state/NpcSkinData.h"
#include "state/VizeSkin.h"

ENGINE_REGISTER(Museum::EnemyView)

namespace Museum {

// Built on the first call and kept for the rest of the run. Kinds that share a body shape share
// one offset.
const std::map<NpcId, engine::Vector2>& EnemyViewData::Position() {
    static const std::map<NpcId, engine::Vector2> table = [] {
        std::map<NpcId, engine::Vector2> t;
        auto add = [&t](std::initializer_list<NpcId> ids, engine::Vector2 v) {
            // Assigns rather than inserts, so if an id were listed twice the later row would win.
            for (NpcId id : ids) t[id] = v;
        };
        add({NpcId::BatBlack}, {0.05f, -1.62f});
        add({NpcId::CrabRed}, {-0.32f, -0.58f});
        add({NpcId::FoxHill, NpcId::FoxMountain}, {-0.43f, -0.77f});
        add({NpcId::Gnobul}, {0, -0.8f});
        add({NpcId::Golem}, {-0.25f, -2.84f});
        add({NpcId::MoskitoBlue, NpcId::MoskitoRed}, {0, -1.44f});
        add({NpcId::MoleBrown, NpcId::MoleDark}, {-0.84f, -0.57f});
        add({NpcId::MoleMama}, {-0.21f, -1.31f});
        add({NpcId::Mushroom}, {0.15f, -0.8f});
        add({NpcId::Stumpy}, {0.1f, -0.64f});
        add({NpcId::Turtle}, {-0.5f, -0.67f});
        add({NpcId::GoblinBlunt, NpcId::GoblinDaggers, NpcId::GoblinSpear, NpcId::GoblinStaff, NpcId::GoblinSword,
             NpcId::GoblinBoss},
            {-0.18f, -0.8f});
        add({NpcId::KoboldMiner, NpcId::KoboldSpitter, NpcId::KoboldBoomer, NpcId::KoboldBoss}, {-0.2f, -0.68f});
        add({NpcId::OrcBlunt, NpcId::OrcGreat, NpcId::OrcStaff, NpcId::OrcSword, NpcId::OrcBoss}, {-0.3f, -1.2f});
        add({NpcId::WarthugSpear, NpcId::WarthugSword, NpcId::WarthugGreat}, {-0.54f, -1.2f});
        add({NpcId::Pupsy}, {-0.51f, -2.07f});
        return t;
    }();
    return table;
}

engine::Vector2 EnemyViewData::OffsetOf(NpcId id) {
    // The race is tested before the table, so a row added for a Vize would have no effect.
    if (NpcFighterData::Get(id).Race == Race::Vize) return VizePos;
    const auto& table = Position();
    const auto it = table.find(id);
    return it == table.end() ? engine::Vector2{0, 0} : it->second;
}

void EnemyView::Set(NpcId npc) {
    id = npc;
    // Looked up once; later calls of Set reuse the same child for another fighter.
    if (!anim_) anim_ = RUzevivur::ZBExtWorldObject::GetComponentNamed<RUzevivur::ZBAnimation>(Owner(), "Anim", true);
    RUzevivur::ZBAnimation* a = anim_.Get();
    if (!a) {
        engine::Log::Error("EnemyView has no child Anim", &Owner());
        return;
    }
    const Race race = NpcFighterData::Get(npc).Race;
    a->Owner().SetActive(true);
    a->SetFromResources("Enemy", "UI top", ResourcePath::GetSkeleton(npc), nullptr, true);
    // The offsets are in world units; the figure is drawn at its skeleton's pixels per unit.
    if (engine::RectTransform* r = a->Owner().GetComponent<engine::RectTransform>()) {
        // Turns world units into pixels: at 100 per unit, the Golem's -2.84 becomes -284. The 100
        // also stands in when no skeleton graph is there to ask.
        const float ppu = a->SkelGraph() ? a->SkelGraph()->PixelsPerUnit() : 100;
        const engine::Vector2 offset = EnemyViewData::OffsetOf(npc);
        r->SetAnchoredPosition({offset.x * ppu, offset.y * ppu});
    }
    // Cleared first, so a fighter without a skin does not keep the one from an earlier Set.
    skin_ = nullptr;
    if (race == Race::Vize || NpcSkinData::IsSkinnable(npc)) skin_ = NpcSkinData::Get(npc);
    if (skin_) {
        // A Vize skin is put on through its own call, which takes the weapons into account; other
        // skins use the general Apply.
        if (auto* vize = dynamic_cast<AnimationArmature::VizeSkin*>(skin_)) vize->ShowMainWeapons(a);
        else skin_->Apply(a, false);
        // The suffix depends on the skin, so the idle can only be chosen once the skin is known.
        const std::string suffix = NpcHelper::GetAnimSuffixForSkin(npc, race, skin_);
        a->Play(RUzevivur::AnimHelper::TrySuffix(*a, "idleFight", suffix), false);
    }
    // A random turn about z, so that figures side by side do not all stand at the same angle.
    Owner().GetTransform().SetLocalEulerAngles({0, 0, static_cast<float>(RUzevivur::Maths::RandSlipt(4))});
}

void EnemyView::Enter() {
    ZBButton::Enter();
    if (MuseumInfo* info = MuseumInfo::Instance()) info->ShowInfo(id);
}

}  // namespace Museum
