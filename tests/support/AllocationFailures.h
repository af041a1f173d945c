#pragma once
// What a page or a dialog leaves when the toolkit refuses a widget (zelbench/WidgetAllocation.h): the
// widgets it made, the windows that appeared, and the add-attribute dialog's creations one by one, which
// both of its callers test.
#include "ZELDialog.h"
#include "zelbench/Dialog.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace zeltest {

// Every widget below root, by name, depth first in creation order.
inline std::vector<std::string> DescendantNames(const ZELDialog* root) {
    std::vector<std::string> names;
    for (int i = 0; root && i < root->GetChildCount(); ++i) {
        names.push_back(root->GetChild(i)->GetName().Str());
        for (std::string& below : DescendantNames(root->GetChild(i)))
            names.push_back(std::move(below));
    }
    return names;
}

// The names of the top-level windows that are not among before: a widget made without its parent shows as
// one.
inline std::vector<std::string> NewTopLevelWindows(const std::vector<ZELDialog*>& before) {
    std::vector<std::string> names;
    for (ZELDialog* window : zelbench::TopLevelWindows())
        if (std::find(before.begin(), before.end(), window) == before.end())
            names.push_back(window->GetName().Str());
    return names;
}

// The add-attribute dialog's creations in their order: the one that fails, how many pass before it, what
// the dialog then holds (depth first; for a dialog that could not be made, what the next press makes), and
// whether a person can choose an attribute in it.
struct AddAttributeAllocation {
    const char* name;
    long passing;
    bool dialogMade;
    std::vector<std::string> made;
    bool offersAttributes;
};

inline void PrintTo(const AddAttributeAllocation& c, std::ostream* out) {
    *out << c.name;
}

// chooser: the name that the caller gives the dialog, which its type chooser takes.
inline std::vector<AddAttributeAllocation> AddAttributeAllocations(const std::string& chooser) {
    return {{"AddAttribute", 0, false, {"SelFrame", chooser, "AttFrame", "lblAtt", "cmbAtt"}, true},
            {"SelFrame", 1, true, {}, false},
            // Without the type chooser the dialog stops.
            {"TypeChooser", 2, true, {"SelFrame"}, false},
            {"AttFrame", 3, true, {"SelFrame", chooser}, false},
            {"lblAtt", 4, true, {"SelFrame", chooser, "AttFrame", "cmbAtt"}, true},
            {"cmbAtt", 5, true, {"SelFrame", chooser, "AttFrame", "lblAtt"}, false}};
}

} // namespace zeltest
