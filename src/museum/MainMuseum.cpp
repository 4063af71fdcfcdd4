#include "museum/MainMuseum.h"

#include "engine/tween/Tweens.h"
#include "library/ZBAnimation.h"
#include "presentation/Music.h"
#include "scenes/NpcTown.h"
#include "services/SteamAPI.h"

ENGINE_REGISTER(Museum::MainMuseum)

namespace Museum {

void MainMuseum::Start() {
    MainRoom::Start();
    // While the boot chain runs the scene is left at once: the greeting waits for its return.
    if (bootedFrom() != ScenesId::None) return;
    Music::FadeInside(MusicVolumeInside);
    SteamAPI::SubmitChildren();
    // The greeting waits for the characters' own start, which sets them idling.
    engine::Tweens::DelayedCall(this, 0, [self = engine::Ref<MainMuseum>(this)] {
        if (!self) return;
        Town::NpcTown* historian = self->npc();
        RUzevivur::ZBAnimation* anim = historian ? historian->Anim() : nullptr;
        if (!anim || !anim->HasAnim(Greet)) return;
        engine::Ref<Town::NpcTown> who(historian);
        anim->Play(Greet, false, [who] {
            if (Town::NpcTown* n = who.Get()) n->Idle();
        });
    });
}

}  // namespace Museum
