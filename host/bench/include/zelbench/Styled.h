#pragma once
// The bench of the styled-UI toolkit: styled controls created by class name as a script-driven page creates
// them, reached through their style's named children and the toolkit's introspection, and what the
// controls told the toolkit.
#include "ZELTypes.h"
#include "zelrecords/Styled.h"

#include <optional>
#include <string>
#include <vector>

class ZELDialog;
class ZELSYPMetaClassBuilder;
class ZELVidCtl;

namespace zelbench {

// A new control of the class (the caller's reference), created through the meta-class builder that the
// library registers under "<className>SYPMetaClassBuilder" and laid out from its style under parent. Without
// a parent its view is a window of its own, which goes with the control; laid out in a parent, the view
// stays in the parent's tree. Null when no builder describes the class.
ZEL_EXPORT ZELVidCtl* CreateStyledControl(const std::string& className, ZELDialog* parent = nullptr);
// What the class's creator alone makes, as code that constructs the class without the toolkit: not laid
// out and without an introspection adapter. Null as above.
ZEL_EXPORT ZELVidCtl* CreateBareStyledControl(const std::string& className);

// The widget the control is laid out in, or null (not laid out, or destroyed with its parent).
ZEL_EXPORT ZELDialog* StyledView(const ZELVidCtl* control);
// The child that the control's style names name, or null.
ZEL_EXPORT ZELDialog* StyledChild(const ZELVidCtl* control, const std::string& name);
// The short help that the style gives a child of a styled control's view; empty for any other widget.
ZEL_EXPORT std::string ShortHelp(const ZELDialog* widget);

// A person's press of the style's add button: its push button (the first, when it has several). Throws
// ActionError (zelbench/Dialog.h) when the control has none that a person can press.
ZEL_EXPORT void PressAdd(ZELVidCtl* control);
// The toolkit's call that fills a tweaker control's editor text; false, and nothing done, for a control that
// is not a tweaker.
ZEL_EXPORT bool InitializeStyledControl(ZELVidCtl* control);

// The published string property, read and written through the class's description as the toolkit's
// introspection does; nothing, or false, for a property that the class does not publish or cannot write.
ZEL_EXPORT std::optional<std::string> StyledProperty(ZELVidCtl* control, const std::string& property);
ZEL_EXPORT bool SetStyledProperty(ZELVidCtl* control, const std::string& property, const std::string& value);
// Dispatches the class's event handler of that name to the control with fresh event arguments, as the
// style's bindings do, the control as the sender; false when the class has no such handler or it made none.
ZEL_EXPORT bool DispatchStyledHandler(ZELVidCtl* control, const std::string& handlerName);

// What the class's library published to the toolkit (asking for it, as the toolkit does on first use); null
// as for CreateStyledControl.
ZEL_EXPORT const ZELSYPMetaClassBuilder* StyledClassDescription(const std::string& className);

// Every change a control announced through its introspection adapter, in order.
using zelrecords::PropertyChange;
ZEL_EXPORT const std::vector<PropertyChange>& PropertyChanges();

// Forgets the builders (the toolkit asks again on next use) and the announced changes.
ZEL_EXPORT void ResetStyled();

} // namespace zelbench
