// Calls the script functions that the library declares, through the kernel as a script would, with arguments
// built from arbitrary bytes, under varying host conditions. Every call must return a string (the mode
// functions "On" or "Off"), whatever the argument, unless a getter, toString or proxy of the argument threw.
//
// Input: byte 0 picks the function, in the order of declaration; byte 1 the host (bit 0
// "OpportunisticWarning" defined, bit 1 "NoPessimisticWarning" defined, bit 2 no application frame, bit 3 no
// editability manager, bit 4 the manager cannot read the stored configuration, bits 5-7 that configuration);
// the rest is the argument, one value read by Build below.
#include "ES.h"
#include "TestFiles.h"
#include "ZELUnicodeString.h"
#include "zelbench/Dialog.h"
#include "zelbench/HostReset.h"
#include "zelbench/Script.h"
#include "zelbench/Services.h"
#include "zelbench/Settings.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Field texts that the functions compare with, and a few that they do not.
const char* const kTokens[] = {"", "On", "Off", "1", "0", "x", "\xC3\xA9\xF0\x9F\x98\x80", "On,"};

// Arguments only a script can make: a throwing getter, a throwing toString, a throwing proxy trap, a hole;
// and an object whose properties are set one by one, as a script sets them (an object literal would refuse
// some names twice).
constexpr const char* kHelpers =
    "var fuzzObject = function (pairs) {"
    "  var object = {};"
    "  for (var i = 0; i < pairs.length; i += 2) object[pairs[i]] = pairs[i + 1];"
    "  return object;"
    "};"
    "var fuzzSpecials = function (kind, value) {"
    "  switch (kind) {"
    "  case 0: return {get a() { throw new Error('getter'); }};"
    "  case 1: return [{toString: function () { throw 1; }}];"
    "  case 2: return new Proxy({}, {ownKeys: function () { throw new TypeError('trap'); }});"
    "  default: var holes = []; holes[2] = value; return holes;"
    "  }"
    "};";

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
    // The next bytes, at most count of them.
    std::string_view Take(std::size_t count) {
        const std::size_t length = std::min(count, size);
        const std::string_view taken(reinterpret_cast<const char*>(data), length);
        data += length, size -= length;
        return taken;
    }
};

void AppendUnit(std::string& out, unsigned unit) {
    char escape[8];
    std::snprintf(escape, sizeof escape, "\\u%04X", unit & 0xFFFF);
    out += escape;
}

// A string literal of the script holding the characters of bytes read as UTF-8, where a byte that starts no
// character stands for a lone surrogate: the kernel hands the library U+FFFD for it, as for any text that
// is not Unicode. Surrogate halves encoded on their own decode to themselves, as CESU-8 keeps them.
std::string Literal(std::string_view bytes) {
    std::string out = "\"";
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t start = i;
        const std::optional<char32_t> decoded = ZELUnicodeString::DecodeUTF8(bytes, i, true);
        const char32_t cp = decoded ? *decoded : 0xDC00 + static_cast<unsigned char>(bytes[start]);
        if (cp >= 0x10000) {
            AppendUnit(out, 0xD800 + ((cp - 0x10000) >> 10));
            AppendUnit(out, 0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            AppendUnit(out, cp);
        }
    }
    return out + "\"";
}

std::string NumberLiteral(double number) {
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
    if (number == 0 && std::signbit(number)) return "-0";
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", number);
    return text;
}

// Appends the expression of one value read from the bytes.
void Build(std::string& out, Reader& in, int depth) {
    if (!in.More() || depth > kMaxDepth) {
        out += "undefined";
        return;
    }
    switch (in.Byte() % 10) {
    case 0:
        out += "undefined";
        break;
    case 1:
        out += "null";
        break;
    case 2:
        out += in.Byte() & 1 ? "true" : "false";
        break;
    case 3: {
        std::uint8_t bytes[sizeof(double)] = {};
        for (std::uint8_t& b : bytes)
            b = in.Byte();
        double number = 0;
        std::memcpy(&number, bytes, sizeof number);
        out += "(" + NumberLiteral(number) + ")";
        break;
    }
    case 4: // raw bytes, valid UTF-8 or not
        out += Literal(in.Take(in.Byte() % 32));
        break;
    case 5: { // fields joined by commas, with or without a comma at the end
        const int fields = in.Byte() % 9;
        std::string joined;
        for (int i = 0; i < fields; ++i)
            joined += std::string(i ? "," : "") + kTokens[in.Byte() % 8];
        if (in.Byte() & 1 && fields > 0) joined += ",";
        out += Literal(joined);
        break;
    }
    case 6: {
        const int count = in.Byte() % 5;
        out += "[";
        for (int i = 0; i < count; ++i) {
            if (i) out += ", ";
            Build(out, in, depth + 1);
        }
        out += "]";
        break;
    }
    case 7: {
        const int count = in.Byte() % 5;
        out += "fuzzObject([";
        for (int i = 0; i < count; ++i) {
            if (i) out += ", ";
            out += Literal(in.Take(in.Byte() % 8)) + ", ";
            Build(out, in, depth + 1);
        }
        out += "])";
        break;
    }
    case 8:
        out += "fuzzSpecials(" + std::to_string(in.Byte() % 4) + ", ";
        Build(out, in, depth + 1);
        out += ")";
        break;
    default: // a String object: its characters are its properties
        out += "new String(";
        Build(out, in, depth + 1);
        out += ")";
        break;
    }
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
    if (!zelbench::RunScript(*world, kHelpers, "fuzz.js").ok) std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const std::string& function = functions[data[0] % functions.size()];
    Reader in{data + 2, size - 2};
    const std::uint8_t host = data[1];
    static const int configurations[] = {1, 2, 3, 4, 6, 1, 2, 3};
    zelbench::ResetHost();
    zelbench::EditabilityState& manager = zelbench::Editability();
    manager.available = !(host & 8);
    manager.fromSettingsFails = host & 16;
    manager.fromSettings = configurations[host >> 5];
    zelbench::SetApplicationFrameAvailable(!(host & 4));
    SetEnv("OpportunisticWarning", host & 1);
    SetEnv("NoPessimisticWarning", host & 2);

    std::string argument;
    Build(argument, in, 0);
    // A mode function answers "On" or "Off"; every function answers a string, unless the argument's own code
    // threw (a getter, a toString, a proxy trap), which the script then sees.
    const bool mode = function.ends_with("EditionMode");
    const std::string call = "(function () { var result; try { result = " + function + "(" + argument +
                             "); } catch (e) { return 'threw'; } return typeof result === 'string' && (" +
                             (mode ? "result === 'On' || result === 'Off'" : "true") +
                             ") ? 'ok' : 'bad'; })()";
    const zelbench::ScriptOutcome outcome = zelbench::RunScript(*world, call, "fuzz.js");
    if (!outcome.ok || outcome.value == "bad") std::abort();
    zelbench::TakeBoxes();
    return 0;
}
