#include "SessionState.h"

zelbench::SessionBench& TheSessionState() {
    static zelbench::SessionBench state;
    return state;
}
