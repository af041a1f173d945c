#pragma once
// The state behind an ES::World: the Duktape heap, the table that keeps referenced values alive, the
// declarations of native functions, and what the running native call has to report to its script.
#include "ESFunctionPtr.h"
#include "ESValue.h"
#include "ESWorld.h"
#include "WorldAccess.h"
#include "zelscript/Binding.h"

#include <duktape.h>

#include <cassert>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ES::kernel {

// Where the last throw of a script happened, for the report of an uncaught error.
// Kept in fixed storage because the throw hook runs inside the heap, where nothing may allocate and throw.
struct ThrowSite {
    char fileName[256] = {};
    std::size_t length = 0;
    long line = 0;
};

struct WorldState {
    explicit WorldState(World& owner);
    ~WorldState();
    WorldState(const WorldState&) = delete;
    WorldState& operator=(const WorldState&) = delete;

    static WorldState& Of(duk_context* ctx);
    static WorldState& Of(World& world) { return *world.state_; }

    // What a Value refers to. A string or object of the script is kept alive by an entry of the reference
    // table, or, while a native call runs, by its own place on that call's value stack, which costs nothing
    // to take and goes when the call returns (a stack-held value still referred to then moves into the
    // table). A host-side text or list of names lives in the slot itself; a freed slot keeps its storage for
    // the next value, so that steady calls allocate nothing.
    struct Slot {
        std::uint32_t refs = 0;
        duk_idx_t stackIndex = -1;      // -1: in the table (or host-side)
        std::string text;               // a Text value: CESU-8, as the heap would hold it
        std::vector<std::string> names; // a Names value: each name in CESU-8
    };
    std::uint32_t NewSlot();
    void ReturnSlot(std::uint32_t slot) noexcept;
    // Slot 0 is no slot; a live slot has a reference for every Value that names it.
    void Retain(std::uint32_t slot) noexcept {
        assert(slot != 0 && slot < slots.size() && slots[slot].refs > 0);
        ++slots[slot].refs;
    }
    void Release(std::uint32_t slot) noexcept;
    // Moves the stack-held slots taken since mark into the table; a native call's last step.
    void PromoteStackSlots(std::size_t mark) noexcept;

    // A failure of a kernel operation during a native call: the first one is thrown to the calling script
    // once the native function has returned. The error value is on top of the stack and is popped.
    void RecordFailure() noexcept;

    World& world;
    duk_context* ctx = nullptr;
    void* refs = nullptr;       // the reference table, an array held by the heap stash
    void* objectKeys = nullptr; // Object.keys as the world began, whatever a script does to it later
    std::vector<Slot> slots;
    std::vector<std::uint32_t> freeSlots;
    std::vector<std::uint32_t> stackSlots; // held on the stack of the native calls running, innermost last

    std::vector<Declaration> declarations;
    int commits = 0;

    // Of the innermost native call running.
    int nativeDepth = 0;
    bool errorPending = false;
    Value pendingError;

    // The text of the result of the native call that just returned, for its caller to push once nothing
    // owned is left on the C++ stack.
    std::string result;

    std::function<void(const std::string& line)> print;
    ThrowSite lastThrow;
    bool keepThrowSite = false; // the next throw passes an error on; its site is already noted

    // What the host object's bindings keep for this world (InstallHostObject); goes after the heap.
    std::unique_ptr<zelscript::WorldData> bindingData;
};

} // namespace ES::kernel
