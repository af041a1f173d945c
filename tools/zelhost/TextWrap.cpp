/*
 * Splits text into words and joins them into lines, which TermColumns sets beside its terms.
 * Widths are counted in code points, while the strings themselves are sized in bytes.
 */
#include "TextWrap.h"

#include <algorithm>
#include <sstream>

namespace zelhost {

// UTF-8 continuation bytes have the form 10xxxxxx and are skipped: "é" has two bytes and counts as
// one.
std::size_t DisplayWidth(const std::string& text) {
    return std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; });
}

std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t");
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::vector<std::string> WrapWords(const std::string& text, std::size_t width) {
    std::vector<std::string> lines;
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        if (!lines.empty() && DisplayWidth(lines.back()) + 1 + DisplayWidth(word) <= width)
            lines.back() += " " + word;
        else
            lines.push_back(word);
    }
    return lines;
}

std::string TermColumns(const std::vector<std::pair<std::string, std::string>>& rows, std::size_t width) {
    constexpr std::size_t kIndent = 2, kTermColumn = 24;
    std::string out;
    for (const auto& [term, description] : rows) {
        std::string line = std::string(kIndent, ' ') + term;
        const std::size_t used = DisplayWidth(line);
        // One blank must follow the term: 21 columns fit (2 + 21 + 1 = 24), 22 do not.
        if (used + 1 > kTermColumn) {
            out += line + "\n";
            line.clear();
        }
        const std::vector<std::string> wrapped = WrapWords(description, width - kTermColumn);
        for (const std::string& part : wrapped) {
            // resize counts bytes: a line of 10 bytes and 9 columns grows to 25 bytes, which is 24
            // columns.
            line.resize(line.size() + kTermColumn - DisplayWidth(line), ' ');
            out += line + part + "\n";
            line.clear();
        }
        if (wrapped.empty() && !line.empty()) out += line + "\n";
    }
    return out;
}

} // namespace zelhost
