#pragma once
// MuseumNotif: the small banner that slides in at the top of the screen when something new enters
// the museum: a fish for the aquarium, a trophy, a training medal, an enemy for the gallery. One
// banner lives for the whole run; it shows one notice at a time, 4 s each plus its pop-out, and
// queues the notices that arrive meanwhile, oldest first, whatever their kind. Its tweens and its
// delayed call ("TweenMuseumNotifDelayedCall") run in game time and die with it. The queue is kept
// across scene loads: the banner outlives the scenes.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/RunState.h"
#include "ids/CatchId.h"
#include "ids/MedalId.h"
#include "ids/TrophyId.h"
#include "library/TextFormat.h"
#include "ui/ZBUIElement.h"

namespace Training {
class MedalView;
}
namespace engine {
class Localize;
class ParticleSystem;
class Sprite;
}  // namespace engine

/// The banner's kinds (a component's Type() is its reflected type, so the kind is named apart).
enum class MuseumNotifType { Trophy = 0, Aquarium = 1, Gallery = 2, Medal = 3 };
ENGINE_ENUM_NAMES(MuseumNotifType, Trophy, Aquarium, Gallery, Medal)

class MuseumNotif : public RUzevivur::UI::ZBUIElement {
    ENGINE_TYPE(MuseumNotif, RUzevivur::UI::ZBUIElement)
public:
    using Kind = MuseumNotifType;
    static constexpr const char* TemplatePath = "UI/Popup/MuseumNotif";
    static constexpr float Duration = 4.0f;
    static constexpr float PopOutDuration = 0.35f;
    static constexpr const char* TweenDelayedCall = "TweenMuseumNotifDelayedCall";

    std::string spriteGallery = "Sprites/Museum/IconGallery";
    engine::Ref<Training::MedalView> medalView;
    engine::Ref<engine::CanvasGroup> group;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Image> iconFrame;
    engine::Ref<RUzevivur::UI::ZBUIElement> mainFrame;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Localize> titleRoom;
    engine::Ref<engine::ParticleSystem> particleTrophy;
    engine::Ref<engine::ParticleSystem> particleShine;

    static void Reflect(engine::TypeBuilder<MuseumNotif>& t);

    static MuseumNotif* Instance() { return instance_.Value().Get(); }
    static bool Running() { return running_; }

    /// The aquarium banner: the fish's name, then its caught count out of its places.
    void Pop(Fishing::CatchId id);
    /// The trophy banner: the trophy's name and picture.
    void Pop(TrophyId id);
    /// The medal banner: the medal at that grade, and its own text.
    void Pop(MedalId id, int rank);
    /// The banner of that kind with its generic texts (the gallery's first kills).
    void Pop(Kind type);
    /// Readies the medal banner without showing it (a drill's start): its parts woken and its
    /// texts laid out for every medal kind, so that the first medal of a run makes nothing.
    void PrepareMedal();

    /// The notices waiting for the banner.
    size_t Queued() const { return queue_.size(); }
    /// The types that play the trophy jingle and burst and show the trophy room's title.
    static bool isTrophy(Kind type) { return type == Kind::Trophy || type == Kind::Medal; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    /// A notice waiting for the banner: its kind and what it names (fish, trophy or medal, and
    /// the medal's grade), kept as plain values so that queueing one makes nothing.
    struct Pending {
        enum class By { Catch, Trophy, Medal, Kind } by;
        int id = 0;
        int rank = 0;
    };
    static constexpr size_t QueueRoom = 16;  // a burst of medals and trophies at once
    /// Proceeds when no banner shows; otherwise queues the notice and answers false.
    bool canPop(Pending again);
    void pop(Kind type);
    void popout();
    void close();
    void onTrophyUnlocked(TrophyId id) { Pop(id); }

    std::vector<Pending> queue_;
    RUzevivur::KeptText title_;  // the aquarium's line
    static inline engine::RunVar<engine::Ref<MuseumNotif>> instance_;
    static inline engine::RunVar<bool> running_{false};
};
