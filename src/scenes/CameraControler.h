#pragma once
// CameraControler: a free camera the player drags with the mouse, lets coast, zooms with the wheel
// toward the pointer and moves with the arrow keys (or Q, D, Z, S); it stays inside a container
// area centred on the world origin.

#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "library/ZBBehaviour.h"
#include "presentation/KineticMove.h"

namespace RUzevivur {

class CameraControler : public ZBBehaviour {
    ENGINE_TYPE(CameraControler, ZBBehaviour)
public:
    static constexpr float dragDecelerationInterval = 0.05f;

    engine::Ref<engine::SpriteRenderer> containerSprite;
    engine::Ref<engine::Collider2D> containerColl;
    float margin = 0;
    bool keepMovingDuringPause = false;
    bool useMouse = true;
    bool canZoom = true;
    float minZoom = 3;
    float maxZoom = 7;
    float zoomFactor = 1;
    float dragPowerFactor = 1;
    float dragInertia = 1;
    float dragDecelerationFactor = 0.85f;
    bool freezeAxisX = false;
    bool freezeAxisY = false;
    KineticMove keyMove;

    static void Reflect(engine::TypeBuilder<CameraControler>& t);

    /// The next frame puts the camera there (x and y), then clamps it.
    void CenterOn(engine::Vector3 pos);

    float MinX() const { return minX; }
    float MaxX() const { return maxX; }
    float MinY() const { return minY; }
    float MaxY() const { return maxY; }
    engine::Vector2 DragSpeed() const { return dragSpeed; }

protected:
    void Start() override;
    void Update() override;

private:
    void computeMinMax();
    void zoomOrthoCameraTowards(engine::Vector3 point, float amount);

    float containerWidth = 0, containerHeight = 0;
    float dragDecelerationCnt = 0;
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    bool forceNextPos = false;
    engine::Vector3 forcePos{};
    engine::Vector3 mouseOrigin{};
    engine::Vector2 dragSpeed{};
    bool hasContainer = false;
};

}  // namespace RUzevivur
