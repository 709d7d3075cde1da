#pragma once

#include <cstddef>
#include <list>
#include <map>
#include <utility>

namespace qianfan {

// A dictionary that is walked in insertion order. Values stay where they are when others are added.
template <class Key, class Value>
class OrderedMap {
 public:
  OrderedMap() = default;
  OrderedMap(const OrderedMap&) = delete;
  OrderedMap& operator=(const OrderedMap&) = delete;
  OrderedMap(OrderedMap&&) noexcept = default;
  OrderedMap& operator=(OrderedMap&&) noexcept = default;

  // Returns false, and keeps the first value, when the key is taken.
  bool Add(const Key& key, Value value) {
    if (contains(key)) return false;
    index_.emplace(key, &entries_.emplace_back(key, std::move(value)).second);
    return true;
  }

  Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
  const Value* Find(const Key& key) const {
    const auto found = index_.find(key);
    return found == index_.end() ? nullptr : found->second;
  }

  // Adds a default value when the key is new.
  Value& operator[](const Key& key) {
    if (!contains(key)) Add(key, Value{});
    return *Find(key);
  }

  void erase(const Key& key) {
    index_.erase(key);
    entries_.remove_if([&](const auto& entry) { return entry.first == key; });
  }
  void clear() {
    index_.clear();
    entries_.clear();
  }

  bool contains(const Key& key) const { return index_.contains(key); }
  bool empty() const { return entries_.empty(); }
  std::size_t size() const { return entries_.size(); }
  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  std::list<std::pair<const Key, Value>> entries_;
  std::map<Key, Value*> index_;
};

}  // namespace qianfan
