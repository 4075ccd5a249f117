#pragma once

#include <iterator>
#include <memory>

namespace brimvale::Tulmin::Extensions {

template <class Sequence>
bool IsNullOrEmpty(const Sequence& sequence) {
    return std::empty(sequence);
}

template <class Sequence>
bool IsNullOrEmpty(Sequence* sequence) {
    return !sequence || std::empty(*sequence);
}

/// Where that very object is in a list of objects or of pointers to them; -1 for one that is merely equal.
template <class List, class T>
int GetIndex(const List& list, const T& item) {
    int index = 0;
    for (const auto& element : list) {
        if constexpr (requires { &element == &item; }) {
            if (&element == &item) return index;
        } else {
            if (element && &*element == &item) return index;
        }
        ++index;
    }
    return -1;
}

/// The element, or a default one for an index outside the list.
template <class List>
typename List::value_type GetSafe(const List& list, std::ptrdiff_t index) {
    if (index < 0 || index >= std::ssize(list)) return {};
    return list[index];
}

/// The value, or a default one for an absent key.
template <class Dictionary, class Key>
typename Dictionary::mapped_type Get(const Dictionary& dictionary, const Key& key) {
    const auto found = dictionary.find(key);
    if (found == dictionary.end()) return {};
    return found->second;
}

} // namespace brimvale::Tulmin::Extensions
