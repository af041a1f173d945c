#pragma once
// Stored text as zelhost prints it. A control character printed raw is a command to the terminal (ESC [2J
// clears the screen, ESC ] 0;...BEL retitles it) or, in a listing, a forged line, and bytes outside UTF-8
// come out as whatever the terminal makes of them; such text is printed in C escapes instead.
#include <string>
#include <string_view>

namespace zelhost {

// Whether the text holds a control character (one below 0x20, or DEL) or bytes that are not UTF-8.
bool NeedsEscapes(std::string_view text);

// The text in double quotes with C escapes: \n, \t, \r, \\, \" and \xHH for every other control character
// and every byte outside UTF-8.
std::string CQuoted(std::string_view text);

// The text as it is, unless it needs escapes: then CQuoted.
std::string Printable(std::string_view text);

// A name or a value as a part of a line: Printable, and quoted too when it begins with a double quote, so
// that no text can forge a line of a listing.
std::string Listed(std::string_view text);
// The same, appended to out.
void AppendListed(std::string& out, std::string_view text);

} // namespace zelhost
