/*
 * Draws widgets as indented text for reading and comparing. Each widget is first read into a
 * WidgetView, from which RenderInto writes a line with class, name, title, grid place and state,
 * then its list lines, then its children one level deeper in grid order. RenderLines keeps each
 * line's widget beside the text, while the Render functions join the texts. The naming helpers at
 * the end also serve the messages of refused actions.
 */
#include "zelbench/Dialog.h"

#include "zelbench/WidgetView.h"

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

namespace zelbench {
namespace {

// Escapes quotes, backslashes and line breaks, so that a text of several lines still takes one
// line of the render and its end stays clear.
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
std::string State(const WidgetView& view) {
    std::string state;
    switch (view.kind) {
    case WidgetKind::Lock:
        state += view.checked ? " locked" : " unlocked";
        break;
    case WidgetKind::CheckButton:
    case WidgetKind::RadioButton:
        state += view.checked ? " checked" : " unchecked";
        break;
    case WidgetKind::Editor:
    case WidgetKind::ZELVidCtlLineEditor:
    case WidgetKind::Notify:
        state += " text=" + Quote(view.text);
        break;
    case WidgetKind::Spinner:
        state += " value=" + view.formatted;
        break;
    case WidgetKind::ZELImmTypeChooseFrame:
        state += " type=" + Quote(view.chosenType);
        break;
    case WidgetKind::Frame:
    case WidgetKind::ToolsOptionsFrame:
    case WidgetKind::Label:
    case WidgetKind::PushButton:
    case WidgetKind::Combo:
    case WidgetKind::SelectorList:
    case WidgetKind::Window:
    case WidgetKind::Dialog:
    case WidgetKind::Widget:
        break;
    }
    // Help and the two flags apply to every kind and appear only when they differ from the usual
    // case; a plain, operable widget shows none of them.
    if (!view.shortHelp.empty()) state += " help=" + Quote(view.shortHelp);
    if (!view.sensitive) state += " insensitive";
    if (!view.visible) state += " hidden";
    return state;
}

void RenderInto(const WidgetView& view, int depth, std::vector<RenderedLine>& out) {
    const std::string indent(2 * depth, ' ');
    std::string line = indent + view.className + " " + view.name;
    if (!view.title.empty()) line += " " + Quote(view.title);
    out.push_back({view.widget, line + GridPlace(view) + State(view)});
    for (std::size_t i = 0; i < view.lines.size(); ++i) {
        const bool selected = std::ranges::find(view.selection, static_cast<int>(i)) != view.selection.end();
        // List lines carry no widget pointer, since they are not widgets. The selected ones are
        // marked with a star, the others with a dash.
        out.push_back({nullptr, indent + (selected ? "  * " : "  - ") + Quote(view.lines[i])});
    }
    for (const WidgetView* child : InGridOrder(view.children))
        RenderInto(*child, depth + 1, out);
}

std::string Joined(const std::vector<RenderedLine>& lines) {
    std::string out;
    for (const RenderedLine& line : lines)
        out += line.text + "\n";
    return out;
}

} // namespace

std::string KindOf(const ZELDialog* widget) {
    if (!widget) return "";
    // Names the object's dynamic class, so a page class appears under its own name rather than its
    // toolkit base's.
    const char* mangled = typeid(*widget).name();
    int status = 0;
    // The demangler allocates its result with malloc, hence free as the deleter. If it fails, the
    // mangled name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    constexpr std::string_view prefix = "ZELDlg";
    // ZELDlgFrame becomes Frame; a class called just ZELDlg keeps its name, as nothing would be
    // left of it.
    if (name.size() > prefix.size() && name.starts_with(prefix)) name.erase(0, prefix.size());
    return name;
}

std::string GridPlace(const WidgetView& view) {
    if (!view.grid) return "";
    const ZELDlgGridConstraints& grid = *view.grid;
    std::string place = " [" + std::to_string(grid.row) + "," + std::to_string(grid.column);
    // The span is written only when it is not one cell: row 2, column 0 gives " [2,0]", and with
    // width 3 and height 1 " [2,0 3x1]".
    if (grid.width != 1 || grid.height != 1)
        place += " " + std::to_string(grid.width) + "x" + std::to_string(grid.height);
    return place + "]";
}

std::string Describe(const ZELDialog* widget) {
    return KindOf(widget) + " \"" + widget->GetName().Str() + "\"";
}

std::vector<RenderedLine> RenderLines(ZELDialog* widget) {
    std::vector<RenderedLine> lines;
    if (widget) RenderInto(ViewOf(*widget), 0, lines);
    return lines;
}

std::string Render(const ZELDialog* widget) {
    // Drawing changes nothing; the lines merely name the widgets they draw.
    return Joined(RenderLines(const_cast<ZELDialog*>(widget)));
}

std::string Render() {
    std::vector<RenderedLine> lines;
    for (ZELDialog* window : TopLevelWindows())
        RenderInto(ViewOf(*window), 0, lines);
    return Joined(lines);
}

} // namespace zelbench
