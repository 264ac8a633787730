#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/storage/OrderedJson.h"

namespace engine {

// Values under text keys in the order they were first put in, each found by its key in constant
// time, so that a store of a hundred thousand keys loads and answers as fast as a small one.
class KeyedValues {
public:
    using Entry = std::pair<std::string, OrderedJson>;

    const OrderedJson* Find(std::string_view key) const;
    // Replaces the value of a key in its place, or adds the key at the end.
    void Put(std::string_view key, OrderedJson value);
    // False when the key was not there.
    bool Erase(std::string_view key);
    void Clear();

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
    std::vector<Entry>::const_iterator end() const { return entries_.end(); }

    bool operator==(const KeyedValues& other) const { return entries_ == other.entries_; }

private:
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    std::vector<Entry> entries_;
    std::unordered_map<std::string, std::size_t, KeyHash, std::equal_to<>> index_;
};

}  // namespace engine
