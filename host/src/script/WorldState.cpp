#include "WorldState.h"

#include "Globals.h"
#include "ValueAccess.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <stdexcept>

namespace ES::kernel {

namespace {

// An error with no catchpoint left: the heap cannot go on.
void Fatal(void* /*udata*/, const char* message) {
    std::fprintf(stderr, "script kernel: fatal error: %s\n", message ? message : "");
    std::abort();
}

} // namespace

WorldState::WorldState(World& owner) : world(owner), refCounts(1, 0) {
    ctx = duk_create_heap(nullptr, nullptr, nullptr, this, Fatal);
    if (!ctx) throw std::runtime_error("script kernel: cannot create a heap");
    print = [](const std::string& line) { std::cout << line << '\n' << std::flush; };
    auto setUp = [this](duk_context* c) {
        duk_push_heap_stash(c);
        duk_push_array(c);
        refs = duk_get_heapptr(c, -1);
        duk_put_prop_string(c, -2, "refs");
        duk_pop(c);
        InstallGlobals(c);
        duk_push_undefined(c);
    };
    if (!Protected(ctx, 0, setUp)) {
        duk_destroy_heap(ctx);
        throw std::runtime_error("script kernel: cannot install the host's globals");
    }
    duk_pop(ctx);
    RunBindingInstallers(*this);
}

WorldState::~WorldState() {
    pendingError = Value();
    duk_destroy_heap(ctx);
}

WorldState& WorldState::Of(duk_context* ctx) {
    duk_memory_functions functions{};
    duk_get_memory_functions(ctx, &functions);
    return *static_cast<WorldState*>(functions.udata);
}

std::uint32_t WorldState::ReserveSlot() {
    if (!freeSlots.empty()) {
        const std::uint32_t slot = freeSlots.back();
        freeSlots.pop_back();
        return slot;
    }
    refCounts.push_back(0);
    return static_cast<std::uint32_t>(refCounts.size() - 1);
}

void WorldState::ReturnSlot(std::uint32_t slot) noexcept {
    // The table entry keeps its old value until the slot is used again: clearing it would cost a protected
    // call for nothing but an earlier collection.
    refCounts[slot] = 0;
    try {
        freeSlots.push_back(slot);
    } catch (...) {
        // Without room to remember it, the slot is simply never reused.
    }
}

void WorldState::Release(std::uint32_t slot) noexcept {
    if (--refCounts[slot] == 0) ReturnSlot(slot);
}

void WorldState::RecordFailure() noexcept {
    if (nativeDepth == 0 || errorPending) {
        duk_pop(ctx);
        return;
    }
    errorPending = true;
    try {
        auto keep = [](duk_context*) {}; // the error, the one argument, stays as the result
        pendingError = ValueAccess::Make(*this, 1, keep);
    } catch (...) {
        // Remembered as pending all the same; the script then sees undefined thrown.
        duk_pop(ctx);
    }
}

} // namespace ES::kernel
