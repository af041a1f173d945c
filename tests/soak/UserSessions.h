#pragma once
// The user's sessions beside a loop of the soak, each a zelhost process on the user's stores: in each round
// one adds a key of its own with a value of a kilobyte, so that the store grows (in its write-ahead log while
// another session holds it open), and the next reads every page of both stores.
#include "SessionEnd.h"
#include "TestFiles.h"

#include <string>
#include <vector>

class UserSessions {
public:
    UserSessions(const zeltest::TempFolder& folder, std::string user, std::string admin);

    // One adding session and one checking session.
    void Round();
    // Counts the keys that sessions added and the user's store does not hold, reading it in this process;
    // a refusal of the stores counts as a session.
    void CountLost();

    SessionCounts counts;
    long lost = 0;

private:
    std::string Value(int round) const;

    const zeltest::TempFolder& folder_;
    std::string user_, admin_;
    std::vector<int> added_; // the rounds whose key a session said it saved
    int round_ = 0;
};
