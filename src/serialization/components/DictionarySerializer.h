/*
 * Writes a map as a count and two parallel arrays, keys and then values, and rebuilds it by
 * pairing equal positions. The inherited code handles the flag and calls WriteContent or
 * ReadContent for the rest. WriteColumn builds each array by hand, and ReadContent takes it back
 * as an ordinary vector, so the two layouts must stay the same.
 */
#pragma once

#include <map>
#include <unordered_map>
#include <vector>

#include "serialization/SerializerError.h"
#include "serialization/components/ArraySerializer.h"

namespace brimvale {

/// A std::map or std::unordered_map: the flag, a 32-bit count, then the keys and the values as two nested
/// arrays.
class DictionarySerializer : public FlaggedSerializer<DictionarySerializer> {
public:
    // An optional map is accepted as well, because the optional is stripped before the check.
    template <class T, class Map = TypeHelper::WithoutOptional<T>>
    static constexpr bool Accepts = kIsInstanceOf<Map, std::map> || kIsInstanceOf<Map, std::unordered_map>;

    template <class Map>
    static void WriteContent(ByteWriter& writer, const Map& map) {
        writer.Write(static_cast<std::int32_t>(map.size()));
        // Both passes walk the same unchanged map, so they meet the pairs in one order and
        // position i of each array belongs to the same pair.
        WriteColumn(writer, map, &Map::value_type::first);
        WriteColumn(writer, map, &Map::value_type::second);
    }

    template <class Map>
    static Map ReadContent(ByteReader& reader) {
        const int count = reader.ReadInt32();
        Serializer::RequireRoomFor(reader, count);
        auto keys = Serializer::ReadNested<std::vector<typename Map::key_type>>(reader);
        auto values = Serializer::ReadNested<std::vector<typename Map::mapped_type>>(reader);
        // The loop indexes both arrays up to the count, so a count of 3 with only 2 values must
        // fail here, before values[2] is touched.
        if (count > std::ssize(keys) || count > std::ssize(values)) {
            throw SerializerError("A dictionary counts more pairs than it holds");
        }
        Map map;
        for (int i = 0; i < count; ++i) {
            if (!map.emplace(std::move(keys[i]), std::move(values[i])).second) {
                throw SerializerError("A dictionary holds one key twice");
            }
        }
        return map;
    }

private:
    /// Lays the array out in place, since the values may not be copyable.
    template <class Map, class Member>
    static void WriteColumn(ByteWriter& writer, const Map& map, Member column) {
        const Serializer::NestingLevel level;
        ByteWriter array;
        array.Write(Serializer::kPresent);
        ArraySerializer::WriteShape(array, map.size());
        for (const auto& pair : map) Serializer::WriteEntry(array, pair.*column);
        writer.WriteBytesAndSize(array.ToArray());
    }
};

} // namespace brimvale
