/*
 * Runs the Galaxy session on top of a replaceable platform object. Init sets the initialised flag,
 * SignIn asks for a sign-in, and OnAuthSuccess then adds the feature components to the manager's
 * own object. Each request returns a reason text that is logged when it is not empty; results
 * arrive later through the On... answer methods. Downloaded leaderboard entries go into one shared
 * list, and an event tells its readers when to look. Disabling the manager destroys the feature
 * components again.
 */
#include "services/GalaxyManager.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

ENGINE_REGISTER(GalaxyStatsAndAchievements)
ENGINE_REGISTER(GalaxyFriends)
ENGINE_REGISTER(GalaxyStorage)
ENGINE_REGISTER(GalaxyLeaderboards)
ENGINE_REGISTER(GalaxyManager)

namespace {
// Owns the platform; it stays empty until Platform() or SetPlatform() fills it.
engine::RunVar<std::unique_ptr<GalaxyPlatform>> platform_;

std::string quoted(const std::string& name) { return "\"" + name + "\""; }
}  // namespace

// --- friends ---

std::string GalaxyFriends::GetFriendPersonaName(std::uint64_t user) {
    // The platform writes the name through this variable; on failure whatever it holds is dropped
    // and the caller gets an empty text.
    std::string name;
    if (std::string e = GalaxyManager::Platform().FriendPersonaName(user, name); !e.empty()) {
        engine::Log::Warning("Could not get the persona name of a user for reason " + e);
        return {};
    }
    return name;
}

// --- leaderboards ---

void GalaxyLeaderboards::OnEnable() {
    // The board definitions are asked for as soon as the component is enabled; the answer arrives
    // in one of the two OnLeaderboardsRetrieve methods.
    listening_ = true;
    engine::Log::Info("Requesting Leaderboards");
    if (std::string e = GalaxyManager::Platform().RequestLeaderboards(); !e.empty())
        engine::Log::Warning("Leaderboard definitions couldn't be retrieved for reason: " + e);
}

void GalaxyLeaderboards::OnDisable() { listening_ = false; }

void GalaxyLeaderboards::RequestLeaderboardEntriesGlobal(const std::string& name, int first, int last) {
    engine::Log::Info("Trying to get leaderboard " + quoted(name) + " entries global");
    // An empty reason means only that the request was taken. The entries themselves come through
    // OnLeaderboardEntriesRetrieveSuccess, so a refusal here is logged without raising
    // EntriesFailed.
    if (std::string e = GalaxyManager::Platform().RequestLeaderboardEntriesGlobal(name, first, last); !e.empty())
        engine::Log::Warning("Could not retrieve leaderboard " + quoted(name) + " global entries for reason: " + e);
}

void GalaxyLeaderboards::RequestLeaderboardEntriesAroundUser(const std::string& name, int before, int after,
                                                             std::uint64_t user) {
    engine::Log::Info("Trying to get leaderboard " + quoted(name) + " entries around user");
    if (std::string e = GalaxyManager::Platform().RequestLeaderboardEntriesAroundUser(name, before, after, user);
        !e.empty())
        engine::Log::Warning("Could not retrieve leaderboard " + quoted(name) + " entries around user for reason: " +
                             e);
}

void GalaxyLeaderboards::SetLeaderboardScore(const std::string& name, int score, bool forceUpdate) {
    engine::Log::Info("Trying to set leaderboard " + quoted(name) + " score");
    if (std::string e = GalaxyManager::Platform().SetLeaderboardScore(name, score, forceUpdate); !e.empty())
        engine::Log::Warning("Could not set leaderboard " + quoted(name) + " entry for reason: " + e);
}

void GalaxyLeaderboards::OnLeaderboardsRetrieveSuccess() {
    engine::Log::Info("Leaderboard definitions retrieved");
    retrieved = true;
}

void GalaxyLeaderboards::OnLeaderboardsRetrieveFailure(const std::string& reason) {
    engine::Log::Warning("Leaderboard definitions couldn't be retrieved, for reason: " + reason);
}

// Rebuilds the shared list from the platform's last answer by reading it index by index, then
// announces it. The list is replaced, not extended, so entries of different boards do not mix.
void GalaxyLeaderboards::OnLeaderboardEntriesRetrieveSuccess(const std::string& name, int count) {
    engine::Log::Info("Leaderboard " + quoted(name) + " entries retrieved\nEntry count: " + std::to_string(count));
    std::vector<GalaxyLeaderboardEntry>& entries = leaderboardEntries_.Value();
    entries.clear();
    // clear() keeps the capacity; this asks for the memory back too, though the library may
    // decline.
    entries.shrink_to_fit();
    for (int i = 0; i < count; ++i) {
        GalaxyLeaderboardEntry entry;
        if (std::string e = GalaxyManager::Platform().GetRequestedLeaderboardEntry(i, entry); !e.empty()) {
            engine::Log::Warning("Could not read leaderboard " + quoted(name) + " entry for reason: " + e);
            // An unreadable entry is skipped, so positions in the list can differ from platform
            // indices: with a count of 3 and entry 1 failing, entries 0 and 2 end up at positions
            // 0 and 1.
            continue;
        }
        entries.push_back(entry);
        engine::Log::Info("Created object #" + std::to_string(i) + " | " + std::to_string(entry.rank) + " | " +
                          std::to_string(entry.score) + " | " + std::to_string(entry.userId));
    }
    // Raised after the loop so that listeners see the finished list. It also fires for a count of
    // 0, or when no entry could be read, with the list empty.
    entriesRetrieved_->Invoke();
}

// The shared list is left alone, so after a failure it still holds the previous download.
void GalaxyLeaderboards::OnLeaderboardEntriesRetrieveFailure(const std::string& name, const std::string& reason) {
    engine::Log::Warning("Could not retrieve leaderboard " + quoted(name) + " entries for reason: " + reason);
    entriesFailed_->Invoke();
}

void GalaxyLeaderboards::OnLeaderboardScoreUpdateSuccess(const std::string& name, int score, int, int) {
    engine::Log::Info("Set leaderboard " + quoted(name) + " score to " + std::to_string(score));
}

void GalaxyLeaderboards::OnLeaderboardScoreUpdateFailure(const std::string& name, int, const std::string& reason) {
    engine::Log::Warning("Could not set leaderboard " + quoted(name) + " entry for reason: " + reason);
}

// --- manager ---

void GalaxyManager::Reflect(engine::TypeBuilder<GalaxyManager>& t) {
    t.Field("clientID", &GalaxyManager::clientID).Field("clientSecret", &GalaxyManager::clientSecret);
}

GalaxyPlatform& GalaxyManager::Platform() {
    // Created on first use, so callers always get a valid reference. Passing null to SetPlatform
    // brings this fallback back on the next call.
    if (!platform_.Value()) platform_.Value() = std::make_unique<NoGalaxyPlatform>();
    return *platform_.Value();
}

// Takes ownership and destroys the previous platform, so a reference obtained earlier from
// Platform() must not be kept across this call.
void GalaxyManager::SetPlatform(std::unique_ptr<GalaxyPlatform> platform) { platform_.Value() = std::move(platform); }

// The manager that wakes last becomes the one Instance() names.
void GalaxyManager::Awake() { instance_.Value() = engine::Ref<GalaxyManager>(this); }

// Once the slots are cleared the feature getters return null, which closes the facade's
// achievement and leaderboard calls.
void GalaxyManager::OnDisable() {
    ShutdownStatsAndAchievements();
    ShutdownLeaderboards();
    ShutdownFriends();
    ShutdownStorage();
    if (authListening_) ListenersDispose();
}

void GalaxyManager::OnDestroy() {
    // Clears the instance only if it is still this one; otherwise a newer manager would lose its
    // registration.
    if (instance_.Value().Get() == this) instance_.Value() = engine::Ref<GalaxyManager>();
}

void GalaxyManager::Init() {
    engine::Log::Info("Initializing GalaxyPeer instance...");
    // The credentials go to the platform only; they are never logged.
    if (std::string e = Platform().Init(clientID, clientSecret); !e.empty()) {
        engine::Log::Warning("Init failed for reason " + e);
        // Reset explicitly, so a failed repeat of Init also withdraws an earlier success.
        galaxyFullyInitialized_ = false;
        return;
    }
    galaxyFullyInitialized_ = true;
}

// Only a refused request shows up here; the outcome of the sign-in is reported through the OnAuth
// methods.
void GalaxyManager::SignIn() {
    engine::Log::Info("Signing user in...");
    if (std::string e = Platform().SignIn(); !e.empty()) engine::Log::Warning("SignIn failed for reason " + e);
}

bool GalaxyManager::IsSignedIn(bool silent) {
    if (!silent) engine::Log::Info("Checking SignedIn status...");
    bool answer = false;
    // A failed query counts as not signed in. With silent set, the failure leaves no log line
    // either.
    if (std::string e = Platform().IsSignedIn(answer); !e.empty()) {
        if (!silent) engine::Log::Warning("Could not check user signed in status for reason " + e);
        return false;
    }
    if (!silent) engine::Log::Info(std::string("User SignedIn: ") + (answer ? "True" : "False"));
    return answer;
}

bool GalaxyManager::IsLoggedOn(bool silent) {
    if (!silent) engine::Log::Info("Checking LoggedOn status...");
    bool answer = false;
    if (std::string e = Platform().IsLoggedOn(answer); !e.empty()) {
        if (!silent) engine::Log::Warning("Could not check user logged on status for reason " + e);
        return false;
    }
    if (!silent) engine::Log::Info(std::string("User logged on: ") + (answer ? "True" : "False"));
    return answer;
}

template <typename T>
void GalaxyManager::start(engine::Ref<T>& slot) {
    // Starting twice is harmless: a live component is kept, and a new one is added only when the
    // slot is empty or its component is gone.
    if (!slot.Get()) slot = engine::Ref<T>(Owner().template AddComponent<T>());
}

template <typename T>
void GalaxyManager::shutdown(engine::Ref<T>& slot) {
    if (T* c = slot.Get()) engine::World::Current().Destroy(c);
    // The slot is emptied at once, so the getter returns null and a later start adds a fresh
    // component, whenever the world finishes the destruction.
    slot = engine::Ref<T>();
}

void GalaxyManager::StartStatsAndAchievements() { start(stats_); }
void GalaxyManager::StartFriends() { start(friends_); }
void GalaxyManager::StartLeaderboards() { start(leaderboards_); }
void GalaxyManager::StartStorage() { start(storage_); }
void GalaxyManager::ShutdownStatsAndAchievements() { shutdown(stats_); }
void GalaxyManager::ShutdownFriends() { shutdown(friends_); }
void GalaxyManager::ShutdownLeaderboards() { shutdown(leaderboards_); }
void GalaxyManager::ShutdownStorage() { shutdown(storage_); }

void GalaxyManager::OnAuthSuccess(std::uint64_t user) {
    engine::Log::Info("Successfully signed in");
    // Stored before the components start, because requests for entries around the user read it.
    myGalaxyID_ = user;
    StartStatsAndAchievements();
    StartFriends();
    // Being signed in does not imply being logged on. Without the latter only achievements and
    // friends start, and leaderboards and storage stay absent.
    if (IsLoggedOn(false)) {
        StartLeaderboards();
        StartStorage();
    }
}

void GalaxyManager::OnAuthFailure(const std::string& reason) {
    engine::Log::Warning("Failed to sign in for reason " + reason);
}

void GalaxyManager::OnAuthLost() { engine::Log::Warning("Authorization lost"); }
