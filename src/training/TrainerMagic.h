#pragma once
// TrainerMagic: a magic trainer that can stand in the play field as a moving target. It blinks
// from place to place; only a ball that catches it just after a blink hurts it, and after the
// given number of such hits it falls and fades away.

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "training/HeroTraining.h"

namespace engine {
class CapsuleCollider2D;
}

namespace Training {

class TrainerMagic : public Trainer {
    ENGINE_TYPE(TrainerMagic, Trainer)
public:
    static constexpr const char* Tag = "TrainerMagic";

    void Spawn(int hp);
    void GetHit();
    void Miss() {}
    int Hp() const { return hp; }
    engine::CapsuleCollider2D* Coll() const { return coll.Get(); }

    engine::Event<> OnGetScored;

protected:
    void Start() override;

private:
    void dodge();
    void despawn();
    int hp = 0;
    bool beaten_ = false;
    engine::Ref<engine::CapsuleCollider2D> coll;
};

}  // namespace Training
