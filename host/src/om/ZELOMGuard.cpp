/*
 * Every guard locks the same non-recursive mutex, so a thread must not nest guards.
 */
#include "ZELOMGuard.h"

#include <mutex>

namespace {

std::mutex& GuardMutex() {
    static std::mutex mutex;
    return mutex;
}

} // namespace

ZELOMGuard::ZELOMGuard() {
    GuardMutex().lock();
}
ZELOMGuard::~ZELOMGuard() {
    GuardMutex().unlock();
}
