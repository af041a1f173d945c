/*
 * Feeds a zelhost dialog from a named pipe through one descriptor, input_, which the constructor
 * opens before it starts the process and Close shuts before it waits in Finish. O_CLOEXEC keeps
 * that descriptor out of the started program, so this process alone decides when it closes.
 */
#include "HeldOpenDialog.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <stdexcept>

HeldOpenDialog::HeldOpenDialog(const zeltest::TempFolder& folder, const std::string& userStore,
                               const std::string& adminStore) {
    const std::string pipe = folder.File("dialog-input");
    // A pipe left in the folder under this name would make mkfifo fail with EEXIST; finding
    // nothing to remove is fine.
    unlink(pipe.c_str());
    if (mkfifo(pipe.c_str(), 0600) != 0) throw std::runtime_error("cannot make the dialog's pipe " + pipe);
    // Opened for reading too, so that neither this open nor the dialog's waits for the other end.
    input_ = open(pipe.c_str(), O_RDWR | O_CLOEXEC);
    if (input_ < 0) throw std::runtime_error("cannot open the dialog's pipe " + pipe);
    process_ = zeltest::StartZelhost(folder, {"--settings", userStore, "--admin", adminStore}, {}, pipe);
    if (!process_->AwaitOutput()) throw std::runtime_error("the dialog ended before it drew a page");
}

HeldOpenDialog::~HeldOpenDialog() {
    if (input_ >= 0) close(input_);
}

zeltest::ProcessResult HeldOpenDialog::Close() {
    const std::string quit = "quit\n";
    const bool sent = write(input_, quit.data(), quit.size()) == static_cast<ssize_t>(quit.size());
    close(input_);
    // Keeps the destructor from closing the same descriptor number twice.
    input_ = -1;
    zeltest::ProcessResult end = process_->Finish();
    if (!sent) end.err += "the dialog's quit could not be sent\n";
    return end;
}
