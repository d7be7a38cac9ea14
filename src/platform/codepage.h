#pragma once
// Windows-1252, the 8-bit code page of the game's files, to and from Unicode.
// The mapping is lossless for all 256 bytes: the five bytes that have no character in the code
// page (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the C1 controls of the same number.
#include <string>
#include <string_view>

namespace vh::platform {

char32_t cp1252_to_unicode(unsigned char byte);

// The byte for a code point, or -1 when the code page has none.
int unicode_to_cp1252(char32_t code_point);

// Code points without a byte, and malformed UTF-8 (one per offending byte), become '?'.
std::string utf8_to_cp1252(std::string_view text);

// UTF-8 encoding of one code point (surrogates and values above U+10FFFF give U+FFFD).
void append_utf8(std::string& out, char32_t code_point);

}  // namespace vh::platform
