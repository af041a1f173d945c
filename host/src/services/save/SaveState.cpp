#include "services/save/SaveState.h"

namespace standin::services {

zelrecords::SaveState& TheSaveState() {
    static zelrecords::SaveState state;
    return state;
}

} // namespace standin::services
