#pragma once
// Text laid out for a terminal of a given width: words wrapped onto lines, the two columns of a help
// table, blanks trimmed.
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace zelhost {

// The text's words on lines of at most width characters (counted as UTF-8 code points), a blank between
// words; a word longer than width has a line of its own. No line for a text without words.
std::vector<std::string> WrapWords(const std::string& text, std::size_t width);

// Rows of a term and its description: the term indented by two, the description beside it in a column of
// its own, wrapped to width and continued under itself; a term too wide for its column puts its
// description on the next line. Each line ends with a newline.
std::string TermColumns(const std::vector<std::pair<std::string, std::string>>& rows, std::size_t width = 80);

// The text without blanks (spaces and tabs) at either end.
std::string Trimmed(const std::string& text);

// How many code points the UTF-8 text has, which is how wide a terminal draws the texts here.
std::size_t DisplayWidth(const std::string& text);

} // namespace zelhost
