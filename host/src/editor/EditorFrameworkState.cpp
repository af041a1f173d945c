/*
 * Gives the editor code one shared state, created on first use.
 */
#include "EditorFrameworkState.h"

namespace standin::editor {

EditorFrameworkState& TheEditorFrameworkState() {
    static EditorFrameworkState state;
    return state;
}

} // namespace standin::editor
