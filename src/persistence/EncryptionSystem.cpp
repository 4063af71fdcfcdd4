/*
 * Encrypts and decrypts save text in memory, and converts whole files by reading them, running the
 * same two functions and writing the result back.
 */
#include "persistence/EncryptionSystem.h"

#include "engine/core/Log.h"
#include "engine/storage/Des.h"
#include "persistence/SlotFiles.h"

namespace {
// A build setting (VIZE_SAVE_KEY); the same key is the initialisation vector.
constexpr const char* EKey = VIZE_SAVE_KEY;

std::span<const uint8_t> Key() { return engine::Des::Bytes(EKey); }
}  // namespace

std::string EncryptionSystem::Encrypt(const std::string& plain) {
    engine::DesResult r = engine::Des::EncryptCbc(Key(), Key(), engine::Des::Bytes(plain));
    return r.Text();
}

std::optional<std::string> EncryptionSystem::Decrypt(const std::string& cipher) {
    engine::DesResult r = engine::Des::DecryptCbc(Key(), Key(), engine::Des::Bytes(cipher));
    if (!r) return std::nullopt;
    return r.Text();
}

bool EncryptionSystem::EncryptFile(const std::string& path) {
    auto bytes = RUzevivur::slot_files::Read(path);
    if (!bytes) {
        engine::Log::Error("EncryptFile: cannot read " + path);
        return false;
    }
    // Nothing marks a file as encrypted, so a second call encrypts it again and it then takes two
    // decryptions to read.
    return RUzevivur::slot_files::WriteAtomic(path, Encrypt(*bytes));
}

bool EncryptionSystem::DecryptFile(const std::string& path) {
    auto bytes = RUzevivur::slot_files::Read(path);
    if (!bytes) {
        engine::Log::Error("DecryptFile: cannot read " + path);
        return false;
    }
    // The whole text is decrypted before anything is written, so a failure returns with the file
    // untouched.
    auto plain = Decrypt(*bytes);
    if (!plain) {
        engine::Log::Error("DecryptFile: " + path + " cannot be decrypted; it keeps its bytes");
        return false;
    }
    return RUzevivur::slot_files::WriteAtomic(path, *plain);
}
