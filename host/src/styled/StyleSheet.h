#pragma once
// A style file of the styled-UI toolkit ("<resources>/styles/<style>"): for each variant, the children that
// a control of the style gets, in order, each with its kind, name, place in the control's grid, texts and
// bound event. The format is told in resources/README.md; a line that cannot be read is reported as a
// diagnostic with its file and line number, and skipped.
#include "ZELDialog.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace standin::styled {

// What a child shows as its title or short help: a text written in the style, or a published property of
// the control, read when the control is laid out and again when it announces a change of the property.
struct StyleText {
    std::string text; // the text, or the property's name
    bool property = false;
};

struct StyleChild {
    enum class Kind { Label, LineEditor, PushButton };
    Kind kind = Kind::Label;
    std::string name;
    int line = 0; // of the style file
    ZELDlgGridConstraints grid;
    int characters = 0; // a line editor's visible text width; 0 leaves the toolkit's
    std::optional<StyleText> title;
    std::optional<StyleText> help;
    // The event handler that a push button's press or a line editor's end of editing is bound to; empty
    // for none.
    std::string handler;
};

class StyleSheet {
public:
    static StyleSheet Parse(const std::string& text, const std::string& path);

    const std::string& Path() const { return path_; }
    // The children of the variant, in file order, or null when the file has no such variant.
    const std::vector<StyleChild>* Variant(const std::string& name) const;

private:
    std::string path_;
    std::map<std::string, std::vector<StyleChild>> variants_;
};

} // namespace standin::styled
