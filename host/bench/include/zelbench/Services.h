#pragma once
// The bench of the host services: the editability manager, record levels and usage probes. Tests and
// zelhost configure the answers here and read back what the plug-in handed to the services.
#include "ZELTypes.h"
#include "zelrecords/Services.h"

#include <optional>
#include <string>
#include <vector>

namespace zelbench {

using zelrecords::EditabilityState;
using zelrecords::Probe;

// The editability manager's answers and what it received.
ZEL_EXPORT EditabilityState& Editability();

// What GetRecordLevel(name, level) answers from now on: its result and the level it yields.
ZEL_EXPORT void SetRecordLevel(const std::string& name, long result, int level);
// What SetRecordLevel last stored for name, if anything.
ZEL_EXPORT std::optional<int> RecordedLevel(const std::string& name);

// The usage probes received so far, in order.
ZEL_EXPORT const std::vector<Probe>& Probes();

// Every service above back to its defaults: a manager available, derived from the settings, running 1,
// nothing applied, lock character 'V', unlocked; record levels answering 0 with level 1, none recorded;
// no probes.
ZEL_EXPORT void ResetServices();

} // namespace zelbench
