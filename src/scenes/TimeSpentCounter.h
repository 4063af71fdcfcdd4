#pragma once
// TimeSpentCounter: adds the real length of every frame to the play-time statistic, in every
// scene, on the title and while the game is paused. It lives on an object of its own that the
// project container makes at the first scene and keeps for the whole run.

#include "library/ZBBehaviour.h"

class TimeSpentCounter : public RUzevivur::ZBBehaviour {
    ENGINE_TYPE(TimeSpentCounter, RUzevivur::ZBBehaviour)
protected:
    void Update() override;
};
