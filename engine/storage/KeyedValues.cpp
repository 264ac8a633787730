/*
 * Keeps the entries in a vector for their order and a hash index from key to position; Put, Erase
 * and Clear change both together, since Find relies on the stored position.
 */
#include "engine/storage/KeyedValues.h"

namespace engine {

const OrderedJson* KeyedValues::Find(std::string_view key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
}

void KeyedValues::Put(std::string_view key, OrderedJson value) {
    if (auto it = index_.find(key); it != index_.end()) {
        entries_[it->second].second = std::move(value);
        return;
    }
    index_.emplace(std::string(key), entries_.size());
    entries_.emplace_back(std::string(key), std::move(value));
}

bool KeyedValues::Erase(std::string_view key) {
    auto it = index_.find(key);
    if (it == index_.end()) return false;
    std::size_t at = it->second;
    // Erasing "b" from a, b, c moves c from place 2 to 1, so the loop below renumbers from place
    // 1.
    index_.erase(it);
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(at));
    // Deleting is rare next to reading; the keys after it move up one place.
    for (std::size_t i = at; i < entries_.size(); ++i) index_[entries_[i].first] = i;
    return true;
}

void KeyedValues::Clear() {
    entries_.clear();
    index_.clear();
}

}  // namespace engine
