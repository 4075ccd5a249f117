#pragma once

#include <algorithm>
#include <initializer_list>
#include <set>
#include <stdexcept>

#include "Problems.h"
#include "tables/Tables.h"

namespace brimvale::packer {

using SpriteNames = std::set<std::string, std::less<>>;

/// What a column of one row can be required to hold. Whatever fails is added to the problems.
struct RowCheck {
    Problems& problems;
    const SpriteNames& sprites;
    std::string_view table;
    int index;

    template <class... Args>
    bool Require(bool holds, std::string_view column, fmt::format_string<Args...> otherwise,
                 Args&&... args) const {
        if (!holds) problems.Add(table, index, column, fmt::format(otherwise, std::forward<Args>(args)...));
        return holds;
    }

    /// The row that the key refers to, if it exists.
    template <class Row>
    const Row* RowOf(const Table<Row>& other, std::string_view column, std::string_view key) const {
        const Row* row = other.Get(key);
        Require(row != nullptr, column, "{}.csv has no row '{}'", other.kName, key);
        return row;
    }

    void Item(std::string_view column, std::string_view key) const { RowOf(Tables::Item(), column, key); }
    void Text(std::string_view column, std::string_view key) const { RowOf(Tables::Localize(), column, key); }

    void Sprite(std::string_view column, std::string_view name) const {
        Require(sprites.contains(name), column, "there is no sprite '{}'", name);
    }

    void Keyword(std::string_view column, std::string_view word,
                 std::initializer_list<std::string_view> known) const {
        Require(std::ranges::find(known, word) != known.end(), column, "unknown keyword '{}'", word);
    }

    /// The comma list, which must parse and must not be empty.
    template <class T>
    std::vector<T> List(std::string_view column, std::string_view cell,
                        std::vector<T> (*parse)(std::string_view)) const {
        try {
            std::vector<T> list = parse(cell);
            Require(!list.empty(), column, "the list is empty");
            return list;
        } catch (const std::invalid_argument& failure) {
            problems.Add(table, index, column, failure.what());
            return {};
        }
    }
};

} // namespace brimvale::packer
