#pragma once
// zelhost's terminal dialog as a person keeps it open: its commands come through a pipe that stays open until
// Close, so the session holds its stores open (the user's store in write-ahead-log mode) all the while other
// sessions come and go.
#include "TestFiles.h"
#include "TestProcess.h"

#include <memory>
#include <string>

class HeldOpenDialog {
public:
    // Starts the dialog on these stores, its configuration in folder, and waits until it has drawn its first
    // page, which it does once the stores are open. Throws std::runtime_error when it cannot start.
    HeldOpenDialog(const zeltest::TempFolder& folder, const std::string& userStore,
                   const std::string& adminStore);
    ~HeldOpenDialog();
    HeldOpenDialog(const HeldOpenDialog&) = delete;
    HeldOpenDialog& operator=(const HeldOpenDialog&) = delete;

    // Quits the dialog and answers how it ended.
    zeltest::ProcessResult Close();

private:
    int input_ = -1; // the pipe's writing end, held by this process
    std::unique_ptr<zeltest::Process> process_;
};
