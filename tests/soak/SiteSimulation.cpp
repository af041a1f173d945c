/*
 * Sets a thread per workstation, each starting zelhost processes one after another, against the
 * calling thread, which publishes the policy. The script prints one line per reading of the
 * policy, and Workstation judges each line by the publication numbers it noted before and after
 * the process. Those numbers, the stop flag and the tally of running sessions are atomics shared
 * through one Site, while the counts are kept per thread and summed once the threads are joined.
 * The first publication has to succeed before a thread starts, since it makes the store that the
 * sessions read.
 */
#include "SiteSimulation.h"

#include "TestFiles.h"
#include "TestProcess.h"

#include <sys/resource.h>

#include <atomic>
#include <filesystem>
#include <iostream>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kPolicyKeys = 40;
// Rounds within one session: each prints one reading, so a session that ends well adds 3 to reads.
constexpr int kRounds = 3;

// One session of a workstation. usage: zelhost run session.js ROUNDS KEYS SESSION, SESSION counting from 0.
constexpr const char* kSession = R"(var rounds = Number(host.args[0]), keys = Number(host.args[1]);
var session = Number(host.args[2]);

// Publication N gives even keys N and odd ones "policy N"; -1 for a key without a value.
function publicationOf(value) {
    if (typeof value === 'number') return value;
    if (typeof value === 'string' && value.indexOf('policy ') === 0) return Number(value.substring(7));
    return -1;
}

function readPolicy() {
    var policy = host.repository('SitePolicy');
    var first = publicationOf(policy.get('p0'));
    for (var k = 0; k < keys; ++k) {
        var key = 'p' + k, publication = publicationOf(policy.get(key)), locked = policy.locked(key);
        if (publication !== first || locked !== first >= 0)
            return 'torn: ' + key + ' of publication ' + publication + (locked ? ', locked,' : ', unlocked,') +
                   ' beside p0 of publication ' + first;
    }
    return 'policy ' + first;
}

var own = host.repository('Workstation');
if (own.get('sessions') !== (session === 0 ? undefined : session))
    throw new Error('session ' + session + ' found the count of sessions at ' + own.get('sessions'));
for (var round = 0; round < rounds; ++round) {
    print(readPolicy());
    var editor = host.open('ZELHXNMainEditor');
    var box = editor.page.find('ControlPrivilegeAtOpenChkBtn');
    box.click();
    editor.commit();
    var saved = host.repository('JR4HXNNOpen').saved('HXNNOpenEditabilityMode');
    if (saved !== (box.checked ? 1 : 0))
        throw new Error('the page saved ' + saved + ' for a box ' + (box.checked ? 'checked' : 'unchecked'));
    editor.close();
    editor.release();
}
own.set('sessions', session + 1);
own.commit();
if (!own.save() || own.saved('sessions') !== session + 1) throw new Error('the count of sessions was not saved');
)";

// The policy of publication n, as `settings dump --admin-mode` writes it.
std::string Policy(int n) {
    std::string keys;
    for (int k = 0; k < kPolicyKeys; ++k) {
        // Publication 7 gives p0 the number 7 and p1 the string "policy 7"; publicationOf in the
        // script turns both back into 7, so the two kinds of value can be compared.
        const std::string value = k % 2 == 0 ? std::to_string(n) : "\"policy " + std::to_string(n) + "\"";
        keys += (k ? ", " : "") +
                ("\"p" + std::to_string(k) + "\": {\"value\": " + value + ", \"locked\": true}");
    }
    return "{\"SitePolicy\": {" + keys + "}}\n";
}

// Shared by reference between the publishing thread and the workstation threads, so it must
// outlive them all.
class Site {
public:
    Site() {
        // Other users may enter the folder and read the script, but not write here.
        fs::permissions(folder_.Path(), fs::perms(0755));
        zeltest::WriteFile(Script(), kSession);
        fs::permissions(Script(), fs::perms(0644));
    }

    // Publishes publication n; false, with what went wrong told, when it failed.
    bool Publish(int n) {
        // Raised before the load starts, while published_ follows only after it succeeded, so a
        // session may see either publication in between. After a failed load the two stay apart
        // until a later one succeeds, and readings of both numbers are accepted.
        publishing_ = n;
        zeltest::WriteFile(folder_.File("policy.json"), Policy(n));
        const zeltest::ProcessResult done = zeltest::RunZelhost(
            folder_, {"--admin-mode", "--settings", folder_.File("administrator.db"), "--admin", Admin(),
                      "settings", "load", "--force", folder_.File("policy.json")});
        if (done.exitCode != 0) {
            std::cerr << "publication " << n << " failed: " << done.err;
            return false;
        }
        published_ = n;
        return true;
    }

    // Sessions on a workstation of its own until Stop, counted into counts.
    void Workstation(SiteCounts& counts) {
        // The folder lasts for all sessions of this workstation, so the count that one session
        // saves is there for the next to check.
        zeltest::TempFolder workstation;
        fs::permissions(workstation.Path(), fs::perms(0777));
        // The first session runs even if Stop came before it. The number goes to the script, which
        // expects the store to hold it: session 3 must find 3, and session 0 no value at all. A
        // session that fails before it saves its count therefore makes the later ones on this
        // workstation fail too.
        for (int session = 0; session == 0 || !stopped_; ++session) {
            // Must be read before the process starts: it is the oldest publication the session may
            // see.
            const int before = published_;
            const int atOnce = ++running_;
            // Raises the maximum without a lock. A failed exchange reloads most: with atOnce 12
            // and most 10, if another thread stores 15 first, most becomes 15 and the loop ends.
            for (int most = mostAtOnce_; atOnce > most && !mostAtOnce_.compare_exchange_weak(most, atOnce);) {
            }
            const zeltest::ProcessResult end = zeltest::RunZelhost(
                workstation,
                {"--settings", workstation.File("settings.db"), "--admin", Admin(), "run", Script(),
                 std::to_string(kRounds), std::to_string(kPolicyKeys), std::to_string(session)},
                {}, "/dev/null", true);
            // Must be read after the process ended, as a publication begun meanwhile may rightly
            // be seen. With before 4 and after 6, readings of 4, 5 and 6 pass, and 3 or 7 is
            // counted.
            const int after = publishing_;
            --running_;
            ++counts.sessions;
            if (end.exitCode != 0) {
                ++counts.failed;
                TellOnce("failed session", end.err);
            }
            // The readings of a failed session are judged too, as far as it printed them.
            for (const std::string& line : zeltest::Lines(end.out)) {
                ++counts.reads;
                if (line.rfind("policy ", 0) != 0) {
                    ++counts.torn;
                    TellOnce("torn reading", line + "\n");
                    continue;
                }
                // A policy without any values or locks reads as "policy -1", which is below every
                // possible before and so counts as neither old nor new.
                const int n = std::stoi(line.substr(7));
                if (n < before || n > after) {
                    ++counts.neitherOldNorNew;
                    TellOnce("reading neither old nor new",
                             "publication " + std::to_string(n) + " read by a session between " +
                                 std::to_string(before) + " and " + std::to_string(after) + "\n");
                }
            }
        }
    }

    // Ends no running session: the flag is looked at only between sessions.
    void Stop() { stopped_ = true; }
    int MostAtOnce() const { return mostAtOnce_; }
    std::string Admin() const { return folder_.File("admin.db"); }

private:
    std::string Script() const { return folder_.File("session.js"); }
    // Tells on standard error the first of each kind of fault.
    void TellOnce(const std::string& kind, const std::string& what) {
        // Guards the set, and keeps the messages told here from mixing.
        const std::lock_guard<std::mutex> lock(told_);
        if (toldKinds_.insert(kind).second) std::cerr << "the first " << kind << ": " << what;
    }

    zeltest::TempFolder folder_;
    std::atomic<int> publishing_{-1}, published_{-1};
    std::atomic<bool> stopped_{false};
    std::atomic<int> running_{0}, mostAtOnce_{0};
    std::mutex told_;
    std::set<std::string> toldKinds_;
};

// Each workstation's session holds a few descriptors at once.
void AllowAllDescriptors() {
    rlimit limit{};
    // Without the higher limit the simulation still runs, under the limit in force.
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

} // namespace

SiteCounts SimulateSite(int workstations, int publications) {
    AllowAllDescriptors();
    Site site;
    SiteCounts total;
    if (!site.Publish(0)) {
        ++total.publicationFailures;
        return total;
    }
    // Comes after the first publication because setting permissions throws on a file that does not
    // exist.
    fs::permissions(site.Admin(), fs::perms(0644));
    // Sized before the threads start and never resized, so each thread's reference to its own
    // element stays valid.
    std::vector<SiteCounts> counts(static_cast<std::size_t>(workstations));
    std::vector<std::thread> threads;
    for (SiteCounts& mine : counts)
        threads.emplace_back([&site, &mine] { site.Workstation(mine); });
    // One publication at a time, in rising order, which keeps the bounds that sessions note from
    // going backwards. A failed one is counted and the next still tried.
    for (int n = 1; n <= publications; ++n)
        site.Publish(n) ? ++total.publications : ++total.publicationFailures;
    site.Stop();
    for (std::thread& thread : threads)
        thread.join();
    total.mostAtOnce = site.MostAtOnce();
    for (const SiteCounts& mine : counts) {
        total.sessions += mine.sessions;
        total.failed += mine.failed;
        total.reads += mine.reads;
        total.torn += mine.torn;
        total.neitherOldNorNew += mine.neitherOldNorNew;
    }
    return total;
}
