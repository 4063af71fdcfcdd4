#pragma once
// SteamAPI: the facade of one desktop storefront. This build has no storefront connection, so
// every call ends without effect (the statistics it would read are kept by the game).

class SteamAPI {
public:
    SteamAPI() = delete;
    /// Unlocks the storefront achievements whose statistics are set; nothing in this build.
    static void SubmitMisc() {}
};
