// DES-CBC with PKCS#7: known answers, sizes, and damage reported as errors.
#include <gtest/gtest.h>

#include "engine/storage/Des.h"

using namespace engine;

namespace {

// Takes two digits at a time. The test i + 1 < size drops an odd last digit, so "0123456789abcdef"
// gives 8 bytes and "00" gives one. A pair that does not start with a number makes std::stoi
// throw.
std::vector<uint8_t> Hex(std::string_view hex) {
    std::vector<uint8_t> out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2) out.push_back(static_cast<uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return out;
}

std::vector<uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

TEST(DesTest, KnownAnswers) {
    struct Case {
        const char* name;
        std::vector<uint8_t> key, iv, plain;
        std::string cipherHex;  // a prefix when `prefixOnly`
        bool prefixOnly;
    } cases[] = {
        // The CBC example of the DES modes standard, followed by its block of padding.
        {"modes example", Hex("0123456789abcdef"), Hex("1234567890abcdef"), Bytes("Now is the time for all "),
         "e5c7cdde872bf27c43e934008c389c0f683788499a7c05f662c16a27e4fcf277", false},
        {"empty text", Hex("0123456789abcdef"), Hex("1234567890abcdef"), {}, "c21106448c1e13c5", false},
        // With a zero IV the first block is the plain cipher's textbook answer.
        {"textbook block", Hex("133457799bbcdff1"), Hex("0000000000000000"), Hex("0123456789abcdef"),
         "85e813540f0ab405", true},
        {"key as IV", Hex("3b3898371520f75e"), Hex("3b3898371520f75e"), Bytes("hello"), "fe7c9ffb87f86dd6",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DesResult e = Des::EncryptCbc(c.key, c.iv, c.plain);
        ASSERT_TRUE(e) << e.error;
        std::vector<uint8_t> expected = Hex(c.cipherHex);
        // PKCS#7 adds a whole block to a text that already fills its blocks, so the 8-byte case
        // encrypts to 16 bytes. Only the first 8 have a known answer, and with the rest cut off
        // there is no padding left to decrypt.
        if (c.prefixOnly) e.bytes.resize(expected.size());
        EXPECT_EQ(e.bytes, expected);
        if (!c.prefixOnly) {
            DesResult d = Des::DecryptCbc(c.key, c.iv, e.bytes);
            ASSERT_TRUE(d) << d.error;
            EXPECT_EQ(d.bytes, c.plain);
        }
    }
}

TEST(DesTest, EveryLengthPadsToTheNextWholeBlockAndComesBack) {
    auto key = Des::Bytes("k3Y!x9Qz");
    std::string text;
    for (size_t n = 0; n <= 24; ++n) {
        DesResult e = Des::EncryptCbc(key, key, Des::Bytes(text));
        ASSERT_TRUE(e);
        // Padding is 1 to 8 bytes and never absent: 7 bytes give 8, 8 give 16, and 24 give 32.
        EXPECT_EQ(e.bytes.size(), 8 * (n / 8 + 1)) << n;
        DesResult d = Des::DecryptCbc(key, key, e.bytes);
        ASSERT_TRUE(d) << d.error;
        EXPECT_EQ(d.Text(), text);
        // Grows the text after the checks, so it holds exactly n characters at the top of each
        // round.
        text += static_cast<char>('a' + n);
    }
}

TEST(DesTest, TruncatedDamagedOrMiskeyedTextIsAnError) {
    auto key = Hex("0123456789abcdef"), iv = Hex("1234567890abcdef");
    std::vector<uint8_t> good = Des::EncryptCbc(key, iv, Bytes("Now is the time for all ")).bytes;
    // The offsets used below rest on this size: bytes 16 to 23 are the last block of text, and 24
    // to 31 are padding alone.
    ASSERT_EQ(good.size(), 32u);

    auto cut = [&](size_t n) { return std::vector<uint8_t>(good.begin(), good.begin() + static_cast<long>(n)); };
    // Works on a copy, since the cases share `good`. CBC XORs each cipher block into the next
    // decrypted one, so flipping bit 0 of byte 23 turns the final padding byte from 8 into 9,
    // longer than a block. Dropping the last block instead leaves text ending in a space, 0x20,
    // which is no padding length either.
    auto flip = [&](size_t at, uint8_t mask) {
        auto v = good;
        v[at] ^= mask;
        return v;
    };
    struct Case {
        const char* name;
        std::vector<uint8_t> cipher;
        std::vector<uint8_t> key;
    } cases[] = {
        {"nothing", {}, key},
        {"one byte short", cut(31), key},
        {"last block dropped", cut(24), key},
        {"last byte of the block before the padding", flip(23, 0x01), key},
        {"padding block", flip(28, 0x40), key},
        {"another key", good, Hex("fedcba9876543210")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DesResult d = Des::DecryptCbc(c.key, iv, c.cipher);
        EXPECT_FALSE(d);
        EXPECT_FALSE(d.error.empty());
        // A failure must hand back no partly decrypted bytes, so a caller cannot mistake them for
        // text.
        EXPECT_TRUE(d.bytes.empty());
    }
}

TEST(DesTest, RejectsWeakKeysAndWrongSizes) {
    // Semi-weak keys come in pairs in which one key undoes the other's encryption. IsWeakKey has
    // to report them as well as the truly weak ones.
    auto weak = Hex("0101010101010101"), semiWeak = Hex("01fe01fe01fe01fe"), iv = Hex("0000000000000000");
    EXPECT_TRUE(Des::IsWeakKey(weak));
    EXPECT_TRUE(Des::IsWeakKey(semiWeak));
    EXPECT_FALSE(Des::IsWeakKey(Hex("0123456789abcdef")));
    EXPECT_FALSE(Des::EncryptCbc(weak, iv, Bytes("x")));
    EXPECT_FALSE(Des::DecryptCbc(semiWeak, iv, std::vector<uint8_t>(8)));
    // A 4-byte key, then a 1-byte IV: both must be exactly 8 bytes, and neither is stretched to
    // fit.
    EXPECT_FALSE(Des::EncryptCbc(Hex("01234567"), iv, Bytes("x")));
    EXPECT_FALSE(Des::EncryptCbc(Hex("0123456789abcdef"), Hex("00"), Bytes("x")));
}

}  // namespace
