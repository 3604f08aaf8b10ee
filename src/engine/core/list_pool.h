// Lists lent for a while (the pieces a task moves for a second) and kept with their storage
// once given back, so code that needs a fresh list at every bounce allocates nothing once
// warm. Frame thread only.
#pragma once

#include <utility>
#include <vector>

namespace engine {

template <class T>
class ListPool {
public:
    // An empty list, given back to the pool when the lease ends.
    class Lease {
    public:
        Lease(Lease&& other) noexcept
            : pool_(std::exchange(other.pool_, nullptr)), list_(std::move(other.list_)) {}
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        Lease& operator=(Lease&&) = delete;
        ~Lease() {
            if (pool_) {
                list_.clear();
                pool_->spare_.push_back(std::move(list_));
            }
        }
        std::vector<T>& operator*() { return list_; }
        std::vector<T>* operator->() { return &list_; }

    private:
        friend class ListPool;
        Lease(ListPool& pool, std::vector<T> list) : pool_(&pool), list_(std::move(list)) {}
        ListPool* pool_;
        std::vector<T> list_;
    };

    Lease Borrow() {
        if (spare_.empty())
            return Lease(*this, {});
        std::vector<T> list = std::move(spare_.back());
        spare_.pop_back();
        return Lease(*this, std::move(list));
    }

private:
    std::vector<std::vector<T>> spare_;
};

}  // namespace engine
