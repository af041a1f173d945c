#pragma once
// What the host object's bindings keep for one script world: the widgets and editors that scripts hold.
// Scripts hold them by number, never by pointer, so that a destroyed widget or a released editor fails
// cleanly instead of dangling.
#include "zelbench/Dialog.h"
#include "zelbench/ScriptBinding.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class ZELDialog;
class ZELIUserSettings;
class ZELVidCtl;

namespace ES {
class World;
}

namespace zelhost {

class PageHandlers;

struct WidgetEntry {
    ZELDialog* widget = nullptr; // valid only while the toolkit still answers the serial number
    std::string description;     // kind and name, for the error once it is gone
};

struct EditorEntry {
    ZELIUserSettings* editor = nullptr; // the script's reference; null once released
    std::string description;
    ZELDialog* page = nullptr; // the root widget of the page built last
    unsigned long pageSerial = 0;
};

struct ControlEntry {
    ZELVidCtl* control = nullptr; // the script's reference; null once released
    std::string description;
};

class BindingState : public zelscript::WorldData {
public:
    // The world that the bindings serve, in which the script page's handlers run.
    explicit BindingState(ES::World& world);
    BindingState(const BindingState&) = delete;
    BindingState& operator=(const BindingState&) = delete;
    // Gives back the references of the editors and styled controls that the script did not release.
    ~BindingState() override;

    ES::World& world;

    // By serial number (zelbench::WidgetSerial).
    std::unordered_map<unsigned long, WidgetEntry> widgets;
    // By the handle's id.
    std::vector<EditorEntry> editors;
    // The pages that builds made in options frames, as the host's options dialog holds them.
    std::vector<zelbench::OptionsPage> optionsPages;
    // By the handle's id.
    std::vector<ControlEntry> controls;

    // The script-driven page that host.createPage made last, its handlers, and what they raised since
    // they were last asked for (PageHandlers).
    ZELDialog* page = nullptr;
    unsigned long pageSerial = 0;
    std::unique_ptr<PageHandlers> pageHandlers;
    std::vector<std::string> pageErrors;
    // Whether the script runs as the page of zelhost's options dialog (host.optionsDialog).
    bool optionsDialog = false;
};

// The state of the world that the call runs in.
inline BindingState& StateOf(const zelscript::Call& call) {
    return call.World<BindingState>();
}

} // namespace zelhost
