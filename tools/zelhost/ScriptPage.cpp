/*
 * Reads the script first, then installs the host object and the library's functions, and runs the
 * source last. A step that fails fills problem_ and the page stays null. state_ is still null
 * after a failed read, so the later calls test it.
 */
#include "ScriptPage.h"

#include "BindingState.h"
#include "HostObject.h"
#include "ScriptFile.h"

#include "zelbench/Script.h"
#include "zelbench/WidgetIdentity.h"

#include <utility>

namespace zelhost {

ScriptPage::ScriptPage(const std::string& libraryPath, const std::string& scriptPath) {
    std::string source;
    if (!ReadScript(scriptPath, source, problem_)) return;
    try {
        state_ = &InstallHostObject(world_);
        zelbench::LoadScriptModule(world_, libraryPath);
    } catch (const std::exception& e) {
        problem_ = e.what();
        return;
    }
    state_->optionsDialog = true;
    const zelbench::ScriptOutcome outcome = zelbench::RunScript(world_, source, scriptPath);
    if (!outcome.ok)
        problem_ = outcome.error;
    else if (!Page())
        problem_ = scriptPath + " made no page (host.createPage)";
}

ZELDialog* ScriptPage::Page() const {
    return state_ && zelbench::Alive(state_->page, state_->pageSerial) ? state_->page : nullptr;
}

// Swaps in an empty list, so that an error is handed out once.
std::vector<std::string> ScriptPage::TakeErrors() {
    return state_ ? std::exchange(state_->pageErrors, {}) : std::vector<std::string>{};
}

} // namespace zelhost
