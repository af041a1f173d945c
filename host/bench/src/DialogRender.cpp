/*
 * Draws widget trees as indented text: a widget's kind, name, title, grid place and state, then
 * the lines of a list, then the children in grid order. RenderInto recurses and appends to one
 * vector; RenderLines returns it with each text beside its widget, and Render joins the texts.
 * Drawing only reads the widgets, which must stay alive meanwhile.
 */
#include "zelbench/Dialog.h"

#include "ZELDlgEditor.h"
#include "ZELDlgLineList.h"
#include "ZELDlgLock.h"
#include "ZELDlgNotify.h"
#include "ZELDlgSpinner.h"
#include "ZELDlgToggleButton.h"
#include "ZELImmTypeChooseFrame.h"
#include "zelbench/Styled.h"

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <tuple>
#include <typeinfo>

namespace zelbench {
namespace {

// Escaping newlines keeps a text of several lines on one drawn line, and escaping quotes and
// backslashes keeps its end recognisable. Other control characters pass through unchanged.
std::string Quote(const std::string& text) {
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') quoted += '\\';
        if (c == '\n')
            quoted += "\\n";
        else
            quoted += c;
    }
    return quoted + "\"";
}

// What a person sees of the widget's own state.
std::string State(const ZELDialog& widget) {
    // Each part brings its own leading space, so parts can be appended in any number, as in "
    // checked insensitive". The first matching kind supplies the value; help and the two flags
    // apply to every kind.
    std::string state;
    if (auto* lock = dynamic_cast<const ZELDlgLock*>(&widget))
        state += lock->IsLocked() ? " locked" : " unlocked";
    else if (auto* toggle = dynamic_cast<const ZELDlgToggleButton*>(&widget))
        state += toggle->GetState() == ZELDlgChecked ? " checked" : " unchecked";
    else if (auto* editor = dynamic_cast<const ZELDlgEditor*>(&widget))
        state += " text=" + Quote(editor->GetText().ConvertToUTF8());
    else if (auto* spinner = dynamic_cast<const ZELDlgSpinner*>(&widget))
        state += " value=" + spinner->GetFormattedValue().Str();
    else if (auto* box = dynamic_cast<const ZELDlgNotify*>(&widget))
        state += " text=" + Quote(box->GetText().ConvertToUTF8());
    else if (auto* chooser = dynamic_cast<const ZELImmTypeChooseFrame*>(&widget))
        state += " type=" + Quote(chooser->GetTypeName().Str());
    if (const std::string help = ShortHelp(&widget); !help.empty()) state += " help=" + Quote(help);
    // These are the widget's own flags: a shown child of a hidden frame is drawn without a mark.
    if (widget.GetSensitivity() == ZELDlgInsensitive) state += " insensitive";
    if (widget.GetVisibility() == ZELDlgHide) state += " hidden";
    return state;
}

void RenderInto(ZELDialog& widget, int depth, std::vector<RenderedLine>& out) {
    const std::string indent(2 * depth, ' ');
    // A complete line could read: PushButton ok "OK" [1,0] insensitive. Two spaces of indent are
    // added for each level.
    std::string line = indent + KindOf(&widget) + " " + widget.GetName().Str();
    if (const std::string title = widget.GetTitle().ConvertToUTF8(); !title.empty())
        line += " " + Quote(title);
    out.push_back({&widget, line + GridPlace(widget) + State(widget)});
    if (auto* lines = dynamic_cast<const ZELDlgLineList*>(&widget)) {
        // List lines are not widgets, so they carry a null pointer. A star marks a selected line,
        // a dash the others.
        for (int i = 0; i < lines->GetLineCount(); ++i) {
            ZELUnicodeString text;
            lines->GetLine(text, i);
            out.push_back(
                {nullptr, indent + (lines->IsSelect(i) ? "  * " : "  - ") + Quote(text.ConvertToUTF8())});
        }
    }
    for (ZELDialog* child : ChildrenInGridOrder(widget))
        RenderInto(*child, depth + 1, out);
}

std::string Joined(const std::vector<RenderedLine>& lines) {
    std::string out;
    for (const RenderedLine& line : lines)
        out += line.text + "\n";
    // Every line ends in a newline, the last one too; no lines give an empty string.
    return out;
}

} // namespace

std::string KindOf(const ZELDialog* widget) {
    if (!widget) return "";
    // Dereferencing makes typeid report the object's dynamic class, not ZELDialog.
    const char* mangled = typeid(*widget).name();
    int status = 0;
    // The demangler allocates with malloc, hence std::free as the deleter. When it fails, the
    // mangled name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    constexpr std::string_view prefix = "ZELDlg";
    // ZELDlgFrame becomes Frame, while ZELImmTypeChooseFrame stays whole. The size test keeps a
    // name that is just the prefix from becoming empty.
    if (name.size() > prefix.size() && name.starts_with(prefix)) name.erase(0, prefix.size());
    return name;
}

std::vector<ZELDialog*> ChildrenInGridOrder(const ZELDialog& widget) {
    std::vector<ZELDialog*> children;
    for (int i = 0; i < widget.GetChildCount(); ++i)
        children.push_back(widget.GetChild(i));
    // False sorts before true, so placed children come first, by row and then column: [0,1], then
    // [1,0], then those without a place.
    auto key = [](const ZELDialog* child) {
        ZELDlgGridConstraints grid;
        const bool placed = child->GetGridConstraints(grid);
        return std::tuple(!placed, placed ? grid.row : 0, placed ? grid.column : 0);
    };
    // Stable, so children with equal keys, such as those without a place, keep their order in the
    // parent.
    std::stable_sort(children.begin(), children.end(),
                     [&](const ZELDialog* a, const ZELDialog* b) { return key(a) < key(b); });
    return children;
}

std::string GridPlace(const ZELDialog& widget) {
    ZELDlgGridConstraints grid;
    if (!widget.GetGridConstraints(grid)) return "";
    // The size appears only when it is not a single cell, width first: [2,0] or [2,0 3x1].
    std::string place = " [" + std::to_string(grid.row) + "," + std::to_string(grid.column);
    if (grid.width != 1 || grid.height != 1)
        place += " " + std::to_string(grid.width) + "x" + std::to_string(grid.height);
    return place + "]";
}

std::string Describe(const ZELDialog* widget) {
    // KindOf accepts null but reading the name does not, so the widget must exist.
    return KindOf(widget) + " \"" + widget->GetName().Str() + "\"";
}

std::vector<RenderedLine> RenderLines(ZELDialog* widget) {
    std::vector<RenderedLine> lines;
    if (widget) RenderInto(*widget, 0, lines);
    return lines;
}

std::string Render(const ZELDialog* widget) {
    // Drawing changes nothing; the lines merely name the widgets they draw.
    return Joined(RenderLines(const_cast<ZELDialog*>(widget)));
}

std::string Render() {
    std::vector<RenderedLine> lines;
    for (ZELDialog* window : TopLevelWindows())
        RenderInto(*window, 0, lines);
    return Joined(lines);
}

} // namespace zelbench
