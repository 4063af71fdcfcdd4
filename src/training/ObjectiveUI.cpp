/*
 * Writes the combo objectives and announces medal grades as they are won. Init takes the grades
 * held at the run's start as a baseline, and CheckCombos and CheckMission compare against it
 * through announce, which raises it. Init must therefore run before the checks, or grades from
 * earlier runs would be announced again.
 */
#include "training/ObjectiveUI.h"

#include <charconv>

#include "engine/core/Reflect.h"
#include "engine/ui/Text.h"
#include "library/ProjectService.h"
#include "library/TextFormat.h"
#include "services/KartridgeAPI.h"
#include "state/MedalHelper.h"
#include "state/MissionState.h"
#include "state/TrainingMedalData.h"
#include "state/Tutorial.h"
#include "training/MainTraining.h"
#include "ui/MuseumNotif.h"

ENGINE_REGISTER(Training::ObjectiveUI)

namespace Training {

void ObjectiveUI::Reflect(engine::TypeBuilder<ObjectiveUI>& t) {
    t.Field("objective", &ObjectiveUI::objective)
        .Field("objectiveStar", &ObjectiveUI::objectiveStar)
        .Field("objectiveMission", &ObjectiveUI::objectiveMission);
}

namespace {
int missionGrade(MainStats stat) {
    MissionState* s = RUzevivur::ProjectService<MissionState>();
    // The grade follows from the saved mission number; without a state or a stat it is worked out
    // from 0.
    return TrainingMedalData::GetMedalMissionGrade(s && stat != MainStats::None ? s->GetNum(stat) : 0);
}
}  // namespace

std::string ObjectiveUI::ObjectiveText(int nextRequirement, bool available, int best) {
    std::string out;
    WriteObjectiveText(out, nextRequirement, available, best);
    return out;
}

void ObjectiveUI::WriteObjectiveText(std::string& out, int nextRequirement, bool available, int best) {
    // Clearing comes before the tutorial test, so the tutorial blanks a text left from before.
    out.clear();
    if (Tutorial::Running()) return;
    // A requirement of 0 means there is no further medal. With a best of 132, (0, best) writes the
    // best label and 132; (50, available) writes the next-medal label and 50; (50, not available)
    // writes the completed label with no number.
    const bool counted = nextRequirement == 0 || available;
    out += Loc::Text(nextRequirement == 0 ? "Training/Objective/Best"
                     : available          ? "Training/Objective/NextMedal"
                                          : "Training/Objective/Completed");
    if (!counted) return;
    // Sixteen characters hold a 32-bit int with its sign, and to_chars writes no terminator, hence
    // the append up to its end pointer.
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, nextRequirement == 0 ? best : nextRequirement).ptr;
    out += ' ';
    out.append(digits, end);
}

void ObjectiveUI::Init() {
    const MainStats stat = MainTraining::Current();
    if (stat == MainStats::None) return;
    medalGradeInitCombo = TrainingMedalData::GetMedalComboGrade(TrainingMedalData::Key(stat, MedalId::Combo), -1);
    medalGradeInitComboStar = TrainingMedalData::GetMedalComboGrade(TrainingMedalData::Key(stat, MedalId::ComboStar), -1);
    medalGradeInitMission = missionGrade(stat);
    // Called after the baselines are set, so it fills in the texts without announcing grades
    // already held.
    CheckCombos();
}

void ObjectiveUI::CheckCombos() {
    const MainStats stat = MainTraining::Current();
    if (stat == MainStats::None) return;
    const std::pair<MedalId, engine::Text*> rows[] = {{MedalId::Combo, objective.Get()},
                                                       {MedalId::ComboStar, objectiveStar.Get()}};
    for (auto [id, text] : rows) {
        const std::string& key = TrainingMedalData::Key(stat, id);
        // A row without a text is skipped, while its medal is still announced below.
        if (!text) continue;
        WriteObjectiveText(text_, TrainingMedalData::GetNextRequirementCombos(key), MedalHelper::Available(id, stat),
                           TrainingMedalData::StoredBest(key));
        text->SetText(text_);
    }
    announce(MedalId::Combo, TrainingMedalData::GetMedalComboGrade(TrainingMedalData::Key(stat, MedalId::Combo), -1),
             medalGradeInitCombo);
    announce(MedalId::ComboStar,
             TrainingMedalData::GetMedalComboGrade(TrainingMedalData::Key(stat, MedalId::ComboStar), -1),
             medalGradeInitComboStar);
}

void ObjectiveUI::CheckMission() {
    const MainStats stat = MainTraining::Current();
    if (stat == MainStats::None) return;
    // MissionManager::Start(false) calls this once Send has saved the raised mission number, so
    // the grade includes the mission just completed.
    announce(MedalId::Mission, missionGrade(stat), medalGradeInitMission);
}

void ObjectiveUI::announce(MedalId id, int grade, int& announced) {
    if (grade <= announced) return;
    // The caller's baseline is raised through the reference, so the same grade stays silent next
    // time. A jump from 1 to 3 gives one notification, for 3.
    announced = grade;
    if (MuseumNotif* notif = MuseumNotif::Instance()) notif->Pop(id, grade);
    if (KartridgeAPI* kartridge = KartridgeAPI::Instance()) kartridge->SubmitMedal();
}

}  // namespace Training
