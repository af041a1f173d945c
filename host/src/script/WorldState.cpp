#include "WorldState.h"

#include "Globals.h"
#include "Protected.h"
#include "ValueAccess.h"
#include "base/Diagnostics.h"

#include <cstdlib>
#include <iostream>
#include <stdexcept>

namespace ES::kernel {

namespace {

// An error with no catchpoint left: the heap cannot go on.
void Fatal(void* /*udata*/, const char* message) {
    try {
        standin::base::Report({}, 0, std::string("script kernel: fatal error: ") + (message ? message : ""));
    } catch (...) {
        // No room left even for the report.
    }
    std::abort();
}

} // namespace

WorldState::WorldState(World& owner) : world(owner), slots(1) {
    ctx = duk_create_heap(nullptr, nullptr, nullptr, this, Fatal);
    if (!ctx) throw std::runtime_error("script kernel: cannot create a heap");
    print = [](const std::string& line) { std::cout << line << '\n' << std::flush; };
    auto setUp = [this](duk_context* c) {
        duk_push_heap_stash(c);
        duk_push_array(c);
        refs = duk_get_heapptr(c, -1);
        duk_put_prop_string(c, -2, "refs");
        duk_get_global_string(c, "Object");
        duk_get_prop_string(c, -1, "keys");
        objectKeys = duk_get_heapptr(c, -1);
        duk_put_prop_string(c, -3, "keys");
        duk_pop_2(c);
        InstallGlobals(c);
        duk_push_undefined(c);
    };
    if (!Protected(ctx, 0, setUp)) {
        duk_destroy_heap(ctx);
        throw std::runtime_error("script kernel: cannot install the host's globals");
    }
    duk_pop(ctx);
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

WorldState& StateOf(World& world) {
    return WorldState::Of(world);
}

void SetPrint(WorldState& state, std::function<void(const std::string& line)> print) {
    state.print = std::move(print);
}

const std::vector<Declaration>& Declarations(const WorldState& state) {
    return state.declarations;
}

int Commits(const WorldState& state) {
    return state.commits;
}

std::uint32_t WorldState::NewSlot() {
    if (!freeSlots.empty()) {
        const std::uint32_t slot = freeSlots.back();
        freeSlots.pop_back();
        assert(slots[slot].refs == 0);
        return slot;
    }
    slots.emplace_back();
    return static_cast<std::uint32_t>(slots.size() - 1);
}

void WorldState::ReturnSlot(std::uint32_t slot) noexcept {
    // A table entry keeps its old value until the slot is used again: clearing it would cost a protected
    // call for nothing but an earlier collection.
    Slot& entry = slots[slot];
    entry.refs = 0;
    entry.stackIndex = -1;
    entry.text.clear();
    entry.names.clear();
    try {
        freeSlots.push_back(slot);
    } catch (...) {
        // Without room to remember it, the slot is simply never reused.
    }
}

void WorldState::Release(std::uint32_t slot) noexcept {
    // A release too many would hand a slot still in use to the next value.
    assert(slot != 0 && slot < slots.size() && slots[slot].refs > 0);
    if (--slots[slot].refs == 0) ReturnSlot(slot);
}

void WorldState::PromoteStackSlots(std::size_t mark) noexcept {
    assert(mark <= stackSlots.size());
    void* const table = refs;
    for (std::size_t i = mark; i < stackSlots.size(); ++i) {
        const std::uint32_t slot = stackSlots[i];
        if (slots[slot].refs == 0 || slots[slot].stackIndex < 0) continue;
        auto store = [table, slot](duk_context* c) {
            duk_push_heapptr(c, table);
            duk_dup(c, -2);
            duk_put_prop_index(c, -2, slot);
            duk_pop(c);
        };
        // The Value would outlive what it names: there is no safe way on.
        if (!duk_check_stack(ctx, 1)) Fatal(nullptr, "no room to keep a value beyond its native call");
        duk_dup(ctx, slots[slot].stackIndex);
        if (!Protected(ctx, 1, store)) Fatal(nullptr, "no room to keep a value beyond its native call");
        duk_pop(ctx);
        slots[slot].stackIndex = -1;
    }
    stackSlots.resize(mark);
}

void WorldState::RecordFailure() noexcept {
    if (nativeDepth == 0 || errorPending) {
        duk_pop(ctx);
        return;
    }
    errorPending = true;
    try {
        pendingError = ValueAccess::Take(*this);
    } catch (...) {
        // Remembered as pending all the same; the script then sees undefined thrown.
        duk_pop(ctx);
    }
}

} // namespace ES::kernel
