#include "PageWords.h"

#include "zelbench/WidgetView.h"

#include <charconv>
#include <regex>

namespace zelbench {

namespace {

// What a person calls a widget of the kind.
const char* Noun(WidgetKind kind) {
    switch (kind) {
    case WidgetKind::Frame:
    case WidgetKind::ToolsOptionsFrame:
        return "the group";
    case WidgetKind::ZELImmTypeChooseFrame:
        return "the type chooser";
    case WidgetKind::Label:
        return "the label";
    case WidgetKind::PushButton:
        return "the button";
    case WidgetKind::CheckButton:
        return "the check box";
    case WidgetKind::RadioButton:
        return "the choice";
    case WidgetKind::Lock:
        return "the padlock";
    case WidgetKind::Editor:
    case WidgetKind::ZELVidCtlLineEditor:
        return "the text field";
    case WidgetKind::Spinner:
        return "the number field";
    case WidgetKind::Combo:
        return "the drop-down list";
    case WidgetKind::SelectorList:
        return "the list";
    case WidgetKind::Window:
    case WidgetKind::Dialog:
    case WidgetKind::Notify:
        return "the window";
    case WidgetKind::Widget:
        break;
    }
    return "the control";
}

std::string Title(const ZELDialog& widget) {
    std::string title = widget.GetTitle().ConvertToUTF8();
    while (!title.empty() && (title.back() == ':' || title.back() == ' '))
        title.pop_back();
    return title.substr(std::min(title.find_first_not_of(' '), title.size()));
}

template <class Number> std::string Shortest(Number value) {
    char text[64];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value);
    return error == std::errc() ? std::string(text, end) : std::string("?");
}

} // namespace

std::string ShownName(const ZELDialog* widget) {
    if (const std::string title = Title(*widget); !title.empty()) return title;
    std::string name = Noun(KindOfWidget(widget));
    for (const ZELDialog* holder = widget; !holder->IsWindow() && holder->GetDialogParent();) {
        holder = holder->GetDialogParent();
        if (const std::string title = Title(*holder); !title.empty()) return name + " in \"" + title + "\"";
    }
    return name;
}

std::string NumberText(double value) {
    return Shortest(value);
}

std::string NumberText(float value) {
    return Shortest(value);
}

std::optional<int> ShownDecimals(const std::string& format) {
    static const std::regex fixed("%[-+ #0]*[0-9]*(\\.([0-9]*))?[fF]");
    std::smatch match;
    if (!std::regex_search(format, match, fixed)) return std::nullopt;
    if (!match[1].matched) return 6;
    return match[2].length() == 0 ? 0 : std::stoi(match[2].str());
}

} // namespace zelbench
