#pragma once
// HeroMelee: the hero of the melee drill. The three attack commands (Right, Left, Up, from the
// keys or the pad) become sword swings: the two side swings alternate, a side command while
// facing away turns the hero with a third swing, Up alternates two overhead swings. A command
// pressed while the swing can't be cut waits (only the latest is kept); a hit reaction swallows
// commands. The direction of the last swing is what the drill compares with what comes.

#include <array>
#include <functional>
#include <string>

#include "ids/Direction.h"
#include "library/WorldSingle.h"
#include "training/HeroTraining.h"

namespace Hero {

class HeroMelee : public HeroTraining {
    ENGINE_TYPE(HeroMelee, HeroTraining)
public:
    static constexpr float HeroHittingDurationRatio = 0.25f;
    static constexpr const char* SkeletonPath = "Animation/Character/Vize/Vize_SkeletonData";
    static constexpr std::array<const char*, 3> attackKeys{"Right", "Left", "Up"};

    /// The pad's held command when there is one, else the first attack key that went down this
    /// frame, else "".
    std::string GetKey() const;
    /// Plays the follow-through of the current swing ("trainAttackParry" + its number).
    void Parry();

    Combat::Direction HitDirection = Combat::Direction::None;
    /// The current animation is a swing in its first quarter.
    bool Hitting() const;
    const std::string& KeyBuffered() const { return keyBuffered; }

    void setSkin() override;
    void setSkinBackToNormal() override;
    void GetHit(bool withRotation, bool readAnimation) override { HeroTraining::GetHit(withRotation, readAnimation); }

    /// Runs one command as the per-frame step would (tests and the pad).
    void handleAttack(const std::string& key);

protected:
    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    void handleAttackX(const std::string& key, const char* input, bool flip, Combat::Direction direction,
                       const std::string& soundId);
    void handleAttackY(const std::string& key);

    std::string keyBuffered;
};

}  // namespace Hero

/// The training screen's touch pads: three attack buttons for the melee drill and a four-way
/// dodge pad for the agility drill.
class UIMeleeCtrl : public engine::Component {
    ENGINE_TYPE(UIMeleeCtrl, engine::Component)
public:
    engine::Ref<engine::SceneObject> _uiContainer;
    engine::Ref<engine::SceneObject> _uiDoge;
    static void Reflect(engine::TypeBuilder<UIMeleeCtrl>& t);

    /// The pad, while the screen has one.
    static UIMeleeCtrl* Instance();
    const std::string& State() const { return state_; }

    void OnDownKey(const std::string& key) { state_ = key; }
    void OnUpKey() { state_.clear(); }
    void OnActiveCtrl(bool active);
    void OnActiveDoge();
    void SetEvent(std::function<void()> left, std::function<void()> right, std::function<void()> up,
                  std::function<void()> down);
    void OnDogeUp() { run(actUp_); }
    void OnDogeDown() { run(actDown_); }
    void OnDogeLeft() { run(actLeft_); }
    void OnDogeRight() { run(actRight_); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static void run(const std::function<void()>& f) {
        if (f) f();
    }
    std::function<void()> actLeft_, actRight_, actUp_, actDown_;
    std::string state_;
};
