#pragma once
// MoneyView: the purse counter of the heads-up display, one for the run ("Resources/MoneyView").
// It shows the purse in its currency tier in the scenes where money matters and hides elsewhere,
// and answers each change of the purse with a short animation of its "group".

#include <vector>

#include "ids/ScenesId.h"
#include "state/Money.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "library/WorldSingle.h"
#include "ui/ZBUIElement.h"

namespace resources {

class MoneyView : public RUzevivur::UI::ZBUIElement {
    ENGINE_TYPE(MoneyView, RUzevivur::UI::ZBUIElement)
public:
    static constexpr const char* TemplatePath = "Resources/MoneyView";

    std::vector<ScenesId> showInScenes{
        ScenesId::Blacksmith, ScenesId::Combat, ScenesId::Fishing, ScenesId::Home,     ScenesId::Market,
        ScenesId::Museum,     ScenesId::Tavern, ScenesId::Town,    ScenesId::Training, ScenesId::Map};

    static void Reflect(engine::TypeBuilder<MoneyView>& t);

    /// Injection: the purse. The view becomes the Instance and starts hidden.
    void Init(Money& money);

    static MoneyView* Instance();
    RUzevivur::UI::ZBUIElement* Group() const { return group_.Get(); }
    /// Whether the view shows in a scene of that name (a name that is no scene id: no).
    bool ShowsIn(const std::string& sceneName) const;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void refresh();
    void onIncreased();
    void onDecreased();
    void onDenied();
    void onSceneLoaded(const std::string& name);
    void ApplyScene(const std::string& name);

    engine::ServiceRef<Money> money_;
    engine::Ref<RUzevivur::UI::ZBUIElement> group_;
    engine::EventToken changed_, increased_, decreased_, denied_, sceneLoaded_;
    bool subscribed_ = false;
};

}  // namespace resources
