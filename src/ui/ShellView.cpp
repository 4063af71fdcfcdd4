/*
 * Draws a shell as a sprite chosen by rank and type, in two uses that share setShell. The
 * UpdateView methods set the resting look from an EndlessState, either the stored one or one
 * passed in; the Pop methods add scale, sound and particles. PopRankUp refreshes the badge itself,
 * while PopProgress only turns the image white and keeps its sprite.
 */
#include "ui/ShellView.h"

#include <algorithm>

#include "engine/core/Reflect.h"
#include "engine/tween/Tweens.h"
#include "presentation/Icons.h"
#include "presentation/Sfx.h"
#include "state/EndlessData.h"
#include "state/EndlessState.h"

ENGINE_REGISTER(ShellView)

void ShellView::Reflect(engine::TypeBuilder<ShellView>& t) {
    t.Field("particles", &ShellView::particles).Field("ColorOff", &ShellView::ColorOff);
}

using engine::Tweens;

void ShellView::SetState(EndlessState* state) {
    state_ = state;
}

void ShellView::setShell(int rank, ShellType type) {
    engine::Image* image = Image();
    if (!image) return;
    image->SetSprite(Icons::Get(rank, type));
    image->SetNativeSize();
}

void ShellView::PopProgress(int index) {
    ForceAwake();
    if (engine::Image* image = Image()) image->SetColor(engine::Color::White());
    // The float cast keeps the tenths: slot 0 pops after 0.45 s and slot 4 after 0.85 s. The
    // tween, the sound and the particles share this delay.
    const float delay = static_cast<float>(index) / 10 + 0.45f;
    engine::Transform& t = GetTransform();
    Tweens::KillTarget(t);
    // The yoyo returns to the scale it started from, so a pop cut short at 0.8 would otherwise
    // leave the shell small for good.
    t.SetLocalScale(1.f);
    Tweens::Scale(t, 0.75f, 0.2f)
        .SetEase(engine::Ease::OutCubic)
        .SetLoops(2, engine::LoopType::Yoyo)
        .SetDelay(delay)
        .SetRealtime()
        .SetLink(this);
    Sfx::Play(Sfx::Jingle::Shell, 1, static_cast<float>(index) / 10 + 1.2f, delay);
    // The callback holds its own reference and tests it when the delay is over, as the particles
    // may be gone by then.
    engine::Ref<engine::ParticleSystem> p = particles;
    Tweens::DelayedCall(
        this, delay,
        [p] {
            if (engine::ParticleSystem* s = p.Get()) s->Play();
        },
        true);
}

void ShellView::PopRankUp(ShellType type) {
    Sfx::Play(Sfx::Jingle::MuseumTrophy, 0.5f);
    Sfx::Play(Sfx::Impact::WoodChain, 0.1f);
    if (engine::ParticleSystem* p = particles.Get()) p->Play();
    UpdateViewRank(type);
    engine::Transform& t = GetTransform();
    Tweens::KillTarget(t);
    t.SetLocalScale(1.f);
    Tweens::Scale(t, 1.1f, 0.2f)
        .SetEase(engine::Ease::OutCubic)
        .SetLoops(2, engine::LoopType::Yoyo)
        .SetRealtime()
        .SetLink(this);
}

void ShellView::UpdateViewRank(ShellType type) {
    if (EndlessState* state = state_.Get()) UpdateViewRank(type, *state);
}

void ShellView::UpdateViewRank(ShellType type, const EndlessState& state) {
    ForceAwake();
    const int rank = state.GetRank(type, true);
    engine::Image* image = Image();
    if (!image) return;
    // At rank 0 the image is only switched off, and no icon is asked for.
    image->SetEnabled(rank > 0);
    if (rank > 0) setShell(rank, type);
}

void ShellView::UpdateViewProgress(int index) {
    if (EndlessState* state = state_.Get()) UpdateViewProgress(index, *state);
}

void ShellView::UpdateViewProgress(int index, const EndlessState& state) {
    ForceAwake();
    engine::Image* image = Image();
    if (!image) return;
    // With CurrStage at 3, slots 0 to 2 are white and the later ones take ColorOff.
    image->SetColor(index < state.CurrStage() ? engine::Color::White() : ColorOff);
    const ShellType filling = state.ShellType();
    // The row shows the rank after the one held: rank 0 gives 1, and at the top rank the sum is
    // clamped back to NbShellRank.
    setShell(std::clamp(state.GetRank(filling, true) + 1, 1, EndlessData::NbShellRank), filling);
}
