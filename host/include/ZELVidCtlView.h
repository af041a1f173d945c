#pragma once
// The widget in which the styled-UI toolkit lays out a styled control: a frame holding the children that the
// control's style names, placed in its grid, each with the texts and published properties the style gives
// it, and the style's events bound to the control's event handlers. The view keeps the handlers it bound for
// as long as it lives; they hold the control weakly, so that a view that outlives its control (in the
// dialog tree of a page) carries its events nowhere.
#include "ZELDlgFrame.h"

class ZELSYPEventHandler;
class ZELSYPMetaClassBuilder;
class ZELVidCtl;

class ZEL_EXPORT ZELVidCtlView : public ZELDlgFrame {
public:
    // Named after the control's class. description gives the properties and handlers that the style names;
    // null lays out the children with neither.
    ZELVidCtlView(ZELDialog* parent, ZELVidCtl& control, const ZELSYPMetaClassBuilder* description);
    ~ZELVidCtlView() override;

    // The child that the style names name, or null.
    ZELDialog* GetNamedChild(const ZELString& name) const;
    // The short help the style gives the child; empty without one.
    ZELUnicodeString GetShortHelp(const ZELDialog* child) const;
    // Reads the property of control again into every child that shows it.
    void ShowProperty(ZELVidCtl& control, const ZELString& property);

private:
    // The host's record of what the style made: the named children, their texts, properties and bindings.
    class Layout;

    void OnBoundEvent(ZELCommand* sender, ZELNotification* notification, ZELCommandClientData binding);

    Layout* layout_;
};
