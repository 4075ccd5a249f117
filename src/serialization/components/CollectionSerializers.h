#pragma once

#include <deque>
#include <list>
#include <unordered_set>

#include "serialization/components/FlaggedSerializer.h"

// The components for collections with a 16-bit count.
namespace brimvale {

/// A std::list: the flag, the count, then every element as a nested entry, even one of an inline kind.
struct ListSerializer : FlaggedSerializer<ListSerializer> {
    template <class T>
    static constexpr bool Accepts = kIsInstanceOf<TypeHelper::WithoutOptional<T>, std::list>;

    template <class List>
    static void WriteContent(ByteWriter& writer, const List& list) {
        Serializer::WriteShortCount(writer, list.size());
        for (const auto& element : list) Serializer::WriteNested(writer, element);
    }

    template <class List>
    static List ReadContent(ByteReader& reader) {
        const int count = reader.ReadUInt16();
        Serializer::RequireRoomFor(reader, count);
        List list;
        for (int i = 0; i < count; ++i)
            list.push_back(Serializer::ReadNested<typename List::value_type>(reader));
        return list;
    }
};

/// The flag, the count, then one nested block that holds all the elements as entries.
template <template <class...> class Container>
struct PackedSerializer : FlaggedSerializer<PackedSerializer<Container>> {
    template <class T>
    static constexpr bool Accepts = kIsInstanceOf<TypeHelper::WithoutOptional<T>, Container>;

    template <class Collection>
    static void WriteContent(ByteWriter& writer, const Collection& collection) {
        Serializer::WriteShortCount(writer, collection.size());
        ByteWriter elements;
        for (const auto& element : collection) Serializer::WriteEntry(elements, element);
        writer.WriteBytesAndSize(elements.ToArray());
    }

    template <class Collection>
    static Collection ReadContent(ByteReader& reader) {
        const int count = reader.ReadUInt16();
        ByteReader elements(reader.ReadBytesAndSize());
        Serializer::RequireRoomFor(elements, count);
        Collection collection;
        for (int i = 0; i < count; ++i) {
            collection.insert(collection.end(),
                              Serializer::ReadEntry<typename Collection::value_type>(elements));
        }
        return collection;
    }
};

using HashSetSerializer = PackedSerializer<std::unordered_set>;

/// A queue is a std::deque, front first.
using QueueSerializer = PackedSerializer<std::deque>;

} // namespace brimvale
