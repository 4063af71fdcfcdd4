/*
 * Runs the range drill: waves of targets are drawn from six pools, and each target reports back
 * when it is hit or missed. Init sets up the pools and shares the field's corners and depth curve
 * with all targets through statics of TargetBase; Start builds the wave system, and start sets its
 * rank and sets it going. The wave system calls createWave, which spawns through createTarget. A
 * scored target leaves the wave's members and may complete the wave, while a miss removes
 * everything and begins again. Coins stand outside the membership.
 */
#include "training/TrainingRange.h"

#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/core/Reflect.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "library/FollowMouse.h"
#include "library/GlobalManager.h"
#include "presentation/ParalaxManager.h"
#include "training/HeroBow.h"
#include "training/MainTraining.h"

ENGINE_REGISTER(Training::TrainingRange)
ENGINE_INJECT(Training::TrainingRange)

namespace Training {

using RUzevivur::Pool;

void TrainingRange::Reflect(engine::TypeBuilder<TrainingRange>& t) {
    t.Field("sizeByDepth", &TrainingRange::sizeByDepth)
        .Field("limitBotR", &TrainingRange::limitBotR)
        .Field("limitBotL", &TrainingRange::limitBotL)
        .Field("limitTopL", &TrainingRange::limitTopL)
        .Field("limitTopR", &TrainingRange::limitTopR)
        .Field("arrowContainer", &TrainingRange::arrowContainer)
        .Field("targetContainer", &TrainingRange::targetContainer);
}

namespace {
// An unset limit gives null instead of being dereferenced.
engine::Transform* transformOf(const engine::Ref<engine::SceneObject>& o) {
    return o ? &o->GetTransform() : nullptr;
}
}  // namespace

void TrainingRange::Init(engine::Ref<Hero::HeroBow> heroBow,
                         engine::Id<"crosshair", engine::Ref<RUzevivur::FollowMouse>> crosshair,
                         Pool<TargetGround>* groundPool_, Pool<TargetCoin>* coinPool_, Pool<TargetDummy>* dummyPool_,
                         Pool<TargetExtent>* extentPool_, Pool<TargetRotate>* rotatePool_, Pool<TargetRoll>* rollPool_,
                         std::shared_ptr<TargetGround::Factory> groundFact, std::shared_ptr<TargetCoin::Factory> coinFact,
                         std::shared_ptr<TargetDummy::Factory> dummyFact, std::shared_ptr<TargetExtent::Factory> extentFact,
                         std::shared_ptr<TargetRotate::Factory> rotateFact, std::shared_ptr<TargetRoll::Factory> rollFact) {
    heroBow_ = heroBow;
    crosshair_ = crosshair.Get();
    groundPool = groundPool_;
    coinPool = coinPool_;
    dummyPool = dummyPool_;
    extentPool = extentPool_;
    rotatePool = rotatePool_;
    rollPool = rollPool_;
    type = MainStats::Range;
    // These statics serve every target, so the drill initialised last decides the field.
    // ScaleByDepth points into this object, which is why OnDestroy has to withdraw it.
    TargetBase::BotL = transformOf(limitBotL);
    TargetBase::BotR = transformOf(limitBotR);
    TargetBase::TopL = transformOf(limitTopL);
    TargetBase::TopR = transformOf(limitTopR);
    TargetBase::ScaleByDepth = &sizeByDepth;
    // Without a container of their own the targets hang under the drill itself.
    engine::Transform* parent = targetContainer ? &targetContainer->GetTransform() : &GetTransform();
    if (coinPool) coinPool->Set(coinFact, "TargetCoin Pool", parent);
    if (dummyPool) dummyPool->Set(dummyFact, "TargetDummy Pool", parent);
    if (groundPool) groundPool->Set(groundFact, "TargetGround Pool", parent);
    if (extentPool) extentPool->Set(extentFact, "Extent Pool", parent);
    if (rotatePool) rotatePool->Set(rotateFact, "Rotate Pool", parent);
    if (rollPool) rollPool->Set(rollFact, "Roll Pool", parent);
}

void TrainingRange::Start() {
    TrainingManager::Start();
    if (RUzevivur::ParalaxManager* p = Paralax()) {
        if (targetContainer) p->AddLayers(ParalaxRatio, targetContainer.Get());
        if (arrowContainer) p->AddLayers(ParalaxRatio, arrowContainer.Get());
    }
    if (Hero::HeroBow* bow = heroBow_.Get()) {
        bow->SetArrowContainer(arrowContainer.Get());
        engine::Transform& bt = bow->GetTransform();
        // Passes the bow's present local pose back in, so the new parent does not change its
        // offset, scale or angle.
        bow->Display().Set(&GetTransform(), bt.LocalPosition(), bt.LocalScale(), bt.LocalEulerAngles().z, true);
    }
    if (RUzevivur::FollowMouse* c = crosshair_.Get()) c->Owner().SetParent(&Owner(), false);
    // The test on wave_ matters because addWaveData has no check of its own and would add every
    // wave a second time.
    if (!wave_ && progress) {
        wave_ = std::make_unique<WaveSystemWait<WaveType, TargetBase>>(*progress, WaveWaitingTime);
        addWaveData();
    }
    if (MainTraining::Current() != MainStats::Range) setShown(false);  // the lobby shows none of the range
}

void TrainingRange::setShown(bool shown) {
    if (Hero::HeroBow* bow = heroBow_.Get()) bow->Owner().SetActive(shown);
    if (RUzevivur::FollowMouse* c = crosshair_.Get()) c->Owner().SetActive(shown);
    if (engine::SceneObject* backdrop = Owner().FindChild("Backdrop")) backdrop->SetActive(shown);
}

void TrainingRange::addWaveData() {
    struct Row {
        WaveType type;
        int rank, nbMin, nbMaxInBurst;
    };
    const Row rows[] = {
        {WaveType::Ground, 0, 4, 5}, {WaveType::Dummy, 1, 7, 13}, {WaveType::Extent, 2, 3, 4},
        {WaveType::Roll, 2, 4, 6},   {WaveType::Oscilate, 3, 3, 3}, {WaveType::Rotate, 4, 2, 4},
        {WaveType::RotateOscilate, 4, 2, 3},
    };
    engine::Ref<TrainingRange> self(this);
    // The callback takes its row by copy, since the table is local and gone by the time a wave
    // runs. The checked reference covers a drill that no longer exists.
    for (const Row& r : rows)
        wave_->Pool().Add(r.type, std::make_shared<WaveDataWait>(r.rank, [self, r] {
                              if (self) self->createWave(r.nbMin, r.nbMaxInBurst);
                          }));
}

void TrainingRange::createWave(int nbMin, int nbMaxInBurst) {
    if (!wave_) return;
    const bool burst = RUzevivur::Maths::FlipCoin();
    // The coin chance is tried just for waves that are not bursts. The delayed call comes back
    // with the same counts and draws afresh, so it may give a burst, a long wave or another round
    // of coins.
    if (!burst && coinChance.Try()) {
        // The upper end grows with the rank and the fraction is cut off: rank 0 gives one coin,
        // while rank 3 draws between 1 and 3, so usually one or two.
        const int n = static_cast<int>(engine::Random::Range(1.f, static_cast<float>(wave_->Pool().Rank()) / 1.5f + 1));
        // Removes a call still pending under this id, so two waves cannot be queued at once. It
        // must come before the new call, which takes the same id.
        engine::Tweens::Kill(TargetBase::TweenDelayedCallSpawn);
        for (int i = 0; i < n; ++i) createTarget(TargetType::Coin, 0);
        // Linked, so it never outlives the drill: a plain pointer and the two counts fit the
        // callable's own room.
        engine::Tweens::DelayedCall(CoinInterlude,
                                    [this, nbMin, nbMaxInBurst] { createWave(nbMin, nbMaxInBurst); })
            .SetId(TargetBase::TweenDelayedCallSpawn)
            .SetLink(this);
        return;
    }
    // Every wave kind spawns the target kind of its name, which has its value too.
    static_assert(static_cast<int>(WaveType::RotateOscilate) == static_cast<int>(TargetType::RotateOscilate) &&
                  static_cast<int>(WaveType::Dummy) == static_cast<int>(TargetType::Dummy));
    const TargetType kind = static_cast<TargetType>(static_cast<int>(wave_->WaveType()));
    int count = 0;
    float step = 0;
    if (burst || kind == TargetType::Dummy) {
        // Difficulty moves the count from the lower to the upper number: for dummies, 7 to 13, a
        // half difficulty of 0.5 gives 10. Dummies use this branch even outside a burst.
        count = nbMin + static_cast<int>(DifficultyHalf() * static_cast<float>(nbMaxInBurst - nbMin));
        step = BurstStep;
    } else {
        // Outside a burst, difficulty shortens the gap and lengthens the wave: at 0.5 the gap
        // loses 0.2 and the random base count gains 5.
        step = TargetData::Get(kind).DelaySpawnInit - 0.4f * Difficulty();
        count = engine::Random::Range(6, 10) + static_cast<int>(10 * Difficulty());
    }
    // Delays are multiples of the step, so the first target comes at once and the others follow
    // evenly.
    for (int i = 0; i < count; ++i) createTarget(kind, step * static_cast<float>(i));
}

TargetBase* TrainingRange::createTarget(TargetType kind, float delay) {
    TargetBase* target = nullptr;
    switch (kind) {
        case TargetType::Ground: target = groundPool ? groundPool->Draw() : nullptr; break;
        case TargetType::Dummy: target = dummyPool ? dummyPool->Draw() : nullptr; break;
        case TargetType::Roll: target = rollPool ? rollPool->Draw() : nullptr; break;
        case TargetType::Coin: target = coinPool ? coinPool->Draw() : nullptr; break;
        // Two kinds share the rotating pool here, and two more share the extent pool below;
        // SetMove tells the drawn target which one it is to be.
        case TargetType::Rotate:
        case TargetType::RotateOscilate:
            if (TargetRotate* r = rotatePool ? rotatePool->Draw() : nullptr) target = r->SetMove(kind, Difficulty());
            break;
        case TargetType::Extent:
        case TargetType::Oscilate:
            if (TargetExtent* e = extentPool ? extentPool->Draw() : nullptr)
                target = e->SetMove(kind, engine::Random::Value(), Difficulty());
            break;
        default: break;
    }
    // A missing or empty pool costs one target and leaves the rest of the wave alone.
    if (!target) return nullptr;
    // Coins are kept out of the members, so a wave can complete while coins are still in the air.
    if (kind != TargetType::Coin && wave_) wave_->AddMember(target);
    target->Spawn(kind, delay);
    // Pooled targets come back with their handlers still attached if nothing called forgetTarget,
    // as after a scored coin. Removing before adding keeps it to one call per event; otherwise a
    // hit would score twice.
    target->OnGetScored.Remove(this, &TrainingRange::OnTargetGetScored);
    target->OnMiss.Remove(this, &TrainingRange::Miss);
    target->OnGetScored.Add(this, &TrainingRange::OnTargetGetScored);
    target->OnMiss.Add(this, &TrainingRange::Miss);
    return target;
}

template <typename F>
void TrainingRange::forEachTarget(F&& f) const {
    // Generic because each pool has its own element type. It walks all pooled targets, whether in
    // play or at rest.
    auto walk = [&f](auto* pool) {
        if (!pool) return;
        for (auto& ref : pool->Items())
            if (TargetBase* t = ref.Get()) f(*t);
    };
    walk(coinPool);
    walk(dummyPool);
    walk(groundPool);
    walk(extentPool);
    walk(rotatePool);
    walk(rollPool);
}

std::vector<TargetBase*> TrainingRange::AllTargets() const {
    std::vector<TargetBase*> out;
    AllTargets(out);
    return out;
}

// Reuses the caller's vector and its capacity. The pointers are borrowed from the pools and must
// not be kept beyond a Clear.
void TrainingRange::AllTargets(std::vector<TargetBase*>& out) const {
    out.clear();
    forEachTarget([&out](TargetBase& t) { out.push_back(&t); });
}

void TrainingRange::forgetTarget(TargetBase& target) {
    if (wave_) wave_->RemoveMember(&target);
    target.OnGetScored.Remove(this, &TrainingRange::OnTargetGetScored);
    target.OnMiss.Remove(this, &TrainingRange::Miss);
}

void TrainingRange::forgetAllTarget() {
    forEachTarget([this](TargetBase& t) { forgetTarget(t); });
}

void TrainingRange::OnTargetGetScored(TargetBase* target, bool star, float starScale) {
    if (!target) return;
    Score(star, target->GetStarPos(), starScale);
    // A coin is no member of the wave, so hitting one has no say in its completion.
    if (target->GetType() == TargetType::Coin) return;
    // The target has to leave the members before the check below, or the wave would still count
    // it.
    forgetTarget(*target);
    if (wave_) wave_->CheckWaveComplete();
}

void TrainingRange::Score(bool star, engine::Vector3 starPos, float starScale) {
    TrainingManager::Score(star, starPos, starScale);
    // Covers coins as well as targets: any hit that is not a star ends the star combo.
    if (!star) BreakStarCombo();
}

void TrainingRange::Miss() {
    TrainingManager::Miss();
    if (wave_) {
        // Works on a copy, so the loop holds even if a target's disappearance changes the member
        // list.
        disappearing_.assign(wave_->Members().begin(), wave_->Members().end());
        for (const auto& m : disappearing_)
            if (TargetBase* t = m.Get()) t->ForceDisappear();
    }
    // Coins are not among the members and have to be removed separately.
    if (coinPool)
        for (auto& ref : coinPool->Items())
            if (TargetCoin* c = ref.Get()) c->ForceDisappear();
    // Unhooks everything before the next wave starts, so leftovers of the failed one can neither
    // score nor miss.
    forgetAllTarget();
    if (wave_) wave_->Start();
}

void TrainingRange::start() {
    TrainingManager::start();
    setCursor(false);
    setShown(true);
    FillPool(coinPool, CoinPeak);
    FillPool(dummyPool, DummyPeak);
    FillPool(groundPool, GroundPeak);
    FillPool(extentPool, ExtentPeak);
    FillPool(rotatePool, RotatePeak);
    FillPool(rollPool, RollPeak);
    // Room for a wave of every pooled target at once: neither list grows in play.
    constexpr size_t allTargets = CoinPeak + DummyPeak + GroundPeak + ExtentPeak + RotatePeak + RollPeak;
    disappearing_.reserve(allTargets);
    if (wave_) wave_->ReserveMembers(allTargets);
    if (Hero::HeroBow* bow = heroBow_.Get()) bow->PrepareArrows();
    if (wave_) {
        wave_->Pool().SetRank(Rank());
        wave_->Start();
    }
}

void TrainingRange::stop() {
    TrainingManager::stop();
    setCursor(true);
    if (Hero::HeroBow* bow = heroBow_.Get()) bow->stop();
    setShown(false);
    // Has to precede the Clear calls, because the targets to unhook are found by walking the
    // pools.
    forgetAllTarget();
    if (coinPool) coinPool->Clear();
    if (dummyPool) dummyPool->Clear();
    if (groundPool) groundPool->Clear();
    if (extentPool) extentPool->Clear();
    if (rotatePool) rotatePool->Clear();
    if (rollPool) rollPool->Clear();
    if (wave_) wave_->Stop();
}

void TrainingRange::setCursor(bool visible) {
    if (engine::Input::State().CursorVisible() != visible) engine::Input::SetCursorVisible(visible);
}

void TrainingRange::Update() {
    TrainingManager::Update();
    if (RUzevivur::FollowMouse* c = crosshair_.Get()) {
        // The crosshair is tied to the range being the current drill and to the game not being
        // paused. It is checked each frame but switched just when the state differs.
        const bool show = MainTraining::Current() == MainStats::Range && !RUzevivur::GlobalManager::GamePaused();
        if (c->Owner().ActiveSelf() != show) c->Owner().SetActive(show);
    }
}

void TrainingRange::OnDestroy() {
    // The field's corners and depth curve are ours: no target may read them once we are gone.
    if (TargetBase::ScaleByDepth == &sizeByDepth) {
        TargetBase::ScaleByDepth = nullptr;
        TargetBase::BotL = TargetBase::BotR = TargetBase::TopL = TargetBase::TopR = nullptr;
    }
    wave_.reset();
    TrainingManager::OnDestroy();
}

}  // namespace Training
