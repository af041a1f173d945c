#pragma once
// A styled control of the styled-UI toolkit: an object of the object modeler whose children a style file
// lays out. A control names its style when it is constructed (SetCustomStyle); the toolkit creates it
// through its class's meta-class builder and lays it out under a parent widget, in a view (ZELVidCtlView)
// that holds the style's children and carries their events to the control's event handlers.
//
// The control is a command, so that windows it opens can report to it (SetFather) and it can attach
// callbacks. Its view belongs to the dialog tree it was laid out in; a view laid out without a parent is the
// control's own and goes with it.
#include "ZELCommand.h"
#include "ZELISYPIntrospectable.h"
#include "ZELString.h"

class ZELDialog;
class ZELVidCtlView;

class ZEL_EXPORT ZELVidCtl : public ZELISYPIntrospectable, public ZELCommand {
    ZEL_DECLARE_METAOBJECT()
    ZELVidCtl();
    ~ZELVidCtl() override;

    // The style file (a name in the styles folder of the resources), its variant, and the variant to lay out
    // when the file has not the first one (empty for none).
    void SetCustomStyle(const ZELString& style, const ZELString& variant, const ZELString& fallbackVariant);
    const ZELString& GetCustomStyle() const { return style_; }
    const ZELString& GetCustomStyleVariant() const { return variant_; }
    const ZELString& GetFallbackVariant() const { return fallbackVariant_; }

    // The child that the style names name, or null: no such child, the control not laid out, or its view
    // destroyed with its parent.
    ZELDialog* TryRetrieveSypNamedObject(const ZELString& name) const;

    // The toolkit's: lays the control out from its style under parent, the properties that its class
    // publishes shown and the style's events bound to its handlers, and gives the control its introspection
    // adapter. Without a parent the view is a window of the control's own. Once only: later calls answer the
    // view of the first.
    ZELVidCtlView* LayOut(ZELDialog* parent);
    // The view, or null before LayOut and once it is destroyed.
    ZELVidCtlView* GetView() const;

    // Null until the control is laid out.
    ZELSYPIntrospectableAdapter* GetIntrospectableAdapter() override { return adapter_; }

private:
    ZELString style_;
    ZELString variant_;
    ZELString fallbackVariant_;
    ZELSYPIntrospectableAdapter* adapter_ = nullptr;
    bool laidOut_ = false;
    ZELVidCtlView* view_ = nullptr;
    unsigned long viewSerial_ = 0; // tells the view from a widget made later at its address
    bool ownsView_ = false;
};
