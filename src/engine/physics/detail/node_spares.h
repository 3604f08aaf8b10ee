// Entries of a hash map or set that come and go with the pieces in flight (their groups,
// chains and moves) keep their nodes for the next key, so the containers stop allocating
// once they have held their most entries at once.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace engine::detail {

template <class Container>
class NodeSpares {
public:
    using Key = typename Container::key_type;
    using Iterator = typename Container::iterator;

    // The entry of `key`, made from a kept node when there is none; `made` says which.
    // A reused node's mapped value is the one it held: the caller sets it when made.
    Iterator Find(Container& container, const Key& key, bool& made) {
        if (const auto found = container.find(key); found != container.end()) {
            made = false;
            return found;
        }
        made = true;
        if (spare_.empty())
            return container.emplace(key, typename Container::mapped_type{}).first;
        auto node = std::move(spare_.back());
        spare_.pop_back();
        node.key() = key;
        return container.insert(std::move(node)).position;
    }
    // For a set: inserts `key`, from a kept node when one is there.
    void Insert(Container& container, const Key& key) {
        if (container.contains(key))
            return;
        if (spare_.empty()) {
            container.insert(key);
            return;
        }
        auto node = std::move(spare_.back());
        spare_.pop_back();
        node.value() = key;
        container.insert(std::move(node));
    }
    // Takes the entry out, keeping its node (and for a map, what it holds).
    void Erase(Container& container, Iterator it) { spare_.push_back(container.extract(it)); }
    bool Erase(Container& container, const Key& key) {
        const auto found = container.find(key);
        if (found == container.end())
            return false;
        Erase(container, found);
        return true;
    }
    void Clear() { spare_.clear(); }
    // Makes `count` nodes up front (each map value from `make`) and room for twice as many
    // kept ones, so even a session's first large break takes no node from the heap. For an
    // empty container, whose keys it borrows for the while.
    template <class Make>
    void Prime(Container& container, size_t count, Make make) {
        if (!container.empty())
            return;
        container.reserve(container.size() + count);
        spare_.reserve(spare_.size() + 2 * count);
        for (size_t i = 0; i < count; ++i) {
            const Key key = Key(i);
            if constexpr (requires { typename Container::mapped_type; })
                spare_.push_back(container.extract(container.emplace(key, make()).first));
            else
                spare_.push_back(container.extract(container.insert(key).first));
        }
    }
    void Prime(Container& container, size_t count) {
        Prime(container, count, [] {
            if constexpr (requires { typename Container::mapped_type; })
                return typename Container::mapped_type{};
            else
                return 0;
        });
    }

private:
    std::vector<typename Container::node_type> spare_;
};

}  // namespace engine::detail
