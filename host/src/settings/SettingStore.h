#pragma once
// One settings store file: setting values and administrator locks per repository, and preference values.
//
// A store is written in one of two ways. In place (the user's store): every save is one transaction with full
// synchronisation, so that a crash at any moment leaves the file as it was before the save or after it; its
// first save puts the store in write-ahead-log mode where the file system allows (StoreJournal.h), a store
// of a throwaway session keeps its rollback journal. By publication (the administrator's store): every save
// writes a complete new file beside it and renames it into place (AtomicFile.h), so that its readers, who may
// not write its folder, never find anything to recover. A new store appears either way complete or not at
// all.
#include "AtomicFile.h"
#include "SqliteConnection.h"
#include "SqliteStatement.h"
#include "StoredValue.h"

#include "zelrecords/Settings.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace standin::settings {

enum class Table { Setting, Preference };

class SettingStore {
public:
    enum class Access {
        ReadOnly, // never written; a missing file is no store
        Read,     // a user's store of a session that only reads: nothing is made or written but the roll-back
                  // of an interrupted save; a missing (or empty) file reads as a store without keys
        ReadWrite, // written in place; a missing (or empty) file becomes a new store, folders too
        Publish    // written by publication; a missing (or empty) file becomes a new store, folders too
    };

    // Durable: a save reaches the disk before it returns; None: a throwaway store, nothing is flushed, not
    // even when the store is made.
    using Flushing = settings::Flushing;

    // Opens and validates the file's header and schema, reading only, before anything is written to it; every
    // page is read only after recovering an interrupted save. ReadOnly yields null for a missing file. Throws
    // zelrecords::StoreError naming the file when it cannot be opened or is not a valid store, saying whether
    // recovering an interrupted save changed it.
    static std::unique_ptr<SettingStore> Open(const std::string& path, Access access,
                                              Flushing flushing = Flushing::Durable);
    ~SettingStore();

    const std::string& Path() const { return path_; }
    bool Writable() const { return access_ == Access::ReadWrite || access_ == Access::Publish; }

    // The rest throw zelrecords::StoreError naming the file and what failed; a write that this process may
    // not make says what it lacks.
    Values Load(Table table, const std::string& repository);
    SettingValue Read(Table table, const std::string& repository, const std::string& key);
    bool Locked(const std::string& repository, const std::string& key);
    // A page of a repository in key order (the bytes' order): the keys from from on, at most limit of them,
    // found through the primary key, so that a walk of any repository holds one page at a time.
    std::vector<Change> ValuesFrom(Table table, const std::string& repository, const std::string& from,
                                   int limit);
    std::vector<std::string> LocksFrom(const std::string& repository, const std::string& from, int limit);
    // All changes in one transaction. A key that already holds its new value is not written again, so that
    // changes that change nothing leave the file as it was.
    void Apply(Table table, const std::string& repository, const std::vector<Change>& changes);
    // Writes the working value of each of keys that differs from its saved value (an unset one deletes the
    // key) as Apply does, nothing at all when none differs. Answers what the store holds for each of keys
    // afterwards: the value written, or for a key left alone the store's own, read now, which another session
    // may have saved meanwhile.
    std::vector<Change> SaveKeys(Table table, const std::string& repository,
                                 const std::set<std::string>& keys, const Values& working,
                                 const Values& saved);
    // Makes each repository named hold exactly its contents: its values and, withLocks, its locks, in one
    // transaction. Other repositories stay as they are; what is already in place is not written again.
    void Replace(const std::map<std::string, zelrecords::RepositoryContents>& repositories, bool withLocks);
    // Locks the key; a key without a value here gets valueIfNone (when set). Yields the key's value after.
    SettingValue Lock(const std::string& repository, const std::string& key, const SettingValue& valueIfNone);
    void Unlock(const std::string& repository, const std::string& key);
    // Repositories with a setting value or a lock, sorted.
    std::vector<std::string> RepositoryNames();
    // The damage that reading every page of the file finds, empty when none.
    std::string Damage();

    struct Statements;

private:
    SettingStore(std::string path, Access access, Flushing flushing, SqliteConnection connection);
    template <class Work> auto Guarded(const char* what, Work&& work);
    // Runs work(statements) as one transaction of the file, in place or by publication.
    template <class Work> void Write(const char* what, Work&& work);
    template <class Work> void Publish(Work&& work);
    template <class Work> void InPlace(Work&& work);
    // Reads from the file now in place, after a publication.
    void Reconnect();
    // Uses connection from now on, its flushing set and its statements prepared.
    void Adopt(SqliteConnection connection);
    // The statements of the connection in use; throws SqliteError when a failure left none.
    Statements& Live();

    std::string path_;
    Access access_;
    Flushing flushing_;
    bool journalChosen_ = false;
    SqliteConnection connection_; // closed after the statements prepared on it
    std::unique_ptr<Statements> statements_;
};

} // namespace standin::settings
