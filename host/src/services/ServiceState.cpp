#include "services/ServiceState.h"

ServiceState& TheServiceState() {
    static ServiceState state;
    return state;
}
