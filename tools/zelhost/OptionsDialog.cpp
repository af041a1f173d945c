#include "OptionsDialog.h"

#include "ZELDlgDialog.h"
#include "ZELDlgFrame.h"
#include "ZELIUserSettings.h"
#include "zelbench/Dialog.h"
#include "zelbench/ObjectModeler.h"
#include "zelbench/WidgetIdentity.h"

#include <algorithm>
#include <charconv>
#include <sstream>
#include <stdexcept>
#include <tuple>

namespace zelhost {

namespace {

// The editor classes that the library registers, in registration order.
std::vector<std::string> EditorClasses() {
    std::vector<std::string> classes;
    for (const zelbench::Registration& r : zelbench::Registrations())
        if (r.kind == zelbench::Registration::Kind::Implementation && r.interfaceName == "ZELIUserSettings" &&
            std::find(classes.begin(), classes.end(), r.name) == classes.end())
            classes.push_back(r.name);
    return classes;
}

// Children in the order the render draws them: by grid row, then column; unplaced ones last.
std::vector<ZELDialog*> InDrawingOrder(const ZELDialog& widget) {
    std::vector<ZELDialog*> children;
    for (int i = 0; i < widget.GetChildCount(); ++i)
        children.push_back(widget.GetChild(i));
    auto key = [](const ZELDialog* child) {
        ZELDlgGridConstraints grid;
        const bool placed = child->GetGridConstraints(grid);
        return std::tuple(!placed, placed ? grid.row : 0, placed ? grid.column : 0);
    };
    std::stable_sort(children.begin(), children.end(),
                     [&](const ZELDialog* a, const ZELDialog* b) { return key(a) < key(b); });
    return children;
}

void Collect(ZELDialog* widget, std::vector<ZELDialog*>& out) {
    out.push_back(widget);
    for (ZELDialog* child : InDrawingOrder(*widget))
        Collect(child, out);
}

bool Alive(const ZELDialog* widget, unsigned long serial) {
    return serial != 0 && zelbench::WidgetSerial(widget) == serial;
}

} // namespace

OptionsDialog::OptionsDialog() {
    for (const std::string& name : EditorClasses()) {
        ZELIUserSettings* editor = zelbench::CreateEditor(name);
        if (!editor) continue;
        ZELDlgFrame* frame = zelbench::NewOptionsFrame();
        editor->BuildEditor(frame);
        if (frame->GetChildCount() == 0) {
            delete frame;
            editor->Release();
            continue;
        }
        ZELDialog* page = frame->GetChild(frame->GetChildCount() - 1);
        editor->RefreshEditor();
        tabs_.push_back({name, editor, page, zelbench::WidgetSerial(page)});
    }
}

OptionsDialog::~OptionsDialog() {
    for (const Tab& tab : tabs_)
        tab.editor->Release();
    zelbench::ResetDialog();
}

std::string OptionsDialog::TabTitle(std::size_t tab) const {
    const Tab& shown = tabs_.at(tab);
    if (!Alive(shown.page, shown.pageSerial)) return shown.editorName;
    return shown.page->GetTitle().ConvertToUTF8() + " (" + shown.editorName + ")";
}

std::vector<ZELDialog*> OptionsDialog::Windows() const {
    std::vector<ZELDialog*> windows;
    if (current_ < tabs_.size() && Alive(tabs_[current_].page, tabs_[current_].pageSerial))
        windows.push_back(tabs_[current_].page);
    for (ZELDialog* window : zelbench::TopLevelWindows())
        if (dynamic_cast<ZELDlgDialog*>(window) && window->GetVisibility() == ZELDlgShow)
            windows.push_back(window);
    return windows;
}

std::string OptionsDialog::Draw() {
    numbered_.clear();
    std::string out;
    for (ZELDialog* window : Windows()) {
        std::vector<ZELDialog*> widgets;
        Collect(window, widgets);
        std::istringstream lines(zelbench::Render(window));
        std::size_t next = 0;
        for (std::string line; std::getline(lines, line);) {
            const std::string drawn = line.substr(std::min(line.find_first_not_of(' '), line.size()));
            std::string label;
            if (next < widgets.size() &&
                drawn.starts_with(zelbench::KindOf(widgets[next]) + " " + widgets[next]->GetName().Str())) {
                numbered_.push_back({widgets[next], zelbench::WidgetSerial(widgets[next])});
                label = "[" + std::to_string(numbered_.size()) + "]";
                ++next;
            }
            label.resize(6, ' ');
            out += label + line + "\n";
        }
    }
    return out;
}

ZELDialog* OptionsDialog::Widget(const std::string& reference) const {
    std::size_t number = 0;
    const auto [end, error] = std::from_chars(reference.data(), reference.data() + reference.size(), number);
    if (error == std::errc() && end == reference.data() + reference.size()) {
        if (number == 0 || number > numbered_.size())
            throw std::invalid_argument("no widget numbered " + reference + " (show draws the numbers)");
        const Numbered& entry = numbered_[number - 1];
        if (!Alive(entry.widget, entry.serial))
            throw std::invalid_argument("widget " + reference + " is gone; show draws the numbers again");
        return entry.widget;
    }
    for (ZELDialog* window : Windows()) {
        if (window->GetName().Str() == reference) return window;
        if (ZELDialog* found = zelbench::Find(window, reference)) return found;
    }
    throw std::invalid_argument("no widget named \"" + reference + "\" on this page or in an open dialog");
}

void OptionsDialog::Ok() {
    for (const Tab& tab : tabs_)
        tab.editor->CommitEditor();
}

void OptionsDialog::Cancel() {
    for (const Tab& tab : tabs_)
        tab.editor->CancelEditor();
    for (const Tab& tab : tabs_)
        tab.editor->RefreshEditor();
}

void OptionsDialog::ResetCurrent() {
    if (current_ >= tabs_.size()) return;
    tabs_[current_].editor->ResetEditorToAdminValues();
    tabs_[current_].editor->RefreshEditor();
}

} // namespace zelhost
