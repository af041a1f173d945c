#include "PageDrawing.h"

#include "PrintableText.h"
#include "TextWrap.h"

#include "ZELDlgLock.h"
#include "zelbench/Dialog.h"
#include "zelbench/WidgetView.h"

#include <algorithm>
#include <sstream>

namespace zelhost {

namespace {

using zelbench::WidgetKind;
using zelbench::WidgetView;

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
    // The window itself is still tested, but nothing above it: an insensitive owner of a dialog
    // does not grey the dialog's widgets.
    for (const ZELDialog* holder = &widget; holder;
         holder = holder->IsWindow() ? nullptr : holder->GetDialogParent())
        if (holder->GetSensitivity() != ZELDlgSensitive) return true;
    return false;
}

std::string Flags(const ZELDialog& widget) {
    // The lock is asked first and wins, so a widget both locked and insensitive reads "(locked)",
    // the more specific reason.
    if (const ZELDlgLock* lock = zelbench::LockOf(&widget); lock && lock->IsLocked()) return "(locked)";
    return Greyed(widget) ? "(greyed out)" : "";
}

// The state a person sees first, and whether the widget draws a line at all; text may be changed.
bool StateOf(const WidgetView& view, std::string& state, std::string& text) {
    // A spacer label or a container draws nothing; a widget of a kind drawn nowhere else shows it.
    const auto plain = [&](bool container) {
        if (!Blank(text)) return true;
        if (container || !view.children.empty()) return false;
        text = "{" + view.className + "}";
        return true;
    };
    switch (view.kind) {
    case WidgetKind::RadioButton:
        state = view.checked ? "(*)" : "( )";
        return true;
    case WidgetKind::CheckButton:
        state = view.checked ? "[x]" : "[ ]";
        return true;
    case WidgetKind::Lock:
        state = view.checked ? "[locked]" : "[unlocked]";
        return true;
    case WidgetKind::Editor:
    case WidgetKind::ZELVidCtlLineEditor:
        state = Quoted(view.text);
        return true;
    case WidgetKind::Spinner:
        state = "[" + Trimmed(view.formatted) + "]";
        return true;
    case WidgetKind::PushButton:
        text = "<" + text + ">";
        return true;
    case WidgetKind::Notify:
        return false; // a box is shown as a box
    case WidgetKind::Combo:
    case WidgetKind::SelectorList:
        return true;
    case WidgetKind::ZELImmTypeChooseFrame:
        if (view.chosenType.empty()) return plain(false);
        state = "[" + view.chosenType + "]";
        return true;
    case WidgetKind::Label:
        return plain(true);
    case WidgetKind::Frame:
    case WidgetKind::ToolsOptionsFrame:
    case WidgetKind::Window:
    case WidgetKind::Dialog:
    case WidgetKind::Widget:
        return plain(false);
    }
    return true;
}

void DrawLines(const WidgetView& list, int depth, std::vector<DrawnLine>& out) {
    const bool many = list.kind == WidgetKind::SelectorList;
    for (std::size_t i = 0; i < list.lines.size(); ++i) {
        const bool selected = std::ranges::find(list.selection, static_cast<int>(i)) != list.selection.end();
        const std::string state = many ? (selected ? "[x]" : "[ ]") : (selected ? "(*)" : "( )");
        out.push_back({nullptr, true, depth, state, list.lines[i], "line " + std::to_string(i)});
    }
}

// shown: whether its parents are.
void Draw(const WidgetView& view, bool shown, int depth, bool grid, std::vector<DrawnLine>& out) {
    shown = shown && view.visible;
    DrawnLine line{view.widget, false,      depth,
                   "",          view.title, view.name + (grid ? zelbench::GridPlace(view) : "")};
    line.drawn = StateOf(view, line.state, line.text) && shown;
    if (const std::string flags = Flags(*view.widget); line.drawn && !flags.empty())
        line.text += (Blank(line.text) ? "" : " ") + flags;
    out.push_back(line);
    const int inner = line.drawn ? depth + 1 : depth;
    if (line.drawn) DrawLines(view, inner, out);
    for (const WidgetView* child : zelbench::InGridOrder(view.children))
        Draw(*child, shown, inner, grid, out);
}

} // namespace

std::vector<DrawnLine> DrawWindow(ZELDialog* window, bool grid) {
    std::vector<DrawnLine> lines;
    if (window) Draw(zelbench::ViewOf(*window), true, 0, grid, lines);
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
