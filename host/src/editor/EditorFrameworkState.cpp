#include "EditorFrameworkState.h"

EditorFrameworkState& TheEditorFrameworkState() {
    static EditorFrameworkState state;
    return state;
}
