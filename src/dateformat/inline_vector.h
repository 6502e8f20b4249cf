// A vector that keeps its first N elements inside itself and goes to the heap only beyond
// them, so that compiling an everyday pattern touches no heap at all. For trivially
// copyable elements only: the inline room stays uninitialised until it is used.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <new>
#include <type_traits>
#include <vector>

namespace youbi {

template <typename T, std::size_t N>
class InlineVector {
    static_assert(std::is_trivially_copyable_v<T>);

  public:
    // User-provided, so that even a value-initialised vector leaves its inline room alone.
    InlineVector() noexcept : data_(inline_.items) {}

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
        ::new (static_cast<void*>(data_ + size_)) T(item);
        ++size_;
    }

    void Append(const T* items, std::size_t count) {
        if (count > capacity_ - size_) {
            Grow(size_ + count);
        }
        std::uninitialized_copy(items, items + count, data_ + size_);
        size_ += count;
    }

  private:
    void Grow(std::size_t needed) {
        heap_.resize(std::max(needed, 2 * capacity_));
        if (data_ == inline_.items) {
            std::copy(inline_.items, inline_.items + size_, heap_.data());
        }
        data_ = heap_.data();
        capacity_ = heap_.size();
    }

    T* data_;  // inline_.items or the heap's
    std::size_t size_ = 0;
    std::size_t capacity_ = N;
    // Room that no constructor touches: for an element type with default member initialisers
    // a plain array would set up all N elements for every vector made. Taking it out of
    // CompiledPattern's 24 steps took Edit1's compile from 1293 to 1100 instructions.
    union Room {
        Room() {}
        T items[N];
    } inline_;
    std::vector<T> heap_;
};

}  // namespace youbi
