#pragma once
// The host services as scripts configure and observe them: the environment, the application frame, the
// session's kind, the editability manager, record levels, the session environment service and the
// session's policies, the metadata, and what the host received (modal boxes, usage probes, trace lines,
// check reports, close requests). HostObject.cpp names them.
#include "zelbench/ScriptBinding.h"

namespace zelhost::services {

using zelscript::Call;
using zelscript::Value;

// The environment
Value Env(Call& call);
Value SetEnv(Call& call);
Value UnsetEnv(Call& call);

// The session
Value GetApplicationFrame(Call& call);
Value SetApplicationFrame(Call& call);
Value GetAdminMode(Call& call);
Value SetAdminMode(Call& call);
Value GetDumpMode(Call& call);
Value SetDumpMode(Call& call);
Value IdentificationString(Call& call);
Value GetAttributesToShowPolicy(Call& call);
Value SetAttributesToShowPolicy(Call& call);

// Record levels
Value SetRecordLevel(Call& call);
Value RecordedLevel(Call& call);

// What the host received
Value Boxes(Call& call);
Value TakeBoxes(Call& call);
Value Probes(Call& call);
Value Traces(Call& call);
Value Checks(Call& call);
Value CloseRequests(Call& call);

// host.editability
Value GetFromSettings(Call& call);
Value SetFromSettings(Call& call);
Value GetRunning(Call& call);
Value SetRunning(Call& call);
Value GetApplied(Call& call);
Value SetApplied(Call& call);
Value GetLockChar(Call& call);
Value SetLockChar(Call& call);

// host.session
Value GetEnvironments(Call& call);
Value SetEnvironments(Call& call);
Value GetCurrent(Call& call);
Value SetCurrent(Call& call);
Value EnvironmentRequests(Call& call);

// host.metadata
Value GetTypes(Call& call);
Value SetTypes(Call& call);

// A property that reads and sets a true-or-false field of a bench record (bench() gives the record).
template <auto bench, auto field> Value GetFlag(Call&) {
    return Value::Of(bench().*field);
}
template <auto bench, auto field> Value SetFlag(Call& call) {
    bench().*field = call.Boolean(0, "the value");
    return {};
}
template <auto bench, auto field>
constexpr zelscript::Member FlagProperty(const char* name, zelscript::Doc doc) {
    return zelscript::Property(name, GetFlag<bench, field>, SetFlag<bench, field>, doc);
}

} // namespace zelhost::services
