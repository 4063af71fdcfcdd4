/*
 * Keeps one experience counter in step with whichever pet is equipped. Data flows both ways: a
 * change of the pet state reloads the counter, and a kill raises the counter and is then written
 * back.
 */
#include "state/XpPet.h"

#include "state/XPSettings.h"
#include "state/PetState.h"

namespace resources {

void XpPet::Init(engine::Ref<XPSettings> xpSettings, XpCoef& xpCoef, Pet::PetState& petState) {
    xpSettings_ = xpSettings;
    xpCoef_ = &xpCoef;
    if (xpSettings) SetEvolution(LevelMax, XpNeededBase, XpNeededMax, xpSettings->XpNeededCurve());
    // The token belongs to the old state, so it is handed back before petState_ changes.
    if (Pet::PetState* old = petState_.Get()) old->Change.Remove(changeToken_);
    petState_ = &petState;
    changeToken_ = petState.Change.Add(this, [this] { UpdateXp(); });
}

float XpPet::increaseCoef() const {
    return xpCoef_ ? xpCoef_->GlobalCoef() : 1;
}

void XpPet::UpdateXp() {
    if (!petState_ || petState_->Equipped() == NpcId::None) return;
    if (const auto* record = petState_->State().Find(engine::Str(petState_->Equipped())))
        SetValue(record->totalXp);
}

void XpPet::Increase(int enemyLevel, int totalNbWave) {
    if (!petState_ || !xpSettings_ || petState_->Equipped() == NpcId::None) return;
    float gain =
        xpSettings_->EnemyKilled().Get(static_cast<float>(enemyLevel), static_cast<float>(totalNbWave));
    // An equal level counts as high: at pet level 5, a gain of 10 becomes 2 against enemy level 5
    // and 120 against level 6, before increaseCoef.
    gain *= enemyLevel > Level() ? XPSettings::PetLowBonusCoef : XPSettings::PetHighMalusCoef;
    Increase(gain);
    petState_->SetTotalXp(petState_->Equipped(), Value());
}

}  // namespace resources
