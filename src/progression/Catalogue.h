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

private:
    std::deque<Info> _infos;
    InOrder _list;
    ByKey _dictionary;
};

} // namespace brimvale
