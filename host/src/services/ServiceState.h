#pragma once
// The one state of the host services: what they answer and what they received. Only the services and
// the bench (zelbench/Services.h) reach it.
#include "zelrecords/Services.h"

#include <map>

namespace standin::services {

struct RecordLevelAnswer {
    long result = 0;
    int level = 1;
};

struct ServiceState {
    zelrecords::EditabilityState editability;
    std::map<std::string, RecordLevelAnswer, std::less<>> recordLevelAnswers;
    std::map<std::string, int, std::less<>> recordedLevels;
    std::vector<zelrecords::Probe> probes;
};

ServiceState& TheServiceState();

} // namespace standin::services
