#include "PageDrawing.h"

#include "PrintableText.h"
#include "TextWrap.h"

#include "ZELDlgEditor.h"
#include "ZELDlgLabel.h"
#include "ZELDlgLineList.h"
#include "ZELDlgLock.h"
#include "ZELDlgNotify.h"
#include "ZELDlgPushButton.h"
#include "ZELDlgRadioButton.h"
#include "ZELDlgSelectorList.h"
#include "ZELDlgSpinner.h"
#include "ZELDlgToggleButton.h"
#include "zelbench/Dialog.h"

#include <sstream>

namespace zelhost {

namespace {

bool Blank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

// An editor's text on one line, in quotes; in C escapes when it holds a line break or another control
// character.
std::string Quoted(const std::string& text) {
    return NeedsEscapes(text) ? CQuoted(text) : "\"" + text + "\"";
}

// Whether something keeps a person from acting on it: it or a parent up to its window is insensitive.
bool Greyed(const ZELDialog& widget) {
    for (const ZELDialog* holder = &widget; holder;
         holder = holder->IsWindow() ? nullptr : holder->GetDialogParent())
        if (holder->GetSensitivity() != ZELDlgSensitive) return true;
    return false;
}

std::string Flags(const ZELDialog& widget) {
    if (const ZELDlgLock* lock = zelbench::LockOf(&widget); lock && lock->IsLocked()) return "(locked)";
    return Greyed(widget) ? "(greyed out)" : "";
}

// The state a person sees first, and whether the widget draws a line at all; text may be changed.
bool StateOf(const ZELDialog& widget, std::string& state, std::string& text) {
    if (auto* radio = dynamic_cast<const ZELDlgRadioButton*>(&widget)) {
        state = radio->GetState() == ZELDlgChecked ? "(*)" : "( )";
    } else if (auto* toggle = dynamic_cast<const ZELDlgToggleButton*>(&widget)) {
        state = toggle->GetState() == ZELDlgChecked ? "[x]" : "[ ]";
    } else if (auto* lock = dynamic_cast<const ZELDlgLock*>(&widget)) {
        state = lock->IsLocked() ? "[locked]" : "[unlocked]";
    } else if (auto* editor = dynamic_cast<const ZELDlgEditor*>(&widget)) {
        state = Quoted(editor->GetText().ConvertToUTF8());
    } else if (auto* spinner = dynamic_cast<const ZELDlgSpinner*>(&widget)) {
        state = "[" + Trimmed(spinner->GetFormattedValue().Str()) + "]";
    } else if (dynamic_cast<const ZELDlgPushButton*>(&widget)) {
        text = "<" + text + ">";
    } else if (dynamic_cast<const ZELDlgNotify*>(&widget)) {
        return false; // a box is shown as a box
    } else if (dynamic_cast<const ZELDlgLineList*>(&widget)) {
        return true;
    } else if (const std::string type = zelbench::ChosenType(&widget); !type.empty()) {
        state = "[" + type + "]";
    } else if (Blank(text)) {
        // A spacer label or a container draws nothing; a widget of a kind drawn nowhere else shows it.
        if (dynamic_cast<const ZELDlgLabel*>(&widget) || widget.GetChildCount() > 0) return false;
        text = "{" + zelbench::KindOf(&widget) + "}";
    }
    return true;
}

void DrawLines(const ZELDlgLineList& list, int depth, std::vector<DrawnLine>& out) {
    const bool many = dynamic_cast<const ZELDlgSelectorList*>(&list) != nullptr;
    for (int i = 0; i < list.GetLineCount(); ++i) {
        ZELUnicodeString text;
        list.GetLine(text, i);
        const bool selected = list.IsSelect(i);
        const std::string state = many ? (selected ? "[x]" : "[ ]") : (selected ? "(*)" : "( )");
        out.push_back({nullptr, true, depth, state, text.ConvertToUTF8(), "line " + std::to_string(i)});
    }
}

// shown: whether its parents are.
void Draw(ZELDialog& widget, bool shown, int depth, bool grid, std::vector<DrawnLine>& out) {
    shown = shown && widget.GetVisibility() == ZELDlgShow;
    DrawnLine line{&widget,
                   false,
                   depth,
                   "",
                   widget.GetTitle().ConvertToUTF8(),
                   widget.GetName().Str() + (grid ? zelbench::GridPlace(widget) : "")};
    line.drawn = StateOf(widget, line.state, line.text) && shown;
    if (const std::string flags = Flags(widget); line.drawn && !flags.empty())
        line.text += (Blank(line.text) ? "" : " ") + flags;
    out.push_back(line);
    const int inner = line.drawn ? depth + 1 : depth;
    if (auto* list = dynamic_cast<const ZELDlgLineList*>(&widget); list && line.drawn)
        DrawLines(*list, inner, out);
    for (ZELDialog* child : zelbench::ChildrenInGridOrder(widget))
        Draw(*child, shown, inner, grid, out);
}

} // namespace

std::vector<DrawnLine> DrawWindow(ZELDialog* window, bool grid) {
    std::vector<DrawnLine> lines;
    if (window) Draw(*window, true, 0, grid, lines);
    return lines;
}

std::string LayOut(const std::string& label, const DrawnLine& line, std::size_t width) {
    constexpr std::size_t kLabelColumn = 5, kNarrowest = 24;
    std::string current = label +
                          std::string(label.size() < kLabelColumn ? kLabelColumn - label.size() : 1, ' ') +
                          std::string(2 * line.depth, ' ');
    // Continued lines start under the text, or a little in when the state leaves too little room.
    std::size_t indent = DisplayWidth(current) + (line.state.empty() ? 0 : DisplayWidth(line.state) + 1);
    if (indent + kNarrowest > width) indent = DisplayWidth(current) + 2;
    std::string out;
    bool started = false;
    const auto place = [&](const std::string& word, const char* separator) {
        if (started && DisplayWidth(current) + std::string(separator).size() + DisplayWidth(word) > width) {
            out += current + "\n";
            current = std::string(indent, ' ');
            started = false;
        }
        current += (started ? separator : "") + word;
        started = true;
    };
    if (!line.state.empty()) place(Printable(line.state), " ");
    std::istringstream words(line.text);
    for (std::string word; words >> word;)
        place(Printable(word), " ");
    if (!line.name.empty()) place(Printable(line.name), "  ");
    return out + current + "\n";
}

} // namespace zelhost
