#pragma once
// Encryption of the save slot files at rest: DES in CBC mode with PKCS#7 padding, the 8-byte key
// (a build setting) used as both key and initialisation vector, no header. The same content
// always gives the same bytes; n plain bytes become 8 * (n / 8 + 1).
//
// Slot contents are encrypted and decrypted in memory: plain text never has to reach the disk.

#include <optional>
#include <string>

class EncryptionSystem {
public:
    static std::string Encrypt(const std::string& plain);
    /// Nothing when the bytes are not a whole number of blocks or the padding is damaged.
    static std::optional<std::string> Decrypt(const std::string& cipher);

    /// Replace a whole file by its encryption / decryption (atomically). False (logged) when the
    /// file cannot be read, decrypted or written; the file then keeps its bytes.
    static bool EncryptFile(const std::string& path);
    static bool DecryptFile(const std::string& path);
};
