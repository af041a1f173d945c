#pragma once
// What the editor framework keeps for the bench: the live editors, the dump mode the session answers,
// and the editors' requests to close their window.
#include <string>
#include <vector>

namespace standin::editor {

struct EditorFrameworkState {
    int liveEditors = 0;
    int dumpMode = 0;
    std::vector<std::string> closeRequests;
};

EditorFrameworkState& TheEditorFrameworkState();

} // namespace standin::editor
