#pragma once
// TrainingCampView: the picture of the training camp behind the lobby, 35 parts named after their
// PartsId; camp level n shows parts 0 to n - 1 built. TrainingPart: one part; a cleanable part
// shows its dirty picture until built, then its clean one (the child "SpriteCleaned").

#include <map>

#include "engine/core/Ref.h"
#include "engine/core/Service.h"
#include "library/ZBBehaviour.h"
#include "ids/TrainingPartsId.h"

namespace engine {
class SpriteRenderer;
class ParticleSystem;
}  // namespace engine

namespace Training {

class TrainingState;

class TrainingPart : public RUzevivur::ZBBehaviour {
    ENGINE_TYPE(TrainingPart, RUzevivur::ZBBehaviour)
public:
    bool cleanable = false;
    engine::Ref<engine::ParticleSystem> particle;
    static void Reflect(engine::TypeBuilder<TrainingPart>& t);

    void UpdateView(bool built);
    void Build();

    engine::SpriteRenderer* SpriteNormal() const { return spriteNormal_.Get(); }
    engine::SpriteRenderer* SpriteCleaned() const { return spriteCleaned_.Get(); }
    engine::SpriteRenderer* SpriteFinal() const;

protected:
    void Awake() override;

private:
    void buildPop();

    engine::Ref<engine::SpriteRenderer> spriteNormal_;
    engine::Ref<engine::SpriteRenderer> spriteCleaned_;
};

class TrainingCampView : public RUzevivur::ZBBehaviour {
    ENGINE_TYPE(TrainingCampView, RUzevivur::ZBBehaviour)
public:
    void Init(TrainingState& state);
    /// Builds the part that the last purchase paid for (PartsId CampLevel - 1).
    void BuildNext();
    TrainingPart* Part(PartsId id) const;
    /// Every part shows whether the camp level has built it.
    void UpdateViews();
    size_t NbParts() const { return parts_.size(); }

protected:
    void Awake() override;
    void Start() override;

private:
    engine::ServiceRef<TrainingState> state;
    std::map<PartsId, engine::Ref<TrainingPart>> parts_;
};

}  // namespace Training
