#pragma once
// The state behind an ES::World: the Duktape heap, the table that keeps referenced values alive, the
// declarations of native functions, and what the running native call has to report to its script.
#include "ESFunctionPtr.h"
#include "ESValue.h"

#include <duktape.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace ES::kernel {

struct Declaration {
    std::string returnType;
    std::string name;
    std::string parameterTypes;
    FunctionPtr::StringFromArray function = nullptr;
    bool accepted = false;
    bool committed = false;
};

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

    // What keeps a Value's string or object alive: an entry of the reference table, or, while a native call
    // runs, the value's own place on that call's value stack, which costs nothing to take and goes when the
    // call returns. A stack-held value still referred to then moves into the table.
    struct Slot {
        std::uint32_t refs = 0;
        duk_idx_t stackIndex = -1; // -1: in the table
    };
    std::uint32_t NewSlot();
    void ReturnSlot(std::uint32_t slot) noexcept;
    void Retain(std::uint32_t slot) noexcept { ++slots[slot].refs; }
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

    std::function<void(const std::string& line)> print;
    ThrowSite lastThrow;
    bool keepThrowSite = false; // the next throw passes an error on; its site is already noted
};

} // namespace ES::kernel
