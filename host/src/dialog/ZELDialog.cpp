#include "ZELDialog.h"

#include "dialog/DialogToolkit.h"
#include "dialog/TextResources.h"

#include <algorithm>
#include <cassert>

namespace {
// Deeper levels than any class chain has; stops a GetResourceFilename that never answers empty.
constexpr int kMaxResourceLevels = 32;
} // namespace

ZELDialog::ZELDialog(ZELDialog* parent, const ZELString& name, unsigned long style)
    : ZELDialog(parent, name, style, Placement::Laid) {}

ZELDialog::ZELDialog(ZELDialog* parent, const ZELString& name, unsigned long style, Placement placement)
    : ZELCommand(parent), name_(name), style_(style), parent_(parent),
      window_(placement == Placement::Window) {
    // A parent being torn down has already taken the list of children it deletes: a child added now
    // would outlive it with a dangling parent.
    assert(!parent_ || !parent_->destroying_);
    if (parent_) (window_ ? parent_->windows_ : parent_->children_).push_back(this);
    standin::dialog::TheDialogToolkit().Register(this, !parent_ || window_);
}

ZELDialog::~ZELDialog() {
    destroying_ = true;
    for (ZELDialog* window : std::vector<ZELDialog*>(windows_))
        delete window;
    for (ZELDialog* child : std::vector<ZELDialog*>(children_))
        delete child;
    if (parent_ && !parent_->destroying_) parent_->Detach(this);
    standin::dialog::TheDialogToolkit().Unregister(this);
}

void ZELDialog::Detach(ZELDialog* child) {
    // A widget belongs to the parent it was made under, in the one list its placement gave it.
    assert(child->parent_ == this);
    [[maybe_unused]] const auto erased = std::erase(child->window_ ? windows_ : children_, child);
    assert(erased == 1);
}

ZELDialog* ZELDialog::GetChild(int index) const {
    return index >= 0 && index < GetChildCount() ? children_[index] : nullptr;
}

void ZELDialog::SetSensitivity(unsigned long sensitivity) {
    // Any other value is ignored and the earlier one stays.
    if (sensitivity == ZELDlgSensitive || sensitivity == ZELDlgInsensitive) sensitivity_ = sensitivity;
}

void ZELDialog::SetVisibility(unsigned long visibility) {
    if (visibility == ZELDlgShow || visibility == ZELDlgHide) visibility_ = visibility;
}

void ZELDialog::SetTitle(const ZELUnicodeString& title) {
    title_ = title;
    hasTitle_ = true;
}

ZELUnicodeString ZELDialog::GetTitle() const {
    if (hasTitle_) return title_;
    // Each ancestor's class chain of resource files, nearest first; the first that names this widget wins.
    const std::string key = name_.Str() + ".Title";
    for (const ZELDialog* holder = this; holder; holder = holder->parent_) {
        for (int level = 0; level < kMaxResourceLevels; ++level) {
            const ZELString file = holder->GetResourceFilename(level);
            if (file.IsEmpty()) break;
            if (const standin::dialog::TextTable* table =
                    standin::dialog::TheTextResources().Resource(file.Str()))
                if (const ZELUnicodeString* title = table->Find(key)) return *title;
        }
    }
    return ZELUnicodeString();
}

void ZELDialog::SetGridConstraints(int row, int column, int width, int height, unsigned long justification) {
    grid_ = {row, column, width, height, justification};
    hasGrid_ = true;
}

bool ZELDialog::GetGridConstraints(ZELDlgGridConstraints& constraints) const {
    // Without constraints the caller's structure is left untouched.
    if (!hasGrid_) return false;
    constraints = grid_;
    return true;
}

void ZELDialog::SetGridColumnResizable(int column, int flag) {
    // Erasing first keeps a column listed once however often it is flagged; with flag 0 the
    // erasure is all that happens.
    std::erase(resizableColumns_, column);
    if (flag) resizableColumns_.push_back(column);
}

int ZELDialog::IsGridColumnResizable(int column) const {
    return std::find(resizableColumns_.begin(), resizableColumns_.end(), column) != resizableColumns_.end();
}

// The empty name ends the level loop in GetTitle at once, so a widget that does not override this
// adds no resource file.
ZELString ZELDialog::GetResourceFilename(int) const {
    return ZELString();
}

void ZELDialog::RequestDelayedDestruction() {
    standin::dialog::TheDialogToolkit().RequestDestruction(this);
}
