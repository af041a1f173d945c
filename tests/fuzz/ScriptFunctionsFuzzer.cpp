// Calls the script functions that the library declares, through the kernel as a script would, with arguments
// built from arbitrary bytes, under varying host conditions. Every call must return a string (the mode
// functions "On" or "Off"), whatever the argument, unless a getter, toString or proxy of the argument threw.
//
// Input: byte 0 picks the function, in the order of declaration; byte 1 the host (bit 0
// "OpportunisticWarning" defined, bit 1 "NoPessimisticWarning" defined, bit 2 no application frame, bit 3 no
// editability manager, bit 4 the manager cannot read the stored configuration, bits 5-7 that configuration);
// the rest is the argument, one value read by Build below.
#include "ES.h"
#include "HostReset.h"
#include "TestFiles.h"
#include "zelbench/Dialog.h"
#include "zelbench/Script.h"
#include "zelbench/Services.h"
#include "zelbench/Settings.h"

#include <duktape.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// Field texts that the functions compare with, and a few that they do not.
const char* const kTokens[] = {"", "On", "Off", "1", "0", "x", "\xC3\xA9\xF0\x9F\x98\x80", "On,"};

// Arguments only a script can make: a throwing getter, a throwing toString, a throwing proxy trap, a hole.
constexpr const char* kSpecials =
    "(function (kind, value) {"
    "  switch (kind) {"
    "  case 0: return {get a() { throw new Error('getter'); }};"
    "  case 1: return [{toString: function () { throw 1; }}];"
    "  case 2: return new Proxy({}, {ownKeys: function () { throw new TypeError('trap'); }});"
    "  default: var holes = []; holes[2] = value; return holes;"
    "  }"
    "})";

constexpr int kMaxDepth = 4;

struct Reader {
    const std::uint8_t* data;
    std::size_t size;
    bool More() const { return size > 0; }
    std::uint8_t Byte() {
        if (!size) return 0;
        --size;
        return *data++;
    }
};

// Pushes one value read from the bytes. Runs inside a catchpoint and owns nothing.
void Build(duk_context* ctx, Reader& in, int depth) {
    if (!in.More() || depth > kMaxDepth) {
        duk_push_undefined(ctx);
        return;
    }
    switch (in.Byte() % 10) {
    case 0:
        duk_push_undefined(ctx);
        break;
    case 1:
        duk_push_null(ctx);
        break;
    case 2:
        duk_push_boolean(ctx, in.Byte() & 1);
        break;
    case 3: {
        std::uint8_t bytes[sizeof(double)] = {};
        for (std::uint8_t& b : bytes)
            b = in.Byte();
        double number = 0;
        std::memcpy(&number, bytes, sizeof number);
        duk_push_number(ctx, number);
        break;
    }
    case 4: { // raw bytes, valid UTF-8 or not
        const std::size_t length = std::min<std::size_t>(in.Byte() % 32, in.size);
        duk_push_lstring(ctx, reinterpret_cast<const char*>(in.data), length);
        in.data += length, in.size -= length;
        break;
    }
    case 5: { // fields joined by commas, with or without a comma at the end
        const int fields = in.Byte() % 9;
        duk_push_string(ctx, ",");
        for (int i = 0; i < fields; ++i)
            duk_push_string(ctx, kTokens[in.Byte() % 8]);
        const bool trailing = in.Byte() & 1;
        if (trailing) duk_push_string(ctx, "");
        const int parts = fields + (trailing ? 1 : 0);
        if (parts > 0) {
            duk_join(ctx, parts);
        } else { // duk_join of nothing leaves the separator behind
            duk_pop(ctx);
            duk_push_string(ctx, "");
        }
        break;
    }
    case 6: {
        const int count = in.Byte() % 5;
        duk_push_array(ctx);
        for (int i = 0; i < count; ++i) {
            Build(ctx, in, depth + 1);
            duk_put_prop_index(ctx, -2, static_cast<duk_uarridx_t>(i));
        }
        break;
    }
    case 7: {
        const int count = in.Byte() % 5;
        duk_push_object(ctx);
        for (int i = 0; i < count; ++i) {
            const std::size_t length = std::min<std::size_t>(in.Byte() % 8, in.size);
            duk_push_lstring(ctx, reinterpret_cast<const char*>(in.data), length);
            in.data += length, in.size -= length;
            Build(ctx, in, depth + 1);
            duk_put_prop(ctx, -3);
        }
        break;
    }
    case 8:
        duk_push_heap_stash(ctx);
        duk_get_prop_string(ctx, -1, "fuzzSpecials");
        duk_remove(ctx, -2);
        duk_push_int(ctx, in.Byte() % 4);
        Build(ctx, in, depth + 1);
        duk_call(ctx, 2);
        break;
    default: // a String object: its characters are its properties
        duk_get_global_string(ctx, "String");
        Build(ctx, in, depth + 1);
        duk_new(ctx, 1);
        break;
    }
}

bool IsText(duk_context* ctx, const char* text) {
    return duk_is_string(ctx, -1) && !std::strcmp(duk_get_string(ctx, -1), text);
}

duk_ret_t BuildArgument(duk_context* ctx, void* udata) {
    Build(ctx, *static_cast<Reader*>(udata), 0);
    return 1;
}

ES::World* world = nullptr;
std::vector<std::string> functions; // the declared names

void SetEnv(const char* name, bool defined) {
    if (defined) {
        setenv(name, "", 1);
    } else {
        unsetenv(name);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static const zeltest::TempFolder folder;
    zelbench::OpenStores(folder.File("settings.db"));
    world = new ES::World(); // lives as long as the process: the library keeps a pointer to it
    zelbench::LoadScriptModule(*world, ZEL_PLUGIN_PATH);
    for (const zelbench::ScriptDeclaration& declaration : zelbench::ScriptDeclarations(*world))
        functions.push_back(declaration.name);
    if (functions.empty()) std::abort();
    const zelbench::ScriptOutcome specials =
        zelbench::RunScript(*world, std::string("Duktape.fuzzSpecials = ") + kSpecials, "fuzz.js");
    if (!specials.ok) std::abort();
    duk_context* ctx = zelbench::ScriptContext(*world);
    duk_push_heap_stash(ctx);
    duk_get_global_string(ctx, "Duktape");
    duk_get_prop_string(ctx, -1, "fuzzSpecials");
    duk_put_prop_string(ctx, -3, "fuzzSpecials");
    duk_pop_2(ctx);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const std::string& function = functions[data[0] % functions.size()];
    Reader argument{data + 2, size - 2};
    const std::uint8_t host = data[1];
    static const int configurations[] = {1, 2, 3, 4, 6, 1, 2, 3};
    zeltest::ResetHost();
    zelbench::EditabilityBench& manager = zelbench::Editability();
    manager.available = !(host & 8);
    manager.fromSettingsFails = host & 16;
    manager.fromSettings = configurations[host >> 5];
    zelbench::SetApplicationFrameAvailable(!(host & 4));
    SetEnv("OpportunisticWarning", host & 1);
    SetEnv("NoPessimisticWarning", host & 2);

    duk_context* ctx = zelbench::ScriptContext(*world);
    // An argument the script could not make either (a String object of a symbol) is no input.
    if (duk_safe_call(ctx, BuildArgument, &argument, 0, 1) != DUK_EXEC_SUCCESS) {
        duk_pop(ctx);
        return 0;
    }
    duk_get_global_string(ctx, function.c_str());
    duk_swap_top(ctx, -2);
    if (duk_pcall(ctx, 1) == DUK_EXEC_SUCCESS) {
        const bool mode = function.ends_with("EditionMode");
        if (!duk_is_string(ctx, -1) || (mode && !IsText(ctx, "On") && !IsText(ctx, "Off"))) std::abort();
    } // else the argument's own code threw (a getter, a toString, a proxy trap), and the script sees it
    duk_pop(ctx);
    zelbench::TakeBoxes();
    return 0;
}
