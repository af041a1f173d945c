#pragma once
// Base of every widget of the headless dialog toolkit.
//
// A widget is created with (parent, name, style) and belongs to its parent, which destroys it with itself;
// a widget without a parent is a top-level window and lives until it is deleted. Windows (dialogs, notify
// boxes) created under a parent belong to it as well but are not laid out in it: they are top-level
// windows of their own. The name is the widget's resource key: a widget without an explicit title shows
// the title that the resource files of its ancestors give for its name (see GetResourceFilename).
#include "ZELCommand.h"
#include "ZELString.h"
#include "ZELUnicodeString.h"

#include <cstddef>
#include <new>
#include <vector>

// States of check and radio buttons.
constexpr unsigned long ZELDlgChecked = 0x40000;
constexpr unsigned long ZELDlgUnchecked = 0x80000;
// Sensitivity and visibility.
constexpr unsigned long ZELDlgSensitive = 8;
constexpr unsigned long ZELDlgInsensitive = 16;
constexpr unsigned long ZELDlgShow = 2;
constexpr unsigned long ZELDlgHide = 4;
// Mode of SetLine: insert the line.
constexpr int ZELDlgDataAdd = 64;

// Styles, given when a widget is created: what it asks of its drawing. The toolkit keeps a widget's style as
// given (GetStyle) and reports it; its drawings here do not act on it.
constexpr unsigned long ZELDlgStyleFramed = 0x1;         // a border around the widget
constexpr unsigned long ZELDlgStyleOKButton = 0x200;     // a window closed by its OK button
constexpr unsigned long ZELDlgStyleInformation = 0x4000; // a box that informs
constexpr unsigned long ZELDlgStyleGrowWidth = 0x40000;  // wider than it needs when its cell is
constexpr unsigned long ZELDlgStyleGrowHeight = 0x80000; // taller than it needs when its cell is
constexpr unsigned long ZELDlgStyleWarning = 0x100000;   // a box that warns
constexpr unsigned long ZELDlgStyleReadOnly = 0x4000000; // text that a person reads but does not edit
constexpr unsigned long ZELDlgStyleCentered = 0x8000000; // centred in the widget, or a window on its owner

// Justification of a widget's place in its parent's grid (SetGridConstraints). The attachments are the sides
// of its cell that the widget holds to: attached to both sides of a direction, it stretches between them;
// to one, it sits against that side.
constexpr unsigned long ZELDlgAttachLeft = 2;
constexpr unsigned long ZELDlgAttachRight = 4;
constexpr unsigned long ZELDlgAttachTop = 8;
constexpr unsigned long ZELDlgAttachBottom = 16;
// Attached to every side: the widget fills its cell.
constexpr unsigned long ZELDlgAttachAll =
    ZELDlgAttachLeft | ZELDlgAttachRight | ZELDlgAttachTop | ZELDlgAttachBottom;
// The widget keeps the width, or the height, that it needs instead of stretching, centred between the sides
// it is attached to. The drawings here honour the attachments only, not these.
constexpr unsigned long ZELDlgKeepWidth = 32;
constexpr unsigned long ZELDlgKeepHeight = 64;

// Place of a widget in its parent's grid: (row, column), spanning width columns and height rows.
struct ZELDlgGridConstraints {
    int row = 0;
    int column = 0;
    int width = 1;
    int height = 1;
    unsigned long justification = 0;
};

class ZEL_EXPORT ZELDialog : public ZELCommand {
public:
    ZELDialog(ZELDialog* parent, const ZELString& name, unsigned long style);
    ~ZELDialog() override;

    // Widgets are allocated through the toolkit, which may fail an allocation (see
    // zelbench/WidgetAllocation.h): the nothrow form then yields null, the plain form throws std::bad_alloc.
    static void* operator new(std::size_t size);
    static void* operator new(std::size_t size, const std::nothrow_t&) noexcept;
    static void operator delete(void* widget) noexcept;
    static void operator delete(void* widget, const std::nothrow_t&) noexcept;

    const ZELString& GetName() const { return name_; }
    unsigned long GetStyle() const { return style_; }
    // The widget this one was created under (for a window, the widget that owns it), or null.
    ZELDialog* GetDialogParent() const { return parent_; }
    // Laid-out children in creation order; windows owned by this widget are not among them.
    int GetChildCount() const { return static_cast<int>(children_.size()); }
    ZELDialog* GetChild(int index) const;
    // Whether this widget is a window (a top-level window of its own).
    bool IsWindow() const { return window_; }

    // ZELDlgSensitive or ZELDlgInsensitive; other values are ignored.
    void SetSensitivity(unsigned long sensitivity);
    unsigned long GetSensitivity() const { return sensitivity_; }
    // ZELDlgShow or ZELDlgHide; other values are ignored.
    void SetVisibility(unsigned long visibility);
    unsigned long GetVisibility() const { return visibility_; }

    // An explicit title wins over the resource title.
    void SetTitle(const ZELUnicodeString& title);
    // The explicit title, else the resource title for the widget's name, else empty.
    ZELUnicodeString GetTitle() const;

    void SetGridConstraints(int row, int column, int width, int height, unsigned long justification);
    // False (and constraints untouched) while the widget has no place in its parent's grid.
    bool GetGridConstraints(ZELDlgGridConstraints& constraints) const;
    // Whether a column of this container's grid grows with the container (flag non-zero) or not.
    void SetGridColumnResizable(int column, int flag);
    int IsGridColumnResizable(int column) const;

    // Size of the text area in characters (editors, combos, lists); 0 until set.
    void SetVisibleTextWidth(int characters) { visibleTextWidth_ = characters; }
    int GetVisibleTextWidth() const { return visibleTextWidth_; }
    void SetVisibleTextHeight(int lines) { visibleTextHeight_ = lines; }
    int GetVisibleTextHeight() const { return visibleTextHeight_; }

    // The resource file (and catalog) name of this widget at a level of its class chain: a class with
    // resources answers its own name at level 0 or less and defers higher levels to its base with the level
    // lowered by the levels it answers. An empty answer ends the chain; the toolkit's classes have none.
    virtual ZELString GetResourceFilename(int level) const;

    // Destroys the widget once the notification being delivered is done (at once when none is).
    void RequestDelayedDestruction();

protected:
    enum class Placement { Laid, Window };
    ZELDialog(ZELDialog* parent, const ZELString& name, unsigned long style, Placement placement);

private:
    void Detach(ZELDialog* child);

    ZELString name_;
    unsigned long style_;
    ZELDialog* parent_;
    bool window_;
    std::vector<ZELDialog*> children_;
    std::vector<ZELDialog*> windows_;
    bool destroying_ = false;
    unsigned long sensitivity_ = ZELDlgSensitive;
    unsigned long visibility_ = ZELDlgShow;
    bool hasTitle_ = false;
    ZELUnicodeString title_;
    bool hasGrid_ = false;
    ZELDlgGridConstraints grid_;
    std::vector<int> resizableColumns_;
    int visibleTextWidth_ = 0;
    int visibleTextHeight_ = 0;
};
