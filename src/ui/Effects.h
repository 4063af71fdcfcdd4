#pragma once
// Effects: the effect set of one button. The designers pick, by name, the tween played on press,
// release, enter and exit and the material flash played on press and enter; the set turns them
// into real-time tweens of its transform's local scale and position and of its material's
// "_FlashAmount", under ids of its own ("TweenTransfrom" and "TweenFlash" followed by its id).

#include <memory>
#include <string>

#include "engine/core/FieldTraitsFwd.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "library/ZBDisplay.h"
#include "ui/EffectData.h"

namespace RUzevivur::UI {

/// Where an effect set's material lives: the button's image or its sprite renderer (or none).
/// Held weakly, so a flash never writes into a graphic that is gone.
struct EffectsMaterial {
    engine::Ref<engine::Image> image;
    engine::Ref<engine::SpriteRenderer> renderer;

    /// The material now, or nullptr.
    engine::Material* Get() const;
    /// The component that owns the material (tweens of it die with that component).
    const engine::Object* Owner() const;
};

class Effects {
public:
    EffectData::FlashType flashDown = EffectData::FlashType::None;
    EffectData::FlashType flashEnter = EffectData::FlashType::None;
    EffectData::TweenType tweenDown = EffectData::TweenType::None;
    EffectData::TweenType tweenUp = EffectData::TweenType::None;
    EffectData::TweenType tweenEnter = EffectData::TweenType::None;
    EffectData::TweenType tweenExit = EffectData::TweenType::None;

    static void Reflect(engine::StructFields<Effects>& f);

    /// How many effect sets took an id so far in this run (never reset).
    static int Nb() { return nb; }
    const std::string& Id() const { return id; }
    /// Made with the id, once: a button hovered over and over asks for them at every pass.
    const std::string& TweenFlashId() const { return flashId; }
    const std::string& TweenTransformId() const { return transformId; }

    /// Binds the set to the transform it moves, the handle whose origins it uses and the material
    /// it flashes. With `init`, takes the next id ("effects" followed by the count). The set shares
    /// the handle, so a handle replaced by its owner later cannot leave it dangling.
    void Set(engine::Transform& trans, std::shared_ptr<ZBDisplay> display, EffectsMaterial material,
             bool init = false);
    /// The same with a handle that the caller keeps alive for as long as the set (a component's
    /// own handle, when the set is a member of that component).
    void Set(engine::Transform& trans, ZBDisplay& display, EffectsMaterial material, bool init = false);

    /// The press tween, then the press flash.
    void ApplyDown();
    /// The release tween.
    void ApplyUp();
    /// The enter tween, then the enter flash.
    void ApplyEnter();
    /// The exit tween.
    void ApplyExit();

private:
    void PlayTween(EffectData::TweenType type);
    void PlayFlash(EffectData::FlashType type);

    static inline int nb = 0;
    std::string id;
    std::string flashId = "TweenFlash";
    std::string transformId = "TweenTransfrom";
    std::shared_ptr<ZBDisplay> display;
    engine::Ref<engine::SceneObject> trans;
    EffectsMaterial material;
};

}  // namespace RUzevivur::UI
