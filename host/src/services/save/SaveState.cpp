#include "SaveState.h"

zelbench::SaveBench& TheSaveState() {
    static zelbench::SaveBench state;
    return state;
}
