#pragma once
// A site of many workstations: a user's sessions on each workstation at once, session after session, while
// the administrator publishes the site's policy again and again. Each session reads the policy whole, opens
// the open page and saves a change through it, and saves the count of its workstation's sessions in its own
// store. Publication N gives every key of the policy the value N and locks it, so that a reading that mixes
// two publications shows.

struct SiteCounts {
    long sessions = 0;
    int mostAtOnce = 0;        // sessions running at the same time, at most
    long failed = 0;           // sessions that did not end well
    long reads = 0;            // readings of the whole policy
    long torn = 0;             // readings that mixed publications, or locked and unlocked keys
    long neitherOldNorNew = 0; // readings of a publication older than the one in place when the session
                               // began, or newer than the last one begun before it ended
    int publications = 0;      // publications made, after the first
    long publicationFailures = 0;
};

// Runs sessions on workstations at once while the policy is published publications times after a first
// publication, as a user without privileges on each workstation and as root for the administrator.
SiteCounts SimulateSite(int workstations, int publications);
