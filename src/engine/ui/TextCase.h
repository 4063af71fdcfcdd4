#pragma once
// Unicode-aware case mapping for the texts the game shows: Latin (with its accented letters),
// Greek and Cyrillic. Letters outside those blocks are kept as they are.

#include <string>
#include <string_view>

namespace engine {

namespace textcase {
/// The upper-case letter of a code point, or the code point itself.
char32_t ToUpper(char32_t c);
char32_t ToLower(char32_t c);
}  // namespace textcase

/// "élan" -> "ÉLAN", "привет" -> "ПРИВЕТ". Invalid UTF-8 bytes are kept as they are.
std::string ToUpper(std::string_view utf8);
std::string ToLower(std::string_view utf8);

namespace utf8 {
/// Decodes one code point at `i` and advances `i`; an invalid byte reads as itself (0x80-0xFF).
char32_t Next(std::string_view s, size_t& i);
void Append(std::string& out, char32_t c);
/// Number of code points.
size_t Length(std::string_view s);
/// Byte offset of the code point `index` (the size when past the end).
size_t Offset(std::string_view s, size_t index);
}  // namespace utf8

}  // namespace engine
