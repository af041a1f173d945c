#include "OrderedJson.h"

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace zelhost {

namespace {

// Builds the document as the library's own parser does, except that each open object finds its keys
// through an index of its own instead of searching its members.
class OrderedBuilder : public nlohmann::json_sax<OrderedJson> {
public:
    explicit OrderedBuilder(OrderedJson& root) : root_(root) {}

    bool null() override { return Put(nullptr); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(number_integer_t value) override { return Put(value); }
    bool number_unsigned(number_unsigned_t value) override { return Put(value); }
    bool number_float(number_float_t value, const string_t&) override { return Put(value); }
    bool string(string_t& value) override { return Put(std::move(value)); }
    bool binary(binary_t& value) override { return Put(OrderedJson::binary(std::move(value))); }

    bool start_object(std::size_t) override { return Open(OrderedJson::object()); }
    bool key(string_t& name) override {
        Level& level = open_.back();
        auto& members = Members(*level.value);
        // While the keys come in order, each is a new one; the first out of order indexes those before it.
        std::size_t at = members.size();
        if (level.ascending && (members.empty() || members.back().first < name)) {
            members.emplace_back(std::move(name), nullptr);
        } else {
            if (level.ascending) {
                level.ascending = false;
                for (std::size_t i = 0; i < members.size(); ++i)
                    level.index.emplace(members[i].first, i);
            }
            const auto [found, added] = level.index.try_emplace(name, members.size());
            if (added) members.emplace_back(std::move(name), nullptr);
            at = found->second;
        }
        // Members only move when this object takes another key, after the value of this one is complete.
        slot_ = &members[at].second;
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(OrderedJson::array()); }
    bool end_array() override { return Close(); }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override {
        // Thrown as the library's parser throws it, with its type.
        switch (error.id / 100) {
        case 1:
            throw *static_cast<const OrderedJson::parse_error*>(&error);
        case 4:
            throw *static_cast<const OrderedJson::out_of_range*>(&error);
        default:
            throw *static_cast<const OrderedJson::other_error*>(&error);
        }
    }

private:
    struct Level {
        OrderedJson* value;
        bool ascending = true;                              // the keys so far came in order
        std::unordered_map<std::string, std::size_t> index; // an object's members by key, once out of order
    };
    using Vector = std::vector<std::pair<const std::string, OrderedJson>>;

    static Vector& Members(OrderedJson& object) { return object.get_ref<OrderedJson::object_t&>(); }

    // Where the next value goes: the root, the member of the key just read, or the end of an open array.
    OrderedJson* Slot() {
        if (open_.empty()) return &root_;
        OrderedJson& container = *open_.back().value;
        if (container.is_object()) return slot_;
        container.push_back(nullptr);
        return &container.back();
    }
    bool Put(OrderedJson value) {
        *Slot() = std::move(value);
        return true;
    }
    bool Open(OrderedJson container) {
        OrderedJson* slot = Slot();
        *slot = std::move(container);
        open_.push_back({slot, true, {}});
        return true;
    }
    bool Close() {
        open_.pop_back();
        return true;
    }

    OrderedJson& root_;
    std::vector<Level> open_;
    OrderedJson* slot_ = nullptr;
};

} // namespace

OrderedJson ParseOrderedJson(const std::string& text) {
    OrderedJson document;
    OrderedBuilder builder(document);
    OrderedJson::sax_parse(text, &builder);
    return document;
}

} // namespace zelhost
