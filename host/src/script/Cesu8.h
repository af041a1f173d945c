#pragma once
// The kernel's string encoding. Duktape keeps ECMAScript strings as CESU-8: a character outside the basic
// plane is a surrogate pair, each half encoded on three bytes. Host text is code points (UTF-8 at the edges),
// so every string crossing into or out of the kernel goes through these two conversions.
#include <string>
#include <string_view>

namespace ES::kernel {

// Code points to CESU-8. A code point above U+10FFFF becomes U+FFFD; a lone surrogate is kept as it is,
// since ECMAScript strings may hold one.
std::string EncodeCesu8(std::u32string_view text);
// The same, appended to out.
void AppendCesu8(std::u32string_view text, std::string& out);

// CESU-8 (or plain UTF-8) to code points. A surrogate pair becomes its code point; a lone surrogate and every
// byte that starts no valid sequence become U+FFFD, so that the result is always valid Unicode.
std::u32string DecodeCesu8(std::string_view bytes);

} // namespace ES::kernel
