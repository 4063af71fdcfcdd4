/*
 * Builds columns of text from the economy and fighter tables and writes them into the bound text
 * fields. Update rebuilds the columns each frame from the money settings in use, so a changed
 * setting shows at the next frame. The settings come through Init; without them Update makes its
 * own object from the template, and OnDestroy removes it. Rows are matched by line breaks alone,
 * so a title column and its value columns must be filled by the same loop to stay aligned.
 */
#include "app/Balancing.h"

#include <initializer_list>

#include "engine/core/Enum.h"
#include "engine/core/Reflect.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/di/Injection.h"
#include "engine/loc/Localization.h"
#include "ids/HomePartsId.h"
#include "ids/SetId.h"
#include "state/MercData.h"
#include "state/MoneyHelper.h"
#include "state/MoneySettings.h"
#include "state/NpcFighterDataStru.h"
#include "state/NpcHelper.h"
#include "state/StatsHelper.h"

ENGINE_REGISTER(Balancing)
ENGINE_INJECT(Balancing)

void Balancing::Reflect(engine::TypeBuilder<Balancing>& t) {
    t.Field("meleeTitle", &Balancing::meleeTitle)
        .Field("meleeCost", &Balancing::meleeCost)
        .Field("stageNum", &Balancing::stageNum)
        .Field("stageGain", &Balancing::stageGain)
        .Field("mercTitle", &Balancing::mercTitle)
        .Field("mercCost", &Balancing::mercCost)
        .Field("merc2Title", &Balancing::merc2Title)
        .Field("merc2Cost", &Balancing::merc2Cost)
        .Field("statsTitle", &Balancing::statsTitle)
        .Field("statsValue1", &Balancing::statsValue1)
        .Field("statsValue2", &Balancing::statsValue2)
        .Field("mercPattern", &Balancing::mercPattern)
        .Field("mercValue", &Balancing::mercValue)
        .Field("homeTitle", &Balancing::homeTitle)
        .Field("homeCost", &Balancing::homeCost);
}

// An empty reference is accepted; Update then makes the settings itself.
void Balancing::Init(engine::Ref<resources::MoneySettings> money) {
    money_ = money;
}

void Balancing::OnDestroy() {
    // Only the object made here is destroyed, never injected settings. Get gives null when none
    // was made.
    if (engine::SceneObject* o = ownSettings_.Get()) engine::World::Current().Destroy(o);
}

namespace {
std::string tier(float copper) {
    return resources::MoneyHelper::GetRelative(copper).ToString();
}
}  // namespace

void Balancing::Update() {
    resources::MoneySettings* money = money_.Get();
    // Testing ownSettings_ as well keeps a template without the component from being instantiated
    // again each frame. If Instantiate itself fails, both stay empty and the next frame tries
    // again.
    if (!money && !ownSettings_) {
        if (engine::SceneObject* o = engine::Instantiate(resources::MoneySettings::TemplatePath)) {
            ownSettings_ = o;
            money_ = o->GetComponent<resources::MoneySettings>();
            money = money_.Get();
        }
    }
    if (!money) return;

    std::string melee, meleePrice, home, homePrice, stage, gain, hire, hirePrice, hire2Price, level, damage,
        health, relation, relationLevel;
    const int nbSets = static_cast<int>(engine::EnumValues<::SetId>().size());
    // Starts at 1, so the set with value 0 gets no row, although nbSets counts it: five sets give
    // rows 1 to 4. The cast from step to SetId needs values that run from 0 without gaps.
    for (int step = 1; step < nbSets; ++step) {
        melee += std::string(engine::Str(static_cast<::SetId>(step))) + "\n";
        meleePrice +=
            tier(money->EquipmentMelee().Get(static_cast<float>(step), static_cast<float>(nbSets), 1)) + "\n";
    }
    const int nbParts = static_cast<int>(engine::EnumValues<Home::PartsId>().size());
    for (int step = 0; step < nbParts; ++step) {
        home += "Step " + std::to_string(step) + "\n";
        homePrice +=
            tier(money->HomeUpgrade().Get(static_cast<float>(step), static_cast<float>(nbParts), 1)) + "\n";
    }
    // Every second stage from 0 to 84 makes 43 rows; the 86 passed to Get lies one step beyond the
    // last row.
    for (int n = 0; n <= 84; n += 2) {
        stage += std::to_string(n) + "\n";
        gain += tier(money->BattleWon().Get(static_cast<float>(n), 86, 1)) + "\n";
    }
    for (int k = 0; k < 20; ++k) {
        hire += "Hire count " + std::to_string(k) + "\n";
        // The two price columns differ only in the coefficient, so they share the hire titles
        // below.
        hirePrice += tier(money->hireMerc.Get(static_cast<float>(k), 20, money->mercCoef.min)) + "\n";
        hire2Price += tier(money->hireMerc.Get(static_cast<float>(k), 20, money->mercCoef.max)) + "\n";
    }
    // One fixed fighter serves all rows, so the differences between them come from the level
    // alone. The levels go singly from 0 to 9, then from 100 to 400 in steps of 50.
    const Combat::NpcFighterDataStru record(::Race::Vize, 1, 1, ::SfxAtk::Arrow);
    for (int l : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 100, 150, 200, 250, 300, 350, 400}) {
        level += "Level " + std::to_string(l) + "\n";
        damage += StatsHelper::FormatDmg(NpcHelper::Power(record, l)) + " Dmg\n";
        health += StatsHelper::FormatDmg(NpcHelper::Health(record, l)) + " HP\n";
    }
    const std::string relationWord = engine::Localization::Get("Town/Tavern/MercRelation");
    for (int n = 0; n <= 10; ++n) {
        const int r = Merc::MercData::RelationLevel(n);
        relation += "Level " + std::to_string(n) + " " + relationWord + " " + std::to_string(r) + "\n";
        relationLevel += std::to_string(r) + "\n";
    }

    // A text field left unset is skipped, so a screen may show just some of the columns.
    auto set = [](const engine::Ref<engine::Text>& t, const std::string& s) {
        if (engine::Text* text = t.Get()) text->SetText(s);
    };
    set(meleeTitle, melee);
    set(meleeCost, meleePrice);
    set(homeTitle, home);
    set(homeCost, homePrice);
    set(stageNum, stage);
    set(stageGain, gain);
    set(mercTitle, hire);
    set(mercCost, hirePrice);
    set(merc2Title, hire);
    set(merc2Cost, hire2Price);
    set(statsTitle, level);
    set(statsValue1, damage);
    set(statsValue2, health);
    set(mercPattern, relation);
    set(mercValue, relationLevel);
}
