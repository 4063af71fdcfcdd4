/*
 * Encrypts and decrypts whole byte spans with nettle's DES in CBC mode. Both directions start with
 * CheckKeyAndIv, which also fills the cipher context, so nothing may use ctx unless it returned an
 * empty string. Failures come back as text in DesResult with ok left false and bytes empty.
 */
#include "engine/storage/Des.h"

#include <nettle/cbc.h>
#include <nettle/des.h>

namespace engine {

namespace {

std::string CheckKeyAndIv(std::span<const uint8_t> key, std::span<const uint8_t> iv, des_ctx& ctx) {
    // Sizes are checked first because des_set_key takes a bare pointer and reads 8 bytes from it.
    if (key.size() != DES_KEY_SIZE) return "a DES key has 8 bytes, not " + std::to_string(key.size());
    if (iv.size() != DES_BLOCK_SIZE) return "a DES IV has 8 bytes, not " + std::to_string(iv.size());
    if (!des_set_key(&ctx, key.data())) return "the DES key is weak";
    return {};
}

}  // namespace

// A key of the wrong length gives false here, not true.
bool Des::IsWeakKey(std::span<const uint8_t> key) {
    des_ctx ctx;
    return key.size() == DES_KEY_SIZE && !des_set_key(&ctx, key.data());
}

DesResult Des::EncryptCbc(std::span<const uint8_t> key, std::span<const uint8_t> iv, std::span<const uint8_t> plain) {
    DesResult r;
    des_ctx ctx;
    r.error = CheckKeyAndIv(key, iv, ctx);
    if (!r.error.empty()) return r;
    // 5 bytes get three bytes of value 3; 8 bytes get eight of value 8. Padding is thus never
    // absent, and the last byte tells how much to strip.
    size_t pad = BlockSize - plain.size() % BlockSize;  // 1..8: a full block when already aligned
    std::vector<uint8_t> padded(plain.begin(), plain.end());
    padded.insert(padded.end(), pad, static_cast<uint8_t>(pad));
    // nettle updates the chaining block in place, so it works on a copy of the caller's IV.
    uint8_t chain[DES_BLOCK_SIZE];
    std::copy(iv.begin(), iv.end(), chain);
    r.bytes.resize(padded.size());
    cbc_encrypt(&ctx, reinterpret_cast<nettle_cipher_func*>(des_encrypt), DES_BLOCK_SIZE, chain, padded.size(),
                r.bytes.data(), padded.data());
    r.ok = true;
    return r;
}

DesResult Des::DecryptCbc(std::span<const uint8_t> key, std::span<const uint8_t> iv, std::span<const uint8_t> cipher) {
    DesResult r;
    des_ctx ctx;
    r.error = CheckKeyAndIv(key, iv, ctx);
    if (!r.error.empty()) return r;
    // Refusing an empty text also keeps plain.back() below valid.
    if (cipher.empty() || cipher.size() % BlockSize != 0) {
        r.error = "a DES-CBC text is a whole number of 8-byte blocks, at least one; this one has " +
                  std::to_string(cipher.size()) + " bytes";
        return r;
    }
    uint8_t chain[DES_BLOCK_SIZE];
    std::copy(iv.begin(), iv.end(), chain);
    std::vector<uint8_t> plain(cipher.size());
    cbc_decrypt(&ctx, reinterpret_cast<nettle_cipher_func*>(des_decrypt), DES_BLOCK_SIZE, chain, cipher.size(),
                plain.data(), cipher.data());
    uint8_t pad = plain.back();
    bool valid = pad >= 1 && pad <= BlockSize;
    // Every padding byte is checked (without an early exit).
    uint8_t diff = 0;
    // The range check on pad keeps this loop inside the last block. An ending of 3, 3, 3 leaves
    // diff at 0; 3, 2, 3 leaves it at 1.
    for (size_t i = 0; valid && i < pad; ++i) diff |= plain[plain.size() - 1 - i] ^ pad;
    if (!valid || diff != 0) {
        r.error = "the DES-CBC padding is wrong: the text is damaged or the key is not the one it was made with";
        return r;
    }
    plain.resize(plain.size() - pad);
    r.bytes = std::move(plain);
    r.ok = true;
    return r;
}

}  // namespace engine
