#pragma once
// MissionUI: the missions panel of the training screen: the mission's number and description, its
// progress bar, or the rank lock text when the stat's rank allows no more mission medals. It plays
// the completion animation (the next mission's texts come in 1.95 s after it starts) and the
// failure pulse and shake.

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/ShortId.h"
#include "ids/MissionType.h"
#include "library/TextFormat.h"
#include "ui/ZBUIElement.h"

namespace engine {
class Text;
}
namespace RUzevivur::UI {
class Bar;
}

namespace Training {

class MissionUI : public RUzevivur::UI::ZBUIElement {
    ENGINE_TYPE(MissionUI, RUzevivur::UI::ZBUIElement)
public:
    /// The animations' tween id (followed by the panel's instance number).
    static constexpr const char* TweenId = "MissionUI";
    /// From the completion's start to its callback.
    static constexpr float CompleteCallbackTime = 1.95f;

    engine::Ref<RUzevivur::UI::Bar> missionBar;
    engine::Ref<engine::Text> missionNum;
    engine::Ref<engine::Text> missionType;
    engine::Ref<engine::Text> missionLock;
    static void Reflect(engine::TypeBuilder<MissionUI>& t);

    void StartMission(bool running, int rank, int num, MissionType type, int goal);
    void UpdateView(int curr, int goal);
    /// Plays the completion; OnCompleteShown is raised when the next mission's texts come in.
    void Complete();
    /// Room for the description's text, made while the panel wakes: the next mission's longer
    /// description does not grow it in play.
    static constexpr size_t DescriptionRoom = 63;
    void Fail();
    void DebugLog(const std::string&) {}

    /// The description of a running mission ("Reach combo x25", "Collect 10 stars"), in a buffer
    /// kept between calls (valid until the next one).
    static const std::string& Description(MissionType type, int goal);

    /// CompleteCallbackTime after a completion starts (its listeners start the next mission).
    engine::Event<> OnCompleteShown;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::ShortId tweenId() const { return {TweenId, InstanceId()}; }
    engine::ShortId failTweenId() const { return {"MissionUIFail", InstanceId()}; }

    RUzevivur::KeptText label_;  // the mission's number, or the rank's line once all are done
};

}  // namespace Training
