/*
 * Carries a drill through a run on top of services handed in by Init, which has to come before
 * start for hits and rewards to count. start takes a snapshot of the stored bests, clears the
 * run's counters and hooks two completion handlers. Score then feeds progress first and the
 * interface and missions after it, while Miss drops both combos. Full bars and completed missions
 * come back through the hooked events and add to StatsGained. stop unhooks the handlers and
 * disables the component, which ends the per-frame clock.
 */
#include "training/TrainingManager.h"

#include <algorithm>
#include <string>

#include "presentation/Loot.h"
#include "ui/LootFactory.h"
#include "state/XPSettings.h"
#include "state/XpHero.h"
#include "engine/di/Injection.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "state/HeroState.h"
#include "state/ItemState.h"
#include "state/StatsGain.h"
#include "state/StatsRankHelper.h"
#include "library/GameStats.h"
#include "library/Maths.h"
#include "library/ZBDebug.h"
#include "library/ZBTime.h"
#include "library/CameraShake.h"
#include "presentation/ObjectSpawner.h"
#include "presentation/ParalaxManager.h"
#include "presentation/Sfx.h"
#include "presentation/SoundsReady.h"
#include "state/Tutorial.h"
#include "state/TownState.h"
#include "training/ComboUI.h"
#include "training/MainTraining.h"
#include "training/MissionManager.h"
#include "ui/MedalView.h"
#include "state/MissionState.h"
#include "training/MusicManager.h"
#include "training/ProgressManager.h"
#include "state/TrainingData.h"
#include "training/TrainingSettings.h"
#include "state/TrainingState.h"
#include "training/TrainingUI.h"
#include "ui/MuseumNotif.h"
#include "ui/StatsGainPopUp.h"

ENGINE_REGISTER(Training::TrainingManager)
ENGINE_INJECT(Training::TrainingManager)

namespace Training {

namespace {
// The key is the two enumerator names joined, so renaming either one changes which stored value is
// looked up.
std::string statKey(MainStats stat, GameStatsId id) { return std::string(engine::Str(stat)) + std::string(engine::Str(id)); }
// State is tested first, so nothing is looked up without a stats store; a missing store or key
// counts as 0.
float storedOr0(const std::string& key) {
    return RUzevivur::GameStats::State() && RUzevivur::GameStats::Has(key) ? RUzevivur::GameStats::Get(key) : 0.f;
}
}  // namespace

// The services are borrowed, not owned. The mission manager is held as a plain pointer, so it must
// outlive the drill's use of it.
void TrainingManager::Init(MissionManager& mission_, ProgressManager& progress_, engine::Ref<TrainingSettings> settings_,
                           TrainingState& state_, StatsGain& statsGain_, ItemStats& itemStats_,
                           resources::XpHero& xp_, engine::Ref<resources::XPSettings> xpSettings_,
                           HeroState& heroState_, resources::LootFactory& lootFactory_,
                           Town::TownState& townState_) {
    lootFactory = &lootFactory_;
    mission = &mission_;
    progress = &progress_;
    settings = settings_;
    state = &state_;
    statsGain = &statsGain_;
    itemStats = &itemStats_;
    xp = &xp_;
    xpSettings = xpSettings_;
    heroState = &heroState_;
    townState = &townState_;
    // Added only when absent, so a repeated Init does not stack a second music component on the
    // owner.
    if (!musicManager) musicManager = Owner().AddComponent<MusicManager>();
    findLootSpawner();
    // The reference is static, so the first drill to find the parallax spares the others the
    // search.
    if (!paralax)
        if (engine::World* w = engine::World::TryCurrent()) paralax = w->FindObjectOfType<RUzevivur::ParalaxManager>(true);
}

int TrainingManager::Combo() const { return progress ? progress->Combo() : 0; }

int TrainingManager::Rank() const {
    return StatsRankHelper::Rank(type, heroState ? static_cast<float>(heroState->GetStats(type)) : 0.f);
}

float TrainingManager::Difficulty() const {
    return std::clamp(static_cast<float>(Combo()) / static_cast<float>(TrainingData::HardestPeak), 0.f, 1.f);
}

// A combo of 50 gives 0.25; from 200 upwards the result stays at 1.
float TrainingManager::DifficultyHalf() const {
    return std::clamp(static_cast<float>(Combo()) / 200.f, 0.f, 1.f);
}

// Compares the stored bests with the snapshot start took, so it is only meaningful after start.
// Equalling an old best does not count, but any stat point gained does.
bool TrainingManager::HasAchievedSomething() const {
    return StatsGained > 0 || static_cast<int>(storedOr0(statKey(type, GameStatsId::Combo))) > PrevBestCombo ||
           storedOr0(statKey(type, GameStatsId::ComboStar)) > static_cast<float>(PrevBestComboStar);
}

// Searches the parent's children, so the spawner is found beside the drill. Without a parent the
// reference stays empty and a later call tries again.
void TrainingManager::findLootSpawner() {
    if (lootSpawner) return;
    if (engine::Transform* parent = Owner().GetTransform().Parent())
        lootSpawner = parent->Owner().GetComponentInChildren<RUzevivur::ObjectSpawner>(true);
}

void TrainingManager::start() {
    // Every drill's sounds, and the pictures of the banner of a medal won in the run, are read
    // before its first blow, not when first shown or played.
    RUzevivur::ReadAllSoundRecipes();
    MedalView::PreparePictures();
    if (MuseumNotif* notif = MuseumNotif::Instance()) notif->PrepareMedal();
    findLootSpawner();  // a drill made at the scene's root finds it once its controller has taken it in
    if (RUzevivur::ParalaxManager* p = paralax.Get()) p->SetEnabled(type == MainStats::Range);
    // These bests must be read before the run can change them, as HasAchievedSomething measures
    // against them.
    PrevBestCombo = static_cast<int>(storedOr0(statKey(type, GameStatsId::Combo)));
    PrevBestComboStar = static_cast<int>(storedOr0(statKey(type, GameStatsId::ComboStar)));
    PrevMission = mission && mission->State() && type != MainStats::None ? mission->State()->GetNum(type) : 0;
    if (progress) {
        progress->SetBestFired(false);
        progress->SetBestStarFired(false);
        progress->SetCombo(0);
        progress->SetComboStar(0);
        progress->SetProgress(0);
    }
    StatsGained = 0;
    cloversThrown_ = 0;
    TrainingUI* ui = MainTraining::UI();
    if (ui && ui->GetComboUI()) ui->GetComboUI()->ResetHighscore();
    if (ui && ui->StatsGainPopUpProgress() && statsGain)
        ui->StatsGainPopUpProgress()->Set(static_cast<float>(statsGain->FromProgressBar()), type);
    // Old handlers are removed before new ones are added; otherwise a second start without a stop
    // would reward each full bar twice.
    unsubscribe();
    if (progress) progressToken_ = progress->OnComplete.Add(this, [this] { onProgressComplete(); });
    pitchSfxScore = PitchSfxBase;
    SetEnabled(true);
    if (mission) {
        // During the tutorial no missions are started, yet the completion handler below is hooked
        // all the same.
        if (!Tutorial::Running()) mission->Start(true);
        missionToken_ = mission->OnComplete.Add(this, [this](int n) { onMissionComplete(n); });
    }
    if (MusicManager* m = musicManager.Get()) m->Play();
}

void TrainingManager::stop() {
    if (RUzevivur::ParalaxManager* p = paralax.Get()) p->SetEnabled(true);
    unsubscribe();
    SetEnabled(false);
    if (MusicManager* m = musicManager.Get()) m->Stop();
}

// Tokens are cleared even when their service is gone, so calling this repeatedly is harmless.
void TrainingManager::unsubscribe() {
    if (progressToken_ && progress) progress->OnComplete.Remove(*progressToken_);
    if (missionToken_ && mission) mission->OnComplete.Remove(*missionToken_);
    progressToken_.reset();
    missionToken_.reset();
}

void TrainingManager::playSoundScore(bool star) {
    // The raised pitch is stored, while the random offset goes only into the sound being played
    // and so does not build up from hit to hit.
    pitchSfxScore = RUzevivur::Maths::TargetValue(pitchSfxScore, PitchSfxMax, PitchSfxIncrease);
    Sfx::Play(star ? Sfx::Training::ScoreStar : Sfx::Training::ScoreOK, 1,
              pitchSfxScore + RUzevivur::Maths::RandSplit(PitchSfxRand));
}

void TrainingManager::Score(bool star, engine::Vector3 starPos, float starScale) {
    playSoundScore(star);
    if (progress) progress->Increase(star);
    // A zero vector means no position was given, so StarPosition stands in. A hit exactly at the
    // origin is replaced too.
    if (starPos == engine::Vector3{0, 0, 0}) starPos = StarPosition;
    if (TrainingUI* ui = MainTraining::UI()) ui->Score(star, starPos, starScale);
    // Sent after the increase above, so missions receive the combo values as they stand with this
    // hit included.
    if (mission && progress) {
        mission->Send(MissionType::ComboStar, progress->ComboStar());
        mission->Send(MissionType::Combo, progress->Combo());
        if (star) mission->Send(MissionType::Star, 1);
    }
}

void TrainingManager::Miss() {
    if (mission) {
        mission->Fail(MissionType::Combo);
        mission->Fail(MissionType::NoMistake);
    }
    // Read before the reset further down, because the slow motion and the combo display depend on
    // the combo being lost: 25 passes without slow motion, 26 triggers it.
    const int combo = Combo();
    if (combo > 25) RUzevivur::ZBTime::SlowMotion(0.03f, 0.5f, 0, 0);
    TrainingUI* ui = MainTraining::UI();
    if (combo > 0 && ui && ui->GetComboUI()) ui->GetComboUI()->Miss();
    Sfx::Play(Sfx::Training::ScoreMiss);
    const engine::Vector2 r = RUzevivur::Maths::RandVector2();
    RUzevivur::CameraShake::Position(engine::Vector3{r.x, r.y, 0} * 0.12f, 0.3f, 20, TrainingData::CamSetup(type).Position);
    BreakStarCombo();
    if (progress) {
        progress->SetBestFired(false);
        progress->SetCombo(0);
    }
    pitchSfxScore = PitchSfxBase;
    if (MusicManager* m = musicManager.Get()) m->ResetLayers();
}

// Miss calls this as part of its work; called alone, it leaves the plain combo, the pitch and the
// music layers untouched.
void TrainingManager::BreakStarCombo() {
    TrainingUI* ui = MainTraining::UI();
    if (ui && ui->GetComboUI()) ui->GetComboUI()->MissComboStar();
    if (progress) {
        progress->SetBestStarFired(false);
        progress->SetComboStar(0);
    }
    if (mission) mission->Fail(MissionType::ComboStar);
}

// Frame times add up to a second before one unit is sent: 0.99 plus a frame of 0.02 gives 1.01,
// which sends 1 and restarts the count from 0.
void TrainingManager::updateNoMistake() {
    noMistakeSecondCount += RUzevivur::ZBTime::SmoothScaled();
    if (noMistakeSecondCount >= 1) {
        noMistakeSecondCount = 0;
        if (mission) mission->Send(MissionType::NoMistake, 1);
    }
}

// The call is virtual, so a drill can replace the clock by overriding updateNoMistake.
void TrainingManager::Update() { updateNoMistake(); }

void TrainingManager::onProgressComplete() {
    Sfx::Play(Sfx::Jingle::StatsUp);
    if (mission) mission->Send(MissionType::StatsUp, 1);
    // Without a gain table a full bar is still worth one point.
    int points = statsGain ? statsGain->FromProgressBar() : 1;
    if (RUzevivur::ZBDebug::IsPressing() && engine::Input::GetKey(engine::KeyCode::F5)) points *= 50;
    StatsGained += points;
    if (xp && state && xpSettings)
        xp->IncreaseTemp(xpSettings->Training().Get(static_cast<float>(state->CampLevel()),
                                                    static_cast<float>(TrainingData::CampLevelMax())));
    // The chance is a percentage: with a chance of 30, a roll of 0.2 becomes 20 and wins, while
    // 0.4 becomes 40 and loses. No roll is made unless the museum entry is set.
    if (townState && townState->Get(ScenesId::Museum) && itemStats &&
        itemStats->CloverChanceTraining() > RUzevivur::Maths::Rand() * 100.f)
        throwClover();
    TrainingUI* ui = MainTraining::UI();
    if (ui && ui->StatsGainPopUpProgress()) ui->StatsGainPopUpProgress()->Pop(static_cast<float>(points), type);
}

void TrainingManager::onMissionComplete(int missionNum) {
    const int points = StatsGain::FromMission(missionNum);
    StatsGained += points;
    TrainingUI* ui = MainTraining::UI();
    if (ui && ui->StatsGainPopUpMission()) ui->StatsGainPopUpMission()->Pop(static_cast<float>(points), type);
}

void TrainingManager::throwClover() {
    // Counted before the checks below, so CloversWon includes a won roll even when no spawner is
    // there to throw it.
    ++cloversThrown_;
    if (!lootFactory) return;
    resources::LootFactory::Pieces clover = lootFactory->Item(ItemId::Clover, 1, 0.4f);
    RUzevivur::ObjectSpawner* spawner = lootSpawner.Get();
    if (!spawner) {
        engine::Log::Warning("TrainingManager: no loot spawner beside the drill, the clover is not thrown");
        return;
    }
    // The height above the hero grows with his scale: at scale 2 the offset is 11.
    const engine::Vector2 pos = TrainingData::HeroPos(type) + engine::Vector2{0, 5.5f * TrainingData::HeroScale(type)};
    spawner->Spawn(clover, {pos.x, pos.y, 0}, 1, 0);
}

void TrainingManager::OnDestroy() {
    if (progress) unsubscribe();
    // The parallax is shared by the other drills, so it is let go only when no world is current,
    // not whenever one drill is destroyed.
    if (paralax && engine::World::TryCurrent() == nullptr) paralax = nullptr;
    ZBBehaviour::OnDestroy();
}

}  // namespace Training
