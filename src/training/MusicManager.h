#pragma once
// MusicManager: the layered music of a training run. The six layers of the run's track (its name
// followed by 1 to 6) start together at volume 0; layer 0 is always audible and one more joins
// every interval of the track; a miss drops back to layer 0 and, past 40 % of an interval, puts
// the next layer off by one more interval. The clock runs in real time and stands still while the
// game is paused.

#include <array>
#include <string>

#include "library/ZBBehaviour.h"

namespace Training {

class MusicManager : public RUzevivur::ZBBehaviour {
    ENGINE_TYPE(MusicManager, RUzevivur::ZBBehaviour)
public:
    static constexpr int NbLayersMax = 6;
    /// Seconds between two added layers of a track (0 for a track it does not know).
    static float LayerInterval(const std::string& track);

    void Play();
    void Stop();
    void ResetLayers();

    const std::string& Track() const { return track_; }
    float Time() const { return time_; }
    int NbLayer() const { return nbLayer_; }
    /// The sound group of layer j (0 to 5).
    std::string LayerGroup(int j) const { return track_ + std::to_string(j + 1); }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void applyVolumes();

    std::string track_;
    float time_ = 0;
    int nbLayer_ = 0;
    bool playing_ = false;
    std::array<float, NbLayersMax> recipeVolume_{};
};

}  // namespace Training
