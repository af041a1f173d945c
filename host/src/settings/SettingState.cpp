#include "SettingState.h"

#include "KeyDefaults.h"
#include "SettingSession.h"

#include <algorithm>
#include <cassert>
#include <iterator>
#include <optional>
#include <utility>

namespace standin::settings {

namespace {

// Keys read per page when every key is walked.
constexpr int kPageKeys = 512;

} // namespace

void SettingState::Sync() {
    SettingSession& session = TheSettingSession();
    if (generation_ == session.Generation()) return;
    // Reaching the store now, so that an unopened one fails the operation as before any key is read.
    session.OwnStore();
    for (KeyLevel<SettingValue>* level : {&working_, &mark_, &saved_, &admin_})
        level->Clear();
    locked_.Clear();
    sinceMark_.clear();
    unsaved_.clear();
    unsavedAtMark_.clear();
    refused_.clear();
    withoutOwnValue_.clear();
    adminSession_ = session.AdminMode();
    generation_ = session.Generation();
}

SettingValue SettingState::SavedOf(std::string_view key) {
    return saved_.Get(key, [&] {
        return TheSettingSession().OwnStore().Read(Table::Setting, repository_, std::string(key));
    });
}

SettingValue SettingState::AdminOf(std::string_view key) {
    return admin_.Get(key, [&] {
        SettingStore* admin = TheSettingSession().AdminStore();
        return admin ? admin->Read(Table::Setting, repository_, std::string(key)) : SettingValue{};
    });
}

bool SettingState::LockedOf(std::string_view key) {
    return locked_.Get(key, [&] {
        SettingStore* admin = TheSettingSession().AdminStore();
        return admin && admin->Locked(repository_, std::string(key));
    });
}

SettingValue SettingState::EffectiveOf(const SettingValue& own, bool locked,
                                       const SettingValue& admin) const {
    if (adminSession_) return own;
    if (locked) return admin;
    return IsSet(own) ? own : admin;
}

SettingValue SettingState::Read(std::string_view key) {
    Sync();
    return Effective(WorkingOf(key), key);
}

SettingValue SettingState::ReadCommitted(const std::string& key) {
    Sync();
    return Effective(MarkOf(key), key);
}

HRESULT SettingState::Write(const std::string& key, const SettingValue& value) {
    Sync();
    if (TheSettingSession().RefusesText(repository_, key, value)) return E_INVALIDARG;
    if (!adminSession_ && LockedOf(key)) {
        // Writing back the value that the lock imposes loses nothing.
        if (value != Effective(WorkingOf(key), key)) refused_.insert(key);
        return E_FAIL;
    }
    SetWorking(key, value);
    return S_OK;
}

bool SettingState::Locked(const std::string& key) {
    Sync();
    return LockedOf(key);
}

bool SettingState::AtMarkOutsideWrites() const {
    bool atMark = true;
    const auto check = [&](const std::string& key) {
        if (sinceMark_.count(key)) return;
        // A key that one level holds and the other not stands as saved there.
        const SettingValue saved = saved_.Or(key, SettingValue{});
        if (working_.Or(key, saved) != mark_.Or(key, saved)) atMark = false;
    };
    working_.ForEachKey("", std::nullopt, check);
    mark_.ForEachKey("", std::nullopt, check);
    return atMark;
}

void SettingState::Commit() {
    Sync();
    assert(AtMarkOutsideWrites());
    for (const std::string& key : std::exchange(sinceMark_, {}))
        mark_.Set(key, WorkingOf(key));
    unsavedAtMark_ = unsaved_;
    if (!refused_.empty()) TheSettingSession().ReportRefusedWrites(repository_, std::exchange(refused_, {}));
}

void SettingState::Rollback() {
    Sync();
    assert(AtMarkOutsideWrites());
    for (const std::string& key : std::exchange(sinceMark_, {}))
        working_.Set(key, MarkOf(key));
    unsaved_ = unsavedAtMark_;
    refused_.clear();
}

SettingValue SettingState::ToSave(const std::string& key) {
    const SettingValue value = WorkingOf(key);
    // A key that held a value of the user's all along keeps one.
    if (adminSession_ || (IsSet(SavedOf(key)) && !withoutOwnValue_.count(key))) return value;
    const SettingValue admin = AdminOf(key);
    const SettingValue inherited = IsSet(admin) ? admin : TheKeyDefaults().Of(repository_, key);
    return value == inherited ? SettingValue{} : value;
}

void SettingState::SavedHolds(const std::string& key, const SettingValue& value) {
    working_.Set(key, WorkingOf(key));
    mark_.Set(key, MarkOf(key));
    saved_.Set(key, value);
}

void SettingState::Save() {
    Sync();
    Values toSave, saved;
    for (const std::string& key : unsaved_) {
        Assign(toSave, key, ToSave(key));
        Assign(saved, key, SavedOf(key));
    }
    const auto held =
        TheSettingSession().OwnStore().SaveKeys(Table::Setting, repository_, unsaved_, toSave, saved);
    for (const auto& [key, value] : held) {
        // A mark that the working copy stood at follows it to what the store holds; another one is what a
        // rollback returns to, and must reach the store at the next save.
        const SettingValue mark = MarkOf(key);
        const SettingValue markAfter = mark == WorkingOf(key) ? value : mark;
        if (markAfter == value)
            unsavedAtMark_.erase(key);
        else
            unsavedAtMark_.insert(key);
        SavedHolds(key, value);
        mark_.Set(key, markAfter);
        working_.Set(key, value);
        if (adminSession_) admin_.Set(key, value);
    }
    unsaved_.clear();
    withoutOwnValue_.clear();
}

void SettingState::ResetToAdminValues(const std::vector<std::string>* keys) {
    Sync();
    const auto reset = [&](const std::string& key) {
        SetWorking(key, adminSession_ ? AdminOf(key) : SettingValue{});
    };
    if (keys) {
        for (const std::string& key : *keys)
            reset(key);
        return;
    }
    // A user without values of their own reads the administrator's.
    std::vector<std::string> every;
    ForEachKey([&](const zelrecords::KeyState& state) {
        if (IsSet(state.working) || IsSet(state.saved) || IsSet(state.admin)) every.push_back(state.key);
    });
    for (const std::string& key : every)
        reset(key);
}

void SettingState::AdminStoreHolds(const std::string& key, const SettingValue& value) {
    admin_.Set(key, value);
    if (adminSession_) SavedHolds(key, value);
}

void SettingState::Lock(const std::string& key) {
    Sync();
    const SettingValue valueIfNone = IsSet(AdminOf(key)) ? SettingValue{} : Read(key);
    const SettingValue stored = TheSettingSession().WritableAdminStore().Lock(repository_, key, valueIfNone);
    locked_.Set(key, true);
    AdminStoreHolds(key, stored);
}

void SettingState::Unlock(const std::string& key) {
    Sync();
    TheSettingSession().WritableAdminStore().Unlock(repository_, key);
    locked_.Set(key, false);
}

SettingValue SettingState::AdminValue(const std::string& key) {
    Sync();
    return AdminOf(key);
}

void SettingState::SetAdminValue(const std::string& key, const SettingValue& value) {
    Sync();
    if (TheSettingSession().RefusesText(repository_, key, value)) return;
    TheSettingSession().WritableAdminStore().Apply(Table::Setting, repository_, {{key, value}});
    AdminStoreHolds(key, value);
    if (adminSession_) {
        // The session's own store now holds the key as its working copy and mark do.
        working_.Set(key, value);
        mark_.Set(key, value);
        unsaved_.erase(key);
        unsavedAtMark_.erase(key);
    }
}

SettingValue SettingState::Saved(const std::string& key) {
    Sync();
    return TheSettingSession().OwnStore().Read(Table::Setting, repository_, key);
}

void SettingState::NoteReceivedWrite(const std::string& key) {
    if (!TheSettingSession().RecordsWrites()) return;
    if (receivedWrites_.size() == kRecordedWrites) receivedWrites_.pop_front();
    receivedWrites_.push_back(key);
}

std::vector<std::string> SettingState::TakeReceivedWrites() {
    std::vector<std::string> writes(std::make_move_iterator(receivedWrites_.begin()),
                                    std::make_move_iterator(receivedWrites_.end()));
    receivedWrites_.clear();
    return writes;
}

std::vector<std::string> SettingState::Keys() {
    std::vector<std::string> keys;
    ForEachKey([&](const zelrecords::KeyState& state) {
        if (state.locked || IsSet(state.value)) keys.push_back(state.key);
    });
    return keys;
}

void SettingState::ForEachKey(const std::function<void(const zelrecords::KeyState&)>& visit) {
    Sync();
    SettingStore& own = TheSettingSession().OwnStore();
    SettingStore* admin = TheSettingSession().AdminStore();
    zelrecords::KeyState state;
    for (std::string from;;) {
        std::vector<Change> ownPage = own.ValuesFrom(Table::Setting, repository_, from, kPageKeys);
        std::vector<Change> adminPage =
            admin ? admin->ValuesFrom(Table::Setting, repository_, from, kPageKeys) : std::vector<Change>{};
        const std::vector<std::string> lockPage =
            admin ? admin->LocksFrom(repository_, from, kPageKeys) : std::vector<std::string>{};
        // A full page may stop short of keys that another page holds: the step ends at the first such stop.
        std::optional<std::string> last;
        const auto stopsAt = [&](std::size_t size, const std::string& lastKey) {
            if (size == static_cast<std::size_t>(kPageKeys) && (!last || lastKey < *last)) last = lastKey;
        };
        if (!ownPage.empty()) stopsAt(ownPage.size(), ownPage.back().first);
        if (!adminPage.empty()) stopsAt(adminPage.size(), adminPage.back().first);
        if (!lockPage.empty()) stopsAt(lockPage.size(), lockPage.back());
        // The keys of this session's own in the step, which the stores may not hold.
        std::vector<std::string> used;
        const auto use = [&](const std::string& key) { used.push_back(key); };
        for (const KeyLevel<SettingValue>* level : {&working_, &saved_, &admin_})
            level->ForEachKey(from, last, use);
        locked_.ForEachKey(from, last, use);
        std::sort(used.begin(), used.end());
        // The pages and the keys used, merged in key order.
        std::size_t o = 0, a = 0, l = 0, u = 0;
        for (;;) {
            const std::string* next = nullptr;
            const auto consider = [&](const std::string* key) {
                if (key && (!last || *key <= *last) && (!next || *key < *next)) next = key;
            };
            consider(o < ownPage.size() ? &ownPage[o].first : nullptr);
            consider(a < adminPage.size() ? &adminPage[a].first : nullptr);
            consider(l < lockPage.size() ? &lockPage[l] : nullptr);
            consider(u < used.size() ? &used[u] : nullptr);
            if (!next) break;
            const bool inOwn = o < ownPage.size() && ownPage[o].first == *next;
            const bool inAdmin = a < adminPage.size() && adminPage[a].first == *next;
            const bool lockStored = l < lockPage.size() && lockPage[l] == *next;
            state.key = inOwn ? std::move(ownPage[o].first) : *next;
            SettingValue stored, administrator;
            if (inOwn) stored = std::move(ownPage[o++].second);
            if (inAdmin) administrator = std::move(adminPage[a++].second);
            if (lockStored) ++l;
            while (u < used.size() && used[u] == state.key)
                ++u;
            state.saved = saved_.Or(state.key, std::move(stored));
            state.working = working_.Or(state.key, state.saved);
            state.admin = admin_.Or(state.key, std::move(administrator));
            state.locked = locked_.Or(state.key, lockStored);
            state.value = EffectiveOf(state.working, state.locked, state.admin);
            visit(state);
        }
        if (!last) return;
        // The least text after the last key: the next page starts there.
        from = *last + '\0';
    }
}

} // namespace standin::settings
