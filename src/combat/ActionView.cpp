#include "combat/ActionView.h"

#include "combat/ActionViewData.h"
#include "combat/CombatSettings.h"
#include "combat/Fighter.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/di/Injection.h"
#include "engine/render/SpriteRenderer.h"
#include "hero/EquipmentHelper.h"
#include "presentation/Particles.h"
#include "presentation/ScreenWhite.h"
#include "presentation/Sfx.h"
#include "presentation/ZBAnimation.h"
#include "presentation/ZBSkin.h"

ENGINE_REGISTER(Combat::ActionView)
ENGINE_INJECT(Combat::ActionView)

namespace Combat {

using RUzevivur::Projectile;
using engine::Vector3;

ActionView::ActionView() = default;
ActionView::~ActionView() = default;

void ActionView::Init(engine::Ref<CombatSettings> combatSettings, std::shared_ptr<ActionViewData> dataView,
                      engine::Ref<RUzevivur::ScreenWhite> flashScreen) {
    combatSettings_ = combatSettings;
    dataView_ = std::move(dataView);
    flashScreen_ = flashScreen;
    actionPrefab_.clear();
    for (int i = 0; i <= static_cast<int>(ActionId::Flute); ++i) {
        const auto id = static_cast<ActionId>(i);
        const std::string path = ActionsPath + engine::Str(id);
        if (!engine::Resources::FindFile(path, {".json"})) continue;
        RUzevivur::Pool<Projectile>& pool = actionPrefab_[id];
        engine::Ref<ActionView> self = this;
        pool.Set(
            [self, path]() -> Projectile* {
                ActionView* view = self.Get();
                if (!view) return nullptr;
                engine::SceneObject* o = engine::Instantiate(path, &view->Owner());
                if (!o) return nullptr;
                Projectile* p = o->GetComponent<Projectile>();
                if (!p) {
                    engine::Log::Error("ActionView: the template " + path + " has no Projectile", o);
                    engine::World::Current().Destroy(o);
                    return nullptr;
                }
                o->SetActive(false);
                return p;
            },
            &Owner());
        // One copy ready before the first shot; more only when shots overlap.
        if (Projectile* first = pool.Draw()) {
            first->Sleep();
            first->Owner().SetName(engine::Str(id));
        }
    }
}

void ActionView::OnDestroy() {
    actionPrefab_.clear();
    ZBBehaviour::OnDestroy();
}

ActionId ActionView::ProjectileKind(ActionId id) {
    switch (id) {
        case ActionId::AtkBowCriticTriple: return ActionId::AtkBowCritic;
        case ActionId::AtkThrowConfusion: return ActionId::AtkThrow;
        case ActionId::Poison:
        case ActionId::PoisonSuper:
        case ActionId::PoisonMega: return ActionId::AtkBowPoison;
        case ActionId::AtkBowCounter: return ActionId::AtkBow;  // the counter flies the plain arrow
        default: return id;
    }
}

RUzevivur::Pool<Projectile>* ActionView::Pool(ActionId kind) {
    auto it = actionPrefab_.find(kind);
    return it == actionPrefab_.end() ? nullptr : &it->second;
}

void ActionView::logMissing(ActionId id, const char* what) {
    if (logged_[id]++ == 0) engine::Log::Info("ActionView: no " + std::string(what) + " for " + engine::Str(id));
}

Projectile* ActionView::OnActionShoot(ActionId id, Fighter& attacker, Vector3 destination, HitHandler onHit) {
    const ActionFxDataStru* fx = dataView_ ? dataView_->Find(id) : nullptr;
    if (!fx || !fx->projData) {
        logMissing(id, "projectile row");
        return nullptr;
    }
    RUzevivur::Pool<Projectile>* pool = Pool(ProjectileKind(id));
    if (!pool) {
        logMissing(id, "projectile template");
        return nullptr;
    }
    const ProjFxDataStru& proj = *fx->projData;
    const Vector3 start = attacker.Anim() ? attacker.Anim()->BonePointPos() : attacker.GetTransform().Position();
    Sfx::Play(proj.sfxShoot);
    RUzevivur::Particles::Play(proj.shootParticle, start);

    Projectile* p = pool->Draw();  // a sleeping copy (reset) or a new one
    if (!p) return nullptr;
    p->Set(start, ProjId::None)
        .Fire(destination, proj.speed, nullptr)
        .SetAnimation(Projectile::Animation(true, 0, proj.fromScale, Vector3{0, 0, 0}))
        .SetCollision(Projectile::Collision::Coordinate, -1)
        .SetImpact(proj.impact);
    // The copy serves this shot only: the previous shot's handler goes.
    p->OnHitTarget.Clear();
    if (onHit) p->OnHitTarget.Add(std::move(onHit));

    if (id == ActionId::AtkThrow || id == ActionId::AtkThrowConfusion)
        if (RUzevivur::Animation::ZBSkin* skin = attacker.Skin())
            if (engine::SpriteRenderer* sprite = p->Sprite())
                if (engine::Sprite* look =
                        EquipmentHelper::GetSprite("Throw", EquipmentHelper::GetSet(skin->GetAttachment("Throw"))))
                    sprite->SetSprite(look);
    return p;
}

}  // namespace Combat
