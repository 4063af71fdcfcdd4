#pragma once
// ChapterManager: frames the world map on the chapters. So far only its travel flag: set while
// the camera travels to a newly given quest objective, it holds the UI input gate.

#include "library/ZBBehaviour.h"

namespace Map {

class ChapterManager : public RUzevivur::ZBBehaviour {
    ENGINE_TYPE(ChapterManager, RUzevivur::ZBBehaviour)
public:
    static bool ObjectiveTraveling() { return objectiveTraveling_; }
    static void SetObjectiveTraveling(bool traveling) { objectiveTraveling_ = traveling; }

protected:
    void OnDestroy() override;

private:
    static inline bool objectiveTraveling_ = false;
};

}  // namespace Map
