#pragma once
// The styled-UI toolkit's classes of controls, each described by the meta-class builder that its library
// registers under the named creation function "<class name>SYPMetaClassBuilder": the toolkit asks for a
// builder the first time it needs the class and keeps it. Also what the controls told the toolkit.
#include "ZELString.h"
#include "zelrecords/Styled.h"

#include <map>
#include <string>
#include <vector>

class ZELCommand;
class ZELDialog;
class ZELMetaClass;
class ZELSYPEventHandler;
class ZELSYPMetaClassBuilder;
class ZELVidCtl;

namespace standin::styled {

class StyledClasses {
public:
    // The class's description, or null when no builder of the class is registered or the one registered
    // yields no builder of that class that creates instances (which is reported).
    ZELSYPMetaClassBuilder* Description(const std::string& className);
    // A new control of the class (the caller's reference), laid out from its style under parent; null without
    // a description.
    ZELVidCtl* CreateControl(const std::string& className, ZELDialog* parent);
    // The instance that the class's creator makes, as code that constructs the class without the toolkit
    // gets it: not laid out, no introspection adapter.
    ZELVidCtl* CreateBareControl(const std::string& className);

    std::vector<zelrecords::PropertyChange> propertyChanges;

    // Releases the builders and forgets the changes.
    void Reset();

private:
    std::map<std::string, ZELSYPMetaClassBuilder*> descriptions_; // each with the reference its function gave
};

// The process's one table of styled classes.
StyledClasses& TheStyledClasses();

// Dispatches handler with fresh arguments of argumentsClass (none when it makes none), as a style's binding
// does; the handler is held for the call.
void DispatchWithFreshArguments(ZELSYPEventHandler& handler, const ZELMetaClass* argumentsClass,
                                ZELCommand* sender);

} // namespace standin::styled
