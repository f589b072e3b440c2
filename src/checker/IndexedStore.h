// A store of values indexed from 1 that grows as it is written and reads 0 wherever nothing
// was written. It stands for the work tables that are sized by the counting pass over the
// control file: a table met in the main pass can never outgrow it.
#pragma once

#include <cstddef>
#include <vector>

namespace vetra {

template <typename T>
class IndexedStore {
  public:
    T Get(int index) const {
        if (index < 1 || static_cast<std::size_t>(index) > values_.size()) return T{};
        return values_[static_cast<std::size_t>(index) - 1];
    }
    void Set(int index, T value) {
        if (index < 1) return;
        if (static_cast<std::size_t>(index) > values_.size()) {
            values_.resize(static_cast<std::size_t>(index), T{});
        }
        values_[static_cast<std::size_t>(index) - 1] = value;
    }
    // Sets every entry back to 0.
    void Clear() { values_.clear(); }

  private:
    std::vector<T> values_;
};

}  // namespace vetra
