#pragma once
// StatusManager<T>: turn-counted status effects for one owner, one status per value of the enum
// T. Each status counts its turns with a Counter, runs an optional apply action at every counted
// turn and an optional complete action when it runs out, and plays two particle effects found by
// name on an effects object (the value's name, and the name followed by "Start"). An optional row
// of icons shows the statuses that are on. The owner adds and removes statuses and calls
// CountTurn once per turn.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/particles/ParticleSystem.h"
#include "library/Counter.h"
#include "library/StatusIcon.h"
#include "library/ZBExtWorldObject.h"

namespace RUzevivur {

/// One status: its counter (shared with the icon that shows it), its actions and its effects.
class StatusState {
public:
    using Action = std::function<void()>;

    StatusState() : Counter(std::make_shared<RUzevivur::Counter>()) {}

    std::shared_ptr<RUzevivur::Counter> Counter;
    Action OnApply;
    Action OnComplete;
    engine::Ref<engine::ParticleSystem> ParticleMain;
    engine::Ref<engine::ParticleSystem> ParticleStart;

    /// "(Burn, BurnStart)".
    std::string ToString() const {
        auto name = [](const engine::Ref<engine::ParticleSystem>& p) { return p ? p->Owner().Name() : std::string("null"); };
        return "(" + name(ParticleMain) + ", " + name(ParticleStart) + ")";
    }

    // The hooks currently on the counter (so that each is hooked once).
    engine::EventToken managerHook;
    engine::EventToken applyHook;
    engine::EventToken completeHook;
    bool actionsChanged = false;  // OnApply or OnComplete were set since they were hooked
};

template <engine::NamedEnum T>
class StatusManager {
public:
    using Action = StatusState::Action;

    StatusManager() = default;
    StatusManager(const StatusManager&) = delete;
    StatusManager& operator=(const StatusManager&) = delete;

    /// Raised when a status is put on, removed or runs out.
    engine::Event<> OnChange;

    StatusIconManager* StatusIconsManager() const { return icons_.Get(); }
    void SetStatusIconsManager(StatusIconManager* icons) { icons_ = icons; }

    /// Makes the "Status" container under parent, puts the effects object under it and finds
    /// both effects of every value (stopped). Call once, first.
    StatusManager& Set(engine::SceneObject& parent, engine::SceneObject& statusGfx) {
        engine::SceneObject* container = engine::SceneObject::Create("Status");
        container->SetParent(&parent, true);
        statusGfx.SetParent(container, true);
        container_ = container;
        status_.clear();
        for (T value : engine::EnumValues<T>()) {
            auto state = std::make_unique<StatusState>();
            state->Counter->Set(0, -1);
            const std::string name = engine::Str(value);
            state->ParticleMain = ZBExtWorldObject::GetComponentNamed<engine::ParticleSystem>(statusGfx, name, true);
            state->ParticleStart =
                ZBExtWorldObject::GetComponentNamed<engine::ParticleSystem>(statusGfx, name + "Start", true);
            // The effects object must hold both systems of every value; a missing one is named
            // once here and skipped from then on.
            if (!state->ParticleMain || !state->ParticleStart)
                engine::Log::Warning("StatusManager:: " + statusGfx.Name() + " lacks the effect " +
                                     (state->ParticleMain ? name + "Start" : name));
            for (auto* p : {state->ParticleMain.Get(), state->ParticleStart.Get()})
                if (p) prepare(*p);
            status_.push_back({value, std::move(state)});
        }
        return *this;
    }

    /// Makes ready what a status's first showing would otherwise make in play: room in every
    /// counter's handler lists for the hooks a status and its icons put on, and the row of icons.
    /// Nothing shows and nothing stays hooked. A fight calls it when it starts.
    void Prepare() {
        for (auto& [value, state] : status_) {
            RUzevivur::Counter& c = *state->Counter;
            // Complete: this manager's hook, the complete action, the icon showing the status and
            // one that showed it when it last ran out; Increased: the apply action; Changed: the icon.
            c.Complete.Reserve(4);
            c.Increased.Reserve(1);
            c.Changed.Reserve(1);
        }
        if (auto* icons = icons_.Get()) icons->Prepare();
    }

    /// Stores the actions of one status; they are hooked at its next Add.
    StatusManager& SetEvents(T id, Action apply, Action complete) {
        if (StatusState* s = State(id)) {
            s->OnApply = std::move(apply);
            s->OnComplete = std::move(complete);
            s->actionsChanged = true;
        }
        return *this;
    }

    void Add(T id, int duration, const std::string& prefix) {
        StatusState* s = State(id);
        if (!s) {
            engine::Log::Error("StatusManager:: Add before Set");
            return;
        }
        RUzevivur::Counter& c = *s->Counter;
        if (c.Active() && c.LoopLeft() > duration) return;  // the running status keeps its turns
        c.Set(1, duration);
        c.Start();
        // Each hook goes on once and stays while the status's actions are the same: hooking again
        // on every blow would copy the counter's handler lists each time.
        if (s->actionsChanged) {
            c.Increased.Remove(s->applyHook);
            c.Complete.Remove(s->completeHook);
            s->applyHook = s->completeHook = {};
            s->actionsChanged = false;
        }
        if (!s->managerHook) s->managerHook = c.Complete.Add([this] { onComplete(); });
        if (s->OnApply && !s->applyHook) s->applyHook = c.Increased.Add(s->OnApply);
        if (s->OnComplete && !s->completeHook) s->completeHook = c.Complete.Add(s->OnComplete);
        for (auto* p : {s->ParticleMain.Get(), s->ParticleStart.Get()})
            if (p) p->Owner().SetActive(true);
        if (auto* p = s->ParticleMain.Get()) p->Play();
        if (auto* p = s->ParticleStart.Get()) p->Play();
        if (auto* icons = icons_.Get()) icons->Add(engine::Str(id), s->Counter, prefix);
        OnChange.Invoke();
    }

    /// Off at once, without the complete action.
    void Remove(T id) {
        StatusState* s = State(id);
        if (!s || !s->Counter->Active()) return;
        if (auto* icons = icons_.Get()) icons->Remove(engine::Str(id));
        RUzevivur::Counter& c = *s->Counter;
        c.Complete.Remove(s->managerHook);
        c.Increased.Remove(s->applyHook);
        c.Complete.Remove(s->completeHook);
        s->managerHook = s->applyHook = s->completeHook = {};
        c.Stop();
        updateGFXs();
        OnChange.Invoke();
    }
    void RemoveMany(const std::vector<T>& ids) {
        for (T id : ids) Remove(id);
    }

    /// One turn for every status that is on, in ascending order of value.
    void CountTurn() {
        for (auto& [value, state] : status_)
            if (state->Counter->Active()) state->Counter->Increase(1);
    }

    bool Has(T id) const {
        const StatusState* s = State(id);
        return s && s->Counter->Active();
    }
    bool Has(const std::vector<T>& ids) const {
        for (T id : ids)
            if (Has(id)) return true;
        return false;
    }
    /// The counter's last turn (also true for a status never added).
    bool IsLastLoop(T id) const {
        const StatusState* s = State(id);
        return !s || s->Counter->IsLastIncrease();
    }

    void PlayParticle(T id) {
        if (StatusState* s = State(id))
            if (auto* p = s->ParticleMain.Get()) p->Play();
    }
    void PlayInitGfx(T id) {
        if (StatusState* s = State(id))
            if (auto* p = s->ParticleStart.Get()) {
                p->Owner().SetActive(true);
                p->Play();
            }
    }
    void SetParticlePos(T id, engine::Vector3 pos) { SetParticlePos(id, pos, pos); }
    void SetParticlePos(T id, engine::Vector3 particleMain, engine::Vector3 particleStart) {
        if (StatusState* s = State(id)) {
            if (auto* p = s->ParticleMain.Get()) p->GetTransform().SetPosition(particleMain);
            if (auto* p = s->ParticleStart.Get()) p->GetTransform().SetPosition(particleStart);
        }
    }

    /// Every status off and every effect stopped (main effects' objects switched off).
    void Stop() {
        if (status_.empty()) return;
        for (auto& [value, state] : status_) Remove(value);
        for (auto& [value, state] : status_)
            if (auto* p = state->ParticleMain.Get()) {
                p->Stop();
                p->Owner().SetActive(false);
            }
        updateGFXs();
    }

    const StatusState* State(T id) const {
        for (auto& [value, state] : status_)
            if (value == id) return state.get();
        return nullptr;
    }
    StatusState* State(T id) { return const_cast<StatusState*>(static_cast<const StatusManager*>(this)->State(id)); }
    engine::SceneObject* Container() const { return container_.Get(); }

    /// Stops both effects of every status that is off.
    void updateGFXs() {
        for (auto& [value, state] : status_)
            if (!state->Counter->Active()) {
                if (auto* p = state->ParticleMain.Get()) p->Stop();
                if (auto* p = state->ParticleStart.Get()) p->Stop();
            }
    }

private:
    /// Stops an effect, with its buffers made for its peak and its parts woken as the status's
    /// first Add would (a fight sets its fighters' statuses up when it starts): nothing shows.
    static void prepare(engine::ParticleSystem& p) {
        engine::SceneObject& o = p.Owner();
        const bool active = o.ActiveSelf();
        o.SetActive(true);
        p.Play();
        p.Stop(true, engine::ParticleStopBehavior::StopEmittingAndClear);
        o.SetActive(active);
    }

    void onComplete() {
        updateGFXs();
        OnChange.Invoke();
    }

    std::vector<std::pair<T, std::unique_ptr<StatusState>>> status_;
    engine::Ref<engine::SceneObject> container_;
    engine::Ref<StatusIconManager> icons_;
};

}  // namespace RUzevivur
