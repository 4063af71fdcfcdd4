#pragma once
// MainGallery: the museum's gallery of enemies. Every kind of the gallery list but the
// mercenaries has its pedestal, in list order, on two rows; a kind killed at least once stands
// on it as its figure, the others leave a dark empty plinth.

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "ids/NpcId.h"
#include "scenes/MainRoom.h"

namespace Museum {

class EnemyView;
class RoomScroll;

class MainGallery : public Town::MainRoom {
    ENGINE_TYPE(MainGallery, Town::MainRoom)
public:
    float intervalX = 220;
    float intervalY = -380;
    float beamInterval = 320;
    std::string enemyView = "UI/Museum/EnemyView";
    /// The plinth drawn under every pedestal, killed or not.
    std::string pedestalView = "UI/Museum/Pedestal";
    engine::Ref<engine::SceneObject> container;
    engine::Ref<RoomScroll> scroll;

    struct Pedestal {
        NpcId id = NpcId::None;
        engine::Vector2 position;
    };

    static void Reflect(engine::TypeBuilder<MainGallery>& t);

    /// The pedestals of the gallery list, in order, with their places.
    static std::vector<Pedestal> Layout(float intervalX, float intervalY, float beamInterval);
    /// The figures standing now.
    const std::vector<engine::Ref<EnemyView>>& Figures() const { return figures_; }

protected:
    void Start() override;
    void Update() override;

private:
    void build();

    std::vector<engine::Ref<EnemyView>> figures_;
};

}  // namespace Museum
