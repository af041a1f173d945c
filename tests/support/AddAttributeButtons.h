#pragma once
// The add-attribute dialog's buttons and its close box, as a person presses them, with what each does for
// the caller that opened the dialog: OK and Apply append the chosen attribute; OK, Close and the close box
// hide the dialog.
#include "ZELDialog.h"
#include "zelbench/Dialog.h"

#include <functional>
#include <ostream>
#include <vector>

namespace zeltest {

struct AddAttributeButton {
    const char* name;
    std::function<void(ZELDialog*)> press;
    bool appends;
    bool staysShown;
};

inline void PrintTo(const AddAttributeButton& button, std::ostream* out) {
    *out << button.name;
}

inline std::vector<AddAttributeButton> AddAttributeButtons() {
    return {{"OK", zelbench::PressOK, true, false},
            {"Apply", zelbench::PressApply, true, true},
            {"Close", zelbench::PressClose, false, false},
            {"CloseBox", zelbench::CloseWindow, false, false}};
}

} // namespace zeltest
