/*
 * Records a failed check as its variable and "file:line", with null texts taken as empty.
 */
#include "ZELCheckReporter.h"

#include "CheckState.h"

#include <string>

void ZELCheckReporter::ReportFailedCheck(const char* variable, const char* file, int line) {
    standin::services::TheChecks().push_back(
        {variable ? variable : "", std::string(file ? file : "") + ":" + std::to_string(line)});
}
