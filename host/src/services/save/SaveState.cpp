/*
 * Holds the one state of the save services, built on first use.
 */
#include "services/save/SaveState.h"

namespace standin::services {

zelrecords::SaveBench& TheSaveState() {
    static zelrecords::SaveBench state;
    return state;
}

} // namespace standin::services
