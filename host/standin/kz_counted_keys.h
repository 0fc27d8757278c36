// A map whose keys are counted as they are read, into a count its owner
// keeps: a look-up (to find a key, or where it would stand, or to add it)
// reads one, and a walk one more at each step, so that no walk over the
// keys reads more than the count says.
#pragma once
#include <cstddef>
#include <utility>

template <class Map>
class CountedKeys {
 public:
  using Key = typename Map::key_type;
  // Where a look-up or a walk stands.
  class Place {
   public:
    auto* operator->() const { return &*at_; }
    Place& operator++() {
      ++*read_;
      ++at_;
      return *this;
    }
    bool operator==(const Place& other) const { return at_ == other.at_; }

   private:
    friend CountedKeys;
    Place(typename Map::iterator at, size_t* read) : at_(at), read_(read) {}
    typename Map::iterator at_;
    size_t* read_;
  };

  explicit CountedKeys(size_t& read) : read_(&read) {}
  Place end() { return {map_.end(), read_}; }
  Place find(const Key& key) { return Read(map_.find(key)); }
  Place lower_bound(const Key& key) { return Read(map_.lower_bound(key)); }
  template <class... Args>
  std::pair<Place, bool> try_emplace(const Key& key, Args&&... args) {
    const auto [at, added] = map_.try_emplace(key, std::forward<Args>(args)...);
    return {Read(at), added};
  }
  void erase(Place at) { map_.erase(at.at_); }
  bool empty() const { return map_.empty(); }
  void clear() { map_.clear(); }

 private:
  Place Read(typename Map::iterator at) {
    ++*read_;
    return {at, read_};
  }
  Map map_;
  size_t* read_;
};
