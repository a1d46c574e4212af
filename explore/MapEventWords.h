#pragma once
#include <cstddef>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "foundation/VyrWord.h"

namespace Quillmere {

// The words a map event carries. They are the floor's own word objects, one per wordId,
// which the exploration driver keeps and whose counters the word panels change, so an
// answer given through any event changes the one object the driver writes. It reads like
// a list of words; object(i) hands out the object itself, Copies the words for display.
class MapEventWords {
 public:
  using Shared = std::shared_ptr<VyrWord>;

  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = VyrWord;
    using difference_type = std::ptrdiff_t;
    using pointer = VyrWord*;
    using reference = VyrWord&;
    Iterator() = default;
    explicit Iterator(std::vector<Shared>::const_iterator at) : at_(at) {}
    VyrWord& operator*() const { return **at_; }
    VyrWord* operator->() const { return at_->get(); }
    Iterator& operator++() {
      ++at_;
      return *this;
    }
    Iterator operator++(int) {
      Iterator before = *this;
      ++at_;
      return before;
    }
    bool operator==(const Iterator& other) const = default;

   private:
    std::vector<Shared>::const_iterator at_;
  };

  MapEventWords() = default;
  // Null entries are left out.
  MapEventWords(std::vector<Shared> words) : words_(std::move(words)) {  // NOLINT: a list of words reads as one
    std::erase_if(words_, [](const Shared& w) { return !w; });
  }

  size_t size() const { return words_.size(); }
  bool empty() const { return words_.empty(); }
  void clear() { words_.clear(); }
  VyrWord& operator[](size_t i) const { return *words_[i]; }
  VyrWord& back() const { return *words_.back(); }
  Iterator begin() const { return Iterator(words_.begin()); }
  Iterator end() const { return Iterator(words_.end()); }

  const Shared& object(size_t i) const { return words_[i]; }
  const std::vector<Shared>& objects() const { return words_; }
  std::vector<VyrWord> Copies() const {
    std::vector<VyrWord> out;
    out.reserve(words_.size());
    for (const Shared& w : words_) out.push_back(*w);
    return out;
  }

 private:
  std::vector<Shared> words_;
};

}  // namespace Quillmere
