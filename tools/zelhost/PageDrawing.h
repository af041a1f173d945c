#pragma once
// A window of the terminal dialog as a person reads it: one line per widget that shows something, its
// state first ("[x]", "( )", "[locked]", an editor's text, a spinner's value, a type chooser's type), then
// its text, then its name; the lines of a combo or list below it, each with its state and index. Hidden
// widgets, containers without a title and blank spacer labels draw nothing of their own; their children
// keep the depth. Every widget has its entry all the same, in the order of the tree, so that numbers given
// by entry hold whatever is drawn.
#include <cstddef>
#include <string>
#include <vector>

class ZELDialog;

namespace zelhost {

struct DrawnLine {
    ZELDialog* widget; // null for a line of a combo or list
    bool drawn;        // false: an entry only
    int depth;
    std::string state; // empty when the kind has none
    std::string text;  // with what keeps a person from acting on it: "(greyed out)", "(locked)"
    std::string name;  // with its grid place when asked for
};

std::vector<DrawnLine> DrawWindow(ZELDialog* window, bool grid);

// The line as text of at most width columns where its words allow: label (the widget's number) in a
// column of its own, the depth as indentation, the text and name wrapped under themselves, a word that
// holds a control character in C escapes (PrintableText.h). Ends with a newline.
std::string LayOut(const std::string& label, const DrawnLine& line, std::size_t width);

} // namespace zelhost
