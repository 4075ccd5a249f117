#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace brimvale {

/// Owns a manager's infos, in the order added and by key. An info never moves, so handlers can bind to it.
template <class Info>
class Catalogue {
public:
    using InOrder = std::vector<Info*>;
    using ByKey = std::map<std::string, Info*, std::less<>>;

    Catalogue() = default;
    Catalogue(const Catalogue&) = delete;
    Catalogue& operator=(const Catalogue&) = delete;

    template <class... Args>
    Info& Add(const std::string& key, Args&&... args) {
        Info& info = _infos.emplace_back(std::forward<Args>(args)...);
        _list.push_back(&info);
        _dictionary.emplace(key, &info);
        return info;
    }

    Info* Find(std::string_view key) const {
        const auto found = _dictionary.find(key);
        return found == _dictionary.end() ? nullptr : found->second;
    }

    const InOrder& List() const { return _list; }
    const ByKey& Dictionary() const { return _dictionary; }

    /// Hands each row record to the info of its key; calls onUnknown(key) for one that has none.
    template <class Data, class OnUnknown>
    void Load(const std::vector<Data>& rows, OnUnknown onUnknown) {
        for (const Data& row : rows) {
            if (Info* info = Find(row.k)) {
                info->LoadData(row);
            } else {
                onUnknown(row.k);
            }
        }
    }

    /// The row records of the infos, in order: of all, or of those for which `include` is true.
    auto Save(bool (Info::*include)() const = nullptr) const {
        std::vector<typename Info::SaveData> rows;
        for (const Info& info : _infos) {
            if (!include || (info.*include)()) rows.push_back(info.GetSaveData());
        }
        return rows;
    }

private:
    std::deque<Info> _infos;
    InOrder _list;
    ByKey _dictionary;
};

} // namespace brimvale
