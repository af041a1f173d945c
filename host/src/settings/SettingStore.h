#pragma once
// One settings store file: setting values and administrator locks per repository, and preference values.
// Every save is one transaction with a rollback journal and full synchronisation, so that a crash at any
// moment leaves the file as it was before the save or after it.
#include "SqliteConnection.h"
#include "SqliteStatement.h"
#include "StoredValue.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace standin::settings {

enum class Table { Setting, Preference };

class SettingStore {
public:
    enum class Access { ReadOnly, ReadWrite };

    // Opens and validates the file, reading only, before anything is written to it. ReadWrite creates a
    // missing (or empty) file and its folders; ReadOnly yields null for a missing file. Throws
    // zelrecords::StoreError naming the file when it cannot be opened or is not a valid store.
    static std::unique_ptr<SettingStore> Open(const std::string& path, Access access);
    ~SettingStore();

    const std::string& Path() const { return path_; }
    bool Writable() const { return writable_; }

    // The rest throw zelrecords::StoreError naming the file and what failed.
    Values Load(Table table, const std::string& repository);
    SettingValue Read(Table table, const std::string& repository, const std::string& key);
    std::set<std::string> Locks(const std::string& repository);
    // All changes in one transaction.
    void Apply(Table table, const std::string& repository, const std::vector<Change>& changes);
    // Writes what turns saved into working, in one transaction (nothing at all when they are equal), and
    // makes saved the working values. Answers the changes written.
    std::vector<Change> SaveChanges(Table table, const std::string& repository, Values& saved,
                                    const Values& working);
    // Locks the key; a key without a value here gets valueIfNone (when set). Yields the key's value after.
    SettingValue Lock(const std::string& repository, const std::string& key, const SettingValue& valueIfNone);
    void Unlock(const std::string& repository, const std::string& key);
    // Repositories with a setting value or a lock, sorted.
    std::vector<std::string> RepositoryNames();

private:
    struct Statements;

    SettingStore(std::string path, bool writable, SqliteConnection connection);
    template <class Work> auto Guarded(const char* what, Work&& work);
    template <class Work> void InTransaction(Work&& work);

    std::string path_;
    bool writable_;
    SqliteConnection connection_; // closed after the statements prepared on it
    std::unique_ptr<Statements> statements_;
};

} // namespace standin::settings
