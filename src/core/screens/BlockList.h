// A list that keeps its items in blocks of many: a screen's few dozen controls or rules take a
// few allocations, not one each, and an item stays where it is while others are added.
#pragma once

#include <cstddef>
#include <iterator>
#include <new>
#include <utility>
#include <vector>

namespace korva {

template <class T, std::size_t kBlock = 32>
class BlockList {
  public:
    BlockList() = default;
    BlockList(const BlockList&) = delete;
    BlockList& operator=(const BlockList&) = delete;
    ~BlockList() {
        clear();
        for (T* block : blocks_)
            ::operator delete(static_cast<void*>(block), std::align_val_t{alignof(T)});
    }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    T& operator[](std::size_t i) { return blocks_[i / kBlock][i % kBlock]; }
    const T& operator[](std::size_t i) const { return blocks_[i / kBlock][i % kBlock]; }
    T& back() { return (*this)[size_ - 1]; }

    // An item made in place at the end from `args`.
    template <class... Args>
    T& emplace_back(Args&&... args) {
        if (size_ == blocks_.size() * kBlock)
            blocks_.push_back(static_cast<T*>(::operator new(kBlock * sizeof(T), std::align_val_t{alignof(T)})));
        T* at = blocks_[size_ / kBlock] + size_ % kBlock;
        ::new (static_cast<void*>(at)) T(std::forward<Args>(args)...);
        ++size_;
        return *at;
    }
    T& push_back(T&& item) { return emplace_back(std::move(item)); }
    T& push_back(const T& item) { return emplace_back(item); }
    // The blocks of items taken off the end are kept for the next ones.
    void pop_back() {
        --size_;
        (*this)[size_].~T();
    }
    void clear() {
        while (size_ > 0)
            pop_back();
    }

    class const_iterator {
      public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;
        const_iterator() = default;
        const_iterator(const BlockList* list, std::size_t i) : list_(list), i_(i) {}
        const T& operator*() const { return (*list_)[i_]; }
        const T* operator->() const { return &(*list_)[i_]; }
        const_iterator& operator++() {
            ++i_;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator before = *this;
            ++i_;
            return before;
        }
        bool operator==(const const_iterator& other) const { return i_ == other.i_; }
        bool operator!=(const const_iterator& other) const { return i_ != other.i_; }

      private:
        const BlockList* list_ = nullptr;
        std::size_t i_ = 0;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size_}; }

  private:
    std::vector<T*> blocks_;
    std::size_t size_ = 0;
};

}  // namespace korva
