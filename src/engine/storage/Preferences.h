#pragma once
// Stored preferences: typed float, int and string entries under text keys, kept in one JSON
// file in the data folder ("Preferences.json") and written atomically on every change. The file
// is read on first use; an empty, damaged or mistyped file gives the defaults, a warning, and a
// copy of the bad file beside it ("Preferences.json.corrupt") before anything overwrites it.
//
// In the file a float is a JSON number with a fraction ("0.8", "1.0"), an int a whole number and
// a string a string. A float getter accepts an int entry; an int getter on a float entry, like any
// other type mismatch, gives the default.

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class Preferences {
public:
    static constexpr std::string_view FileName = "Preferences.json";

    static bool HasKey(std::string_view key);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});

    /// Each setter writes the file at once; false (with a warning) when the write failed, in which
    /// case the value is kept in memory and written with the next change.
    static bool SetFloat(std::string_view key, float value);
    static bool SetInt(std::string_view key, int value);
    static bool SetString(std::string_view key, std::string_view value);
    static bool DeleteKey(std::string_view key);
    static bool DeleteAll();
    /// Writes the file now.
    static bool Save();

    /// Forgets what is in memory; the next use reads the file again (as a restart does).
    static void Reload();
    /// The file in use: the data folder's, unless set (tests, tools).
    static std::filesystem::path FilePath();
    static void SetFilePath(std::filesystem::path path);
};

}  // namespace engine
