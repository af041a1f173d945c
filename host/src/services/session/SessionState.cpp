#include "SessionState.h"

zelrecords::SessionBench& TheSessionState() {
    static zelrecords::SessionBench state;
    return state;
}
