#include "BindingState.h"

#include "ZELIUserSettings.h"

namespace zelhost {

namespace {

void Define(duk_context* ctx) {
    script::AttachWorldData(ctx, std::make_unique<BindingState>());
}

ZELHOST_SCRIPT_BINDINGS(Define);

} // namespace

BindingState::~BindingState() {
    for (EditorEntry& entry : editors)
        if (entry.editor) entry.editor->Release();
}

} // namespace zelhost
