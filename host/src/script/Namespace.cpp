// Declaring native functions: ES::NamespaceProvider and ES::Namespace.
#include "Cesu8.h"
#include "NativeCall.h"
#include "Protected.h"
#include "WorldState.h"

#include "ESNamespaceProvider.h"
#include "ESWorld.h"
#include "ZELUnicodeString.h"

#include <cstring>
#include <limits>

namespace ES {

namespace {

// The only signature accepted. Both texts are compared character by character, so even "ES::String
// *" with a blank is refused.
constexpr const char* kReturnType = "ES::String*";
constexpr const char* kParameterTypes = "ES::Array&";
// A declaration's index travels as the Duktape function's magic, a signed 16-bit number.
constexpr std::size_t kMaxDeclarations = std::numeric_limits<std::int16_t>::max();

// A std::string must not be built from a null pointer; null becomes an empty text, which
// AddFunction then refuses.
std::string Text(const char* text) {
    return text ? text : "";
}

// A refused declaration does not occupy its name, but an accepted one does even before Commit.
bool Declared(const kernel::WorldState& state, const std::string& name) {
    for (const kernel::Declaration& d : state.declarations)
        if (d.accepted && d.name == name) return true;
    return false;
}

// Defines declaration index as a global function named after it.
bool Define(kernel::WorldState& state, std::size_t index) {
    // Encoded out here because the string owns memory and the body below may be left by a longjmp.
    const std::string name =
        kernel::EncodeCesu8(ZELUnicodeString(state.declarations[index].name).CodePoints());
    auto define = [&name, index](duk_context* c) {
        duk_push_global_object(c);
        duk_push_lstring(c, name.data(), name.size());
        duk_push_c_function(c, kernel::CallNative, 1);
        duk_set_magic(c, -1, static_cast<duk_int_t>(index));
        // A function's name is not writable, so it is defined by force rather than assigned. With
        // key and text pushed the function is at -3; once they are consumed, -3 is the global
        // object.
        duk_push_string(c, "name");
        duk_push_lstring(c, name.data(), name.size());
        duk_def_prop(c, -3, DUK_DEFPROP_HAVE_VALUE | DUK_DEFPROP_FORCE);
        duk_put_prop(c, -3);
        duk_pop(c);
        duk_push_undefined(c);
    };
    // On failure Protected leaves nothing on the stack, so only success has a value to pop.
    if (!kernel::Protected(state.ctx, 0, define)) return false;
    duk_pop(state.ctx);
    return true;
}

} // namespace

Namespace NamespaceProvider::NewNamespace() {
    return Namespace(world_);
}

Signature Namespace::AddFunction(const char* returnType, const char* name, const FunctionPtr& function,
                                 const char* parameterTypes) {
    kernel::WorldState& state = kernel::WorldState::Of(*world_);
    kernel::Declaration declaration{Text(returnType), Text(name), Text(parameterTypes), function.Function()};
    // The last index that can be accepted is 32766. Refused declarations are stored as well and
    // count towards the limit.
    declaration.accepted = declaration.function && !declaration.name.empty() &&
                           declaration.returnType == kReturnType &&
                           declaration.parameterTypes == kParameterTypes &&
                           !Declared(state, declaration.name) && state.declarations.size() < kMaxDeclarations;
    // Built before the declaration is moved from, as it reads its texts.
    Signature signature(declaration.returnType, declaration.name, declaration.parameterTypes,
                        declaration.accepted);
    state.declarations.push_back(std::move(declaration));
    if (signature.IsValid()) pending_.push_back(state.declarations.size() - 1);
    return signature;
}

// Goes on after a failure, so one bad definition does not hold back the others. The list is
// emptied either way: a failed function is not tried again, and a Commit with nothing pending
// returns true.
bool Namespace::Commit() {
    kernel::WorldState& state = kernel::WorldState::Of(*world_);
    bool all = true;
    for (const std::size_t index : pending_) {
        const bool defined = Define(state, index);
        state.declarations[index].committed = defined;
        all = all && defined;
    }
    pending_.clear();
    ++state.commits;
    return all;
}

} // namespace ES
