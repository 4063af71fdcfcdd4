#pragma once
// TrainingSettings ("Training/TrainingSettings"): the tuning of combo and progress: how much a
// hit adds to the combo and to the bar, how the combo speeds the bar up to a limit, and each
// discipline's own coefficient.

#include "ids/MainStats.h"
#include "library/ZBBehaviour.h"

class TrainingSettings : public RUzevivur::ZBBehaviour {
    ENGINE_TYPE(TrainingSettings, RUzevivur::ZBBehaviour)
public:
    static constexpr const char* TemplatePath = "Training/TrainingSettings";

    int comboIncBase = 1;
    int comboIncStar = 1;
    int comboLimit = 0;
    float comboProgressCoef = 0;
    float progressIncBase = 0;
    float progressIncStar = 0;
    float progressGlobalCoef = 1;
    float progressMelee = 0;
    float progressRange = 0;
    float progressDefense = 0;
    float progressAgility = 0;
    float progressMagic = 0;

    int ComboIncBase() const { return comboIncBase; }
    int ComboIncStar() const { return comboIncStar; }
    int ComboLimit() const { return comboLimit; }
    float ComboProgressCoef() const { return comboProgressCoef; }
    float ProgressIncBase() const { return progressIncBase; }
    float ProgressIncStar() const { return progressIncStar; }
    /// The stat's own coefficient times the global one; 0 for None.
    float getSpecificProgressCoef(MainStats stat) const;

    static void Reflect(engine::TypeBuilder<TrainingSettings>& t);
};
