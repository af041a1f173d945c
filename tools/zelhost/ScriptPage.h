#pragma once
// The options dialog's script-driven preference page: its script run in a world of its own, with the host
// object and the library's script functions, as the host runs its newer preference pages. The page is the
// one that the script made with host.createPage; a person's changes on it run the script's handlers there.
#include "ESWorld.h"

#include <string>
#include <vector>

class ZELDialog;

namespace zelhost {

class BindingState;

class ScriptPage {
public:
    // Runs the page script; what went wrong (an unreadable file, an uncaught error, no page made) is said
    // by Problem().
    ScriptPage(const std::string& libraryPath, const std::string& scriptPath);
    ScriptPage(const ScriptPage&) = delete;
    ScriptPage& operator=(const ScriptPage&) = delete;

    // The page, or null when the script made none or it is gone.
    ZELDialog* Page() const;
    // Empty when the page was built.
    const std::string& Problem() const { return problem_; }
    // What the page's handlers raised since the last call, each "FILE:LINE: message".
    std::vector<std::string> TakeErrors();

private:
    ES::World world_;
    BindingState* state_ = nullptr;
    std::string problem_;
};

} // namespace zelhost
