/*
 * Ties the references that scripts hold to the life of their world's state.
 */
#include "BindingState.h"

#include "PageBindings.h"

#include "ZELIUserSettings.h"
#include "ZELVidCtl.h"

namespace zelhost {

BindingState::BindingState(ES::World& world) : world(world) {}

// A null pointer marks an entry already released, which must not be released twice.
BindingState::~BindingState() {
    for (EditorEntry& entry : editors)
        if (entry.editor) entry.editor->Release();
    for (ControlEntry& entry : controls)
        if (entry.control) entry.control->Release();
}

} // namespace zelhost
