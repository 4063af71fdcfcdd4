#pragma once
// The build's settings published as statics, so that code anywhere can read them without
// injection. They hold their defaults (version 0) until the settings object comes up.

class BuildSettings {
public:
    static float Version() { return version_; }
    static void SetVersion(float version) { version_ = version; }
    static float OldestCompatibleVersion() { return oldestCompatibleVersion_; }
    static void SetOldestCompatibleVersion(float version) { oldestCompatibleVersion_ = version; }

private:
    static inline float version_ = 0;
    static inline float oldestCompatibleVersion_ = 0;
};
