#pragma once
// The bindings' values on the script heap: reading a script value into a zelscript::Value tree, and pushing
// one. Every function here runs inside a catchpoint (Guarded) and holds no C++ object across a Duktape call
// that can throw: what it builds belongs to the caller's Value.
#include "zelscript/Binding.h"

#include <duktape.h>

namespace ES::kernel {

// Nesting accepted in an argument: deeper values are refused, not walked.
constexpr int kMaxBindingDepth = 16;
// Room on the value stack that reading or pushing a value may use.
constexpr duk_idx_t kBindingRoom = 3 * kMaxBindingDepth + 16;

// The value at index, whole; a RangeError for a value nested too deeply or too large.
void ReadValue(duk_context* ctx, duk_idx_t index, zelscript::Value& out);
// The object at index as a handle: false, and out unchanged, when it is none. Reads no getter of it.
bool ReadHandle(duk_context* ctx, duk_idx_t index, zelscript::Value& out);
// Pushes the value; a handle's class must have been defined (DefineHandleClass).
void PushValue(duk_context* ctx, const zelscript::Value& value);

// Whether a class of handles has that name.
bool HandleClassDefined(duk_context* ctx, const char* className);
// Makes the object on top of the stack, which it pops, the prototype of every handle of that class.
void DefineHandleClass(duk_context* ctx, const char* className);

} // namespace ES::kernel
