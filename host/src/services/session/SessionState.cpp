#include "SessionState.h"

namespace standin::services {

zelrecords::SessionState& TheSessionState() {
    static zelrecords::SessionState state;
    return state;
}

} // namespace standin::services
