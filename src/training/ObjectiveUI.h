#pragma once
// ObjectiveUI: the objectives of the drill that runs: the next combo and star-combo medal to
// reach (or the best, once every medal is won), and the medal grades announced in this run.

#include <string>

#include "engine/core/Ref.h"
#include "ids/MainStats.h"
#include "ids/MedalId.h"
#include "library/ZBBehaviour.h"

namespace engine {
class Text;
}

namespace Training {

class ObjectiveUI : public RUzevivur::ZBBehaviour {
    ENGINE_TYPE(ObjectiveUI, RUzevivur::ZBBehaviour)
public:
    engine::Ref<engine::Text> objective;
    engine::Ref<engine::Text> objectiveStar;
    /// Declared for the panel's layout; nothing writes it.
    engine::Ref<engine::Text> objectiveMission;
    static void Reflect(engine::TypeBuilder<ObjectiveUI>& t);

    /// At a run's start: the grades held now, then the texts.
    void Init();
    /// At every combo update.
    void CheckCombos();
    /// When a mission is completed and the next one starts.
    void CheckMission();

    /// The objective text of a medal: empty in the tutorial, the best once every medal is won,
    /// the next threshold when it is within reach, else "completed".
    static std::string ObjectiveText(int nextRequirement, bool available, int best);
    /// The same written into `out`, in the room it has.
    static void WriteObjectiveText(std::string& out, int nextRequirement, bool available, int best);

    int medalGradeInitCombo = 0;
    int medalGradeInitComboStar = 0;
    int medalGradeInitMission = 0;

private:
    /// A grade above the one last announced is announced.
    void announce(MedalId id, int grade, int& announced);

    std::string text_;  // the objective being written, kept for its room: it changes at every best
};

}  // namespace Training
