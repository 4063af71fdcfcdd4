#pragma once
// KineticMove: moves a transform by key presses with acceleration, a top speed and a decay once
// the keys are released. Speeds are world units per frame; the time scale is not applied.

#include "engine/core/FieldTraitsFwd.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class KineticMove {
public:
    engine::Ref<engine::SceneObject> transformToMove;
    float speedMax = 0.2f;
    float acceleration = 0.02f;
    float decelarationFactor = 0.85f;
    bool freezeAxisX = false;
    bool freezeAxisY = false;
    float currSpeedX = 0;
    float currSpeedY = 0;

    static void Reflect(engine::StructFields<KineticMove>& f);

    void set(engine::SceneObject* pTransform, float pSpeedMax, float pAcceleration, float pDecelerationFactor);
    void init() { currSpeedX = currSpeedY = 0; }
    /// One frame: the speeds step (right over left, up over down when both are held), then the
    /// transform moves by them.
    void Move(bool condLeft, bool condRight, bool condUp, bool condDown);

private:
    float moveAxe(float s, bool positive, bool negative) const;
};
