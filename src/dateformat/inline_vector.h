// A vector that keeps its first N elements inside itself and goes to the heap only beyond
// them, so that compiling an everyday pattern touches no heap at all. For trivially
// copyable elements only: the inline room stays uninitialised until it is used.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <type_traits>
#include <vector>

namespace youbi {

template <typename T, std::size_t N>
class InlineVector {
    static_assert(std::is_trivially_copyable_v<T>);

  public:
    // User-provided, so that even a value-initialised vector leaves its inline room alone.
    InlineVector() noexcept : data_(inline_) {}

    InlineVector(const InlineVector& other) : InlineVector() { Append(other.data_, other.size_); }

    InlineVector& operator=(const InlineVector& other) {
        if (this != &other) {
            size_ = 0;
            Append(other.data_, other.size_);
        }
        return *this;
    }

    std::size_t Size() const { return size_; }
    bool Empty() const { return size_ == 0; }

    T* Data() { return data_; }
    const T* Data() const { return data_; }

    T& operator[](std::size_t i) { return data_[i]; }
    const T& operator[](std::size_t i) const { return data_[i]; }
    T& Back() { return data_[size_ - 1]; }

    const T* begin() const { return data_; }
    const T* end() const { return data_ + size_; }

    // Keeps the room it has, inline or on the heap.
    void Clear() { size_ = 0; }

    void PushBack(const T& item) {
        if (size_ == capacity_) {
            Grow(size_ + 1);
        }
        data_[size_++] = item;
    }

    void Append(const T* items, std::size_t count) {
        if (count > capacity_ - size_) {
            Grow(size_ + count);
        }
        std::copy(items, items + count, data_ + size_);
        size_ += count;
    }

  private:
    void Grow(std::size_t needed) {
        heap_.resize(std::max(needed, 2 * capacity_));
        if (data_ == inline_) {
            std::copy(inline_, inline_ + size_, heap_.data());
        }
        data_ = heap_.data();
        capacity_ = heap_.size();
    }

    T* data_;  // inline_ or the heap's
    std::size_t size_ = 0;
    std::size_t capacity_ = N;
    T inline_[N];
    std::vector<T> heap_;
};

}  // namespace youbi
