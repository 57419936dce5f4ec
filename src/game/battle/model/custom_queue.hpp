/*
 * Wraps a deque so that items leave from the front but can join at either end.
 */
#pragma once

#include <deque>
#include <optional>

namespace moraine {

// A queue that can also be jumped.
template <class T>
class CustomQueue {
public:
    void Enqueue(T item) { _list.push_back(std::move(item)); }
    // Of two items put in front, the later one leaves first.
    void EnqueueToFront(T item) { _list.push_front(std::move(item)); }

    // Gives a copy, or nothing when the queue is empty, so `Dequeue` can remove the original and
    // still return it.
    std::optional<T> Peek() const { return _list.empty() ? std::nullopt : std::optional<T>(_list.front()); }
    std::optional<T> Dequeue() {
        std::optional<T> front = Peek();
        if (front) {
            _list.pop_front();
        }
        return front;
    }

    void Clear() { _list.clear(); }
    int Count() const { return static_cast<int>(_list.size()); }

private:
    std::deque<T> _list;
};

}  // namespace moraine
