/*
 * Holds the one state of the session services, built on first use.
 */
#include "SessionState.h"

namespace standin::services {

zelrecords::SessionBench& TheSessionState() {
    static zelrecords::SessionBench state;
    return state;
}

} // namespace standin::services
