#pragma once
// MainHome: the home's scene. The hero's house grows part by part: with the upgrade menu open,
// each part whose required parts stand shows a build button; a click pays the menu's price (the
// same for every part, rising with the parts built) and builds it. The back button closes the
// menu first, then leads to the town.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Service.h"
#include "scenes/MainBase.h"

namespace RUzevivur {
class ParalaxManager;
namespace UI {
class ZBButton;
}
}  // namespace RUzevivur

namespace Home {

class HomePart;
class HomeState;
class HomeTopMenu;

class MainHome : public MainBase {
    ENGINE_TYPE(MainHome, MainBase)
public:
    engine::Ref<engine::SceneObject> ui;
    engine::Ref<RUzevivur::UI::ZBButton> buttonBack;
    engine::Ref<HomeTopMenu> topMenu;
    engine::Ref<RUzevivur::ParalaxManager> paralax;

    static void Reflect(engine::TypeBuilder<MainHome>& t);

    void Init(HomeState& state);

    /// Refreshes every part: built from the state, buildable while the menu is open and its
    /// required parts stand.
    void UpdateHome();
    const std::vector<engine::Ref<HomePart>>& HomeParts() const { return homeParts_; }
    /// The part named after `id`, or nullptr.
    HomePart* Part(const std::string& id) const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void onClickBack(RUzevivur::UI::ZBButton*);
    void onTryBuy(HomePart* part);

    engine::ServiceRef<HomeState> state_;
    std::vector<engine::Ref<HomePart>> homeParts_;
};

}  // namespace Home
