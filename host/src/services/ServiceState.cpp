/*
 * Holds the one service state, built on first use and shared by reference.
 */
#include "services/ServiceState.h"

namespace standin::services {

ServiceState& TheServiceState() {
    static ServiceState state;
    return state;
}

} // namespace standin::services
