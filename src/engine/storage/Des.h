#pragma once
// DES in CBC mode with PKCS#7 padding. The caller supplies the 8-byte key and IV; there is no
// header. n bytes of plain text become 8 * (n / 8 + 1) bytes (an empty text becomes one block of
// padding). Decryption checks the padding, so a truncated text or one whose last blocks are
// damaged is an error rather than garbage; damage further in cannot be seen without a MAC and
// shows as wrong bytes in the middle of the text.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct DesResult {
    bool ok = false;
    std::vector<uint8_t> bytes;
    std::string error;
    explicit operator bool() const { return ok; }
    std::string Text() const { return std::string(bytes.begin(), bytes.end()); }
};

class Des {
public:
    static constexpr size_t BlockSize = 8;

    static DesResult EncryptCbc(std::span<const uint8_t> key, std::span<const uint8_t> iv,
                                std::span<const uint8_t> plain);
    static DesResult DecryptCbc(std::span<const uint8_t> key, std::span<const uint8_t> iv,
                                std::span<const uint8_t> cipher);
    /// A weak or semi-weak key (rejected by both directions).
    static bool IsWeakKey(std::span<const uint8_t> key);

    /// The bytes of a text (a key or IV written as 8 characters).
    static std::span<const uint8_t> Bytes(std::string_view text) {
        return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
    }
};

}  // namespace engine
