#include "BindingState.h"

#include "ZELIUserSettings.h"

namespace zelhost {

BindingState::~BindingState() {
    for (EditorEntry& entry : editors)
        if (entry.editor) entry.editor->Release();
}

} // namespace zelhost
