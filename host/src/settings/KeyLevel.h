#pragma once
// One level of a repository as a session holds it, key by key: a key is read from its store the first time
// the session needs it and kept from then on (its absence too), so that the session goes on seeing the value
// it first had whatever other sessions save meanwhile; what the session gives a key is kept likewise. Only
// the keys that the session used are held, whatever the size of the repository.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace standin::settings {

template <class Value> class KeyLevel {
public:
    // The value kept for the key, read() on first need.
    template <class Read> const Value& Get(std::string_view key, Read&& read) {
        auto found = values_.find(key);
        if (found == values_.end()) found = values_.emplace(std::string(key), read()).first;
        return found->second;
    }
    // The value kept for the key, or fallback for a key that the session has not used.
    Value Or(std::string_view key, Value fallback) const {
        const auto found = values_.find(key);
        return found == values_.end() ? std::move(fallback) : found->second;
    }
    bool Holds(std::string_view key) const { return values_.count(key) != 0; }
    void Set(const std::string& key, const Value& value) { values_.insert_or_assign(key, value); }
    void Clear() { values_.clear(); }
    // visit(key) for each key kept from from on, up to last (inclusive; none: to the end), in order.
    template <class Visit>
    void ForEachKey(const std::string& from, const std::optional<std::string>& last, Visit&& visit) const {
        if (last && *last < from) return;
        const auto end = last ? values_.upper_bound(*last) : values_.end();
        for (auto it = values_.lower_bound(from); it != end; ++it)
            visit(it->first);
    }

private:
    std::map<std::string, Value, std::less<>> values_;
};

} // namespace standin::settings
