#pragma once
// The wave types of the drills that throw things in waves. IWaveData: what a pool needs of a type
// (the rank it asks for and the method that spawns). WaveData: one type of the timed wave system:
// its projectiles, the length and loops of its passes, its delays, interval and sounds.
// WaveDataWait: one type of the waiting wave system. WavePool: the types a rank allows, drawn from
// a shuffled bag so that each comes once before any comes again.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Random.h"
#include "engine/core/Service.h"
#include "library/ZBExtCollection.h"
#include "ids/ProjId.h"
#include "training/ProjectileData.h"
#include "training/Rand.h"

namespace Training {

class IWaveData {
public:
    virtual ~IWaveData() = default;
    virtual int RankRequired() const = 0;
    virtual const std::function<void()>& SpawnMethod() const = 0;
};

class WaveData : public IWaveData, public engine::Service {
public:
    WaveData(int rankRequired, std::function<void()> spawnMethod, const std::vector<ProjId>& projIds)
        : rankRequired_(rankRequired), spawnMethod_(std::move(spawnMethod)) {
        for (ProjId id : projIds) Projs.push_back(&ProjectileData::Get(id));
    }

    int RankRequired() const override { return rankRequired_; }
    void SetRankRequired(int v) { rankRequired_ = v; }
    const std::function<void()>& SpawnMethod() const override { return spawnMethod_; }
    void SetSpawnMethod(std::function<void()> f) { spawnMethod_ = std::move(f); }

    std::vector<const ProjDataStru*> Projs;
    Rand Length{0, 0, 0};
    Rand Loop{0, 0, 0};
    Rand Angle{0, 0, 0};
    bool AngleInitRand = false;
    int AngleDirection = 0;
    float DelayStart = 0;
    float DelayEnd = 0;
    float DelayOnLoop = 0;
    float IntervalCoef = 0;
    float IntervalMin = 0;
    float IntervalMax = 0;
    float IntervalRandRatio = 0;
    std::string SfxNewWaveCreated;
    std::string SfxWaveCreated;
    std::string SfxSpawn;

    WaveData& SetInterval(float intervalCoef, float min, float max, float randomRatio) {
        IntervalCoef = intervalCoef;
        IntervalMin = min;
        IntervalMax = max;
        IntervalRandRatio = randomRatio;
        return *this;
    }
    WaveData& SetLength(Rand r) {
        Length = r;
        return *this;
    }
    WaveData& SetLoop(Rand r) {
        Loop = r;
        return *this;
    }
    WaveData& SetDelay(float delayOnLoop, float delayStart, float delayEnd) {
        DelayOnLoop = delayOnLoop;
        DelayStart = delayStart;
        DelayEnd = delayEnd;
        return *this;
    }
    /// Note the order: the middle one is the spawn sound.
    WaveData& SetSound(std::string sfxNewWaveCreated, std::string sfxSpawn, std::string sfxWaveCreated) {
        SfxNewWaveCreated = std::move(sfxNewWaveCreated);
        SfxSpawn = std::move(sfxSpawn);
        SfxWaveCreated = std::move(sfxWaveCreated);
        return *this;
    }
    WaveData& SetAngle(bool angleInitRand, int angleDirection, Rand angle) {
        AngleInitRand = angleInitRand;
        AngleDirection = angleDirection;
        Angle = angle;
        return *this;
    }
    /// One of Projs at random; nullptr when there is none.
    const ProjDataStru* getRandProj() const {
        if (Projs.empty()) return nullptr;
        return Projs[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(Projs.size())))];
    }

private:
    int rankRequired_;
    std::function<void()> spawnMethod_;
};

class WaveDataWait : public IWaveData {
public:
    WaveDataWait(int rankRequired, std::function<void()> spawnMethod)
        : rankRequired_(rankRequired), spawnMethod_(std::move(spawnMethod)) {}
    int RankRequired() const override { return rankRequired_; }
    void SetRankRequired(int v) { rankRequired_ = v; }
    const std::function<void()>& SpawnMethod() const override { return spawnMethod_; }
    void SetSpawnMethod(std::function<void()> f) { spawnMethod_ = std::move(f); }

private:
    int rankRequired_;
    std::function<void()> spawnMethod_;
};

template <typename T>
class WavePool {
public:
    /// Every registered type; the pool owns their data.
    const std::map<T, std::shared_ptr<IWaveData>>& Data() const { return data_; }
    IWaveData* Get(T type) const {
        auto it = data_.find(type);
        return it != data_.end() ? it->second.get() : nullptr;
    }

    /// Registers a type; a type registered twice throws std::invalid_argument.
    void Add(T type, std::shared_ptr<IWaveData> data) {
        if (!data_.emplace(type, std::move(data)).second)
            throw std::invalid_argument("WavePool: " + std::string(engine::Str(type)) + " is already registered");
    }

    /// Rebuilds the types the rank allows, in ascending value; the bag is left as it is.
    void SetEligible(bool init = false) {
        eligible_.clear();
        for (const auto& [type, data] : data_)
            if (data->RankRequired() <= rank_) eligible_.push_back(type);
    }

    /// The next type of the bag, refilled and shuffled when empty; throws std::logic_error when
    /// nothing is eligible.
    T DrawNext() {
        if (!pool_ || pool_->empty()) {
            if (eligible_.empty()) throw std::logic_error("WavePool: no wave type is eligible at this rank");
            pool_ = eligible_;
            RUzevivur::ZBExtCollection::Randomize(*pool_);
        }
        T next = pool_->front();
        pool_->erase(pool_->begin());
        return next;
    }

    int Rank() const { return rank_; }
    void SetRank(int rank) { rank_ = rank; }
    const std::vector<T>& Eligible() const { return eligible_; }
    /// What is left to draw before the next reshuffle (empty before the first draw).
    std::vector<T> Bag() const { return pool_ ? *pool_ : std::vector<T>{}; }

private:
    std::map<T, std::shared_ptr<IWaveData>> data_;
    std::vector<T> eligible_;
    std::optional<std::vector<T>> pool_;
    int rank_ = 0;
};

}  // namespace Training
