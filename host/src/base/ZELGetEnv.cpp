/*
 * Looks up an environment variable, answering null for a null name.
 */
#include "ZELGetEnv.h"

#include <cstdlib>

const char* ZELGetEnv(const char* name) { return name ? std::getenv(name) : nullptr; }
