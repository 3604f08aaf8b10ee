/*
 * Numbers types in the order they are first asked for and keeps a table of IsA entries, indexed by
 * dynamic and then target id, that grows on demand.
 */
#include "engine/core/detail/type_id.h"

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace engine::detail {
namespace {

struct TypeTable {
    std::unordered_map<std::type_index, int> ids;
    std::vector<std::vector<IsA>> isA;  // [dynamic][target]
};

TypeTable& Table() {
    static TypeTable table;
    return table;
}

}  // namespace

int TypeIdOf(const std::type_info& type) {
    TypeTable& table = Table();
    // The count before insertion becomes the id: 0, then 1. A known type keeps its old one.
    const auto [it, added] = table.ids.try_emplace(std::type_index(type), int(table.ids.size()));
    return it->second;
}

// Use the reference at once: a later call that grows the same row can leave it dangling.
IsA& IsAEntry(int dynamicId, int targetId) {
    auto& rows = Table().isA;
    if (std::size_t(dynamicId) >= rows.size())
        rows.resize(std::size_t(dynamicId) + 1);
    auto& row = rows[std::size_t(dynamicId)];
    if (std::size_t(targetId) >= row.size())
        row.resize(std::size_t(targetId) + 1);
    return row[std::size_t(targetId)];
}

}  // namespace engine::detail
