#include "BindingState.h"

#include "ZELIUserSettings.h"
#include "zelbench/Script.h"

namespace zelhost {

namespace {

void Define(duk_context* ctx) {
    script::AttachWorldData(ctx, std::make_unique<BindingState>());
}

void InstallBindingState(duk_context* ctx, ES::World& /*world*/) {
    script::Install(ctx, Define);
}
ZELBENCH_SCRIPT_BINDING(InstallBindingState);

} // namespace

BindingState::~BindingState() {
    for (EditorEntry& entry : editors)
        if (entry.editor) entry.editor->Release();
}

} // namespace zelhost
