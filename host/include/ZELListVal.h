#pragma once
// The host's value lists, indexed from 1. Access outside 1..Size() fails safely instead of reading past the
// end.
#include "ZELTypes.h"

#include <algorithm>
#include <vector>

template <typename T> class ZELListVal {
public:
    int Size() const { return static_cast<int>(items_.size()); }
    void Append(const T& item) { items_.push_back(item); }
    void RemoveAll() { items_.clear(); }

    // 1-based; a copy of a default value for an index out of range.
    T operator[](int index) const { return Valid(index) ? items_[index - 1] : T(); }
    // 1-based; false and out untouched for an index out of range.
    bool Get(int index, T& out) const {
        if (!Valid(index)) return false;
        out = items_[index - 1];
        return true;
    }
    bool Set(int index, const T& item) {
        if (!Valid(index)) return false;
        items_[index - 1] = item;
        return true;
    }
    // Sorts the items in ascending order of compare (negative: a before b); equal items keep no particular
    // order. The list holds values, so no entry is ever missing.
    using Compare = int (*)(const T& a, const T& b);
    void QuickSort(Compare compare) {
        std::sort(items_.begin(), items_.end(),
                  [compare](const T& a, const T& b) { return compare(a, b) < 0; });
    }

    // The items in order, for range-for loops that only read them.
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    // 1-based position of the first equal item, or 0.
    int Locate(const T& item) const {
        for (int i = 0; i < Size(); ++i)
            if (items_[i] == item) return i + 1;
        return 0;
    }

private:
    bool Valid(int index) const { return index >= 1 && index <= Size(); }
    std::vector<T> items_;
};
