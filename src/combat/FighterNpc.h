#pragma once
// FighterNpc: every fighter other than the hero. It takes its race, health and power tiers,
// resistances and attack pattern from its NPC kind's shared record and plays the pattern one
// action per turn. FighterEnemy (the enemies of a wave), FighterMerc (the hired mercenary) and
// FighterPet (the equipped pet) derive from it.

#include <memory>

#include "combat/Fighter.h"
#include "ids/NpcId.h"

namespace Map {
class StageData;
}

namespace Combat {

class NpcFighterDataStru;

class FighterNpc : public Fighter {
    ENGINE_TYPE(FighterNpc, Fighter)
public:
    /// Injection: the stage table (wave counts) and the figure this fighter plays (its skeleton is
    /// loaded at the set-up).
    void Init(std::shared_ptr<Map::StageData> stageData, engine::Ref<RUzevivur::ZBAnimation> anim);

    const Combat::Resistance* Resistance() const override;
    void Deactivate() override;
    void Disappear() override;
    void SetFighter(engine::Vector3 pos) override;
    void Spawn() override;
    virtual float HealthPoint() const;
    virtual float Power() const;

    const NpcFighterDataStru* Data() const { return data_; }
    void SetData(const NpcFighterDataStru* data) { data_ = data; }
    NpcId Id() const { return id_; }
    void SetId(NpcId id) { id_ = id; }
    int PatternStep() const { return patternStep; }

protected:
    TurnInfo executeTurn() override;
    std::string AnimSuffix() const override;
    /// The set-up every NPC kind shares once its record and level are known.
    void setCommongFighterNPC(NpcId id);
    void setAnimMixAndCut();

    int patternStep = 0;
    std::shared_ptr<Map::StageData> stageData_;
    const NpcFighterDataStru* data_ = nullptr;  // a row of the whole-run NPC table
    NpcId id_ = NpcId::None;
};

}  // namespace Combat
