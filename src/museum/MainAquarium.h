#pragma once
// MainAquarium: the museum's aquarium. Every fish landed into an aquarium place swims in the tank,
// one figure per place filled (never more than the catch's places); the visitor may pick a fish
// up and throw it. AquariumUI is the room's panel: one card per catch and the fish book.

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Service.h"
#include "ids/CatchId.h"
#include "scenes/MainRoom.h"
#include "ui/ZBUIElement.h"

namespace RUzevivur {
class ZBBlur;
}
namespace RUzevivur::UI {
class ZBButton;
}

namespace Museum {

class BookOpenFish;
class FishAIData;
class FishDisplayer;

class MainAquarium : public Town::MainRoom {
    ENGINE_TYPE(MainAquarium, Town::MainRoom)
public:
    std::string fishDisplayer = "Museum/FishDisplayer";

    static void Reflect(engine::TypeBuilder<MainAquarium>& t);
    void Init(FishAIData& fishAIData);

    /// How many figures of a catch swim: its caught count, at most its places.
    static int FishCount(Fishing::CatchId id);
    const std::vector<engine::Ref<FishDisplayer>>& Fish() const { return fish_; }

protected:
    void Start() override;
    void Update() override;

private:
    FishDisplayer* fishUnder(engine::Vector2 point) const;

    engine::ServiceRef<FishAIData> fishAIData_;
    std::vector<engine::Ref<FishDisplayer>> fish_;
    engine::Ref<FishDisplayer> held_;
};

class AquariumUI : public RUzevivur::UI::ZBUIElement {
    ENGINE_TYPE(AquariumUI, RUzevivur::UI::ZBUIElement)
public:
    engine::Ref<BookOpenFish> book;
    engine::Ref<RUzevivur::ZBBlur> blur;
    engine::Ref<RUzevivur::UI::ZBButton> buttonOpenBook;

    static void Reflect(engine::TypeBuilder<AquariumUI>& t);

    void open(RUzevivur::UI::ZBButton* button);
    void close(RUzevivur::UI::ZBButton* button);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void fillCards();
    void updateButtonPosition();

    float buttonOriginY_ = 0;
    bool subscribed_ = false;
};

}  // namespace Museum
