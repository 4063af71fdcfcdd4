/*
 * Draws the extra levels offered for watching an ad, shows them, and hands that same number to the
 * registered callback once the ad pays.
 */
#include "services/AdsTraning.h"

#include "engine/core/NumberFormat.h"
#include "engine/core/Random.h"
#include "engine/core/Reflect.h"
#include "services/AdsManager.h"

ENGINE_REGISTER(AdsTraning)

void AdsTraning::Reflect(engine::TypeBuilder<AdsTraning>& t) { t.Field("_txtReward", &AdsTraning::_txtReward); }

void AdsTraning::SetMaxScore(float score) {
    // For a score of 100 the draw lies between 10 and 20; a draw of 12.5 becomes 12.
    _reward = static_cast<int>(engine::format::RoundHalfEven(engine::Random::Range(score / 10, score / 5)));
    if (engine::Text* t = _txtReward.Get()) t->SetText("+" + std::to_string(_reward) + " lv");
}

void AdsTraning::OnClickShowAds() {
    AdsManager* ads = AdsManager::Instance();
    if (!ads) return;
    engine::Ref<AdsTraning> self(this);
    ads->ShowAds([self] {
        AdsTraning* offer = self.Get();  // the training scene may be gone by the time the ad pays
        if (offer && offer->_callback) offer->_callback(offer->_reward);
    });
}
