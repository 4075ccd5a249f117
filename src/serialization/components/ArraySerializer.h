#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "serialization/components/FlaggedSerializer.h"

namespace brimvale {

/// An array of several dimensions. The last index runs fastest.
template <class T, std::size_t rank>
struct MultiArray {
    std::array<std::int32_t, rank> lengths{};
    std::vector<T> elements;

    bool operator==(const MultiArray&) const = default;
};

/// A std::vector or a MultiArray: the flag, the rank, each length, each lower bound (always 0), then the
/// elements as entries.
class ArraySerializer : public FlaggedSerializer<ArraySerializer> {
    template <class T>
    struct IsMultiArray : std::false_type {};
    template <class T, std::size_t rank>
    struct IsMultiArray<MultiArray<T, rank>> : std::true_type {};

public:
    template <class T, class Array = TypeHelper::WithoutOptional<T>>
    static constexpr bool Accepts = kIsInstanceOf<Array, std::vector> || IsMultiArray<Array>::value;

    template <class T>
    static void WriteContent(ByteWriter& writer, const std::vector<T>& array) {
        WriteShape(writer, array.size());
        for (const T& element : array) Serializer::WriteEntry(writer, element);
    }

    template <class T, std::size_t rank>
    static void WriteContent(ByteWriter& writer, const MultiArray<T, rank>& array) {
        WriteShape(writer, array.lengths, array.elements.size());
        for (const T& element : array.elements) Serializer::WriteEntry(writer, element);
    }

    template <class Array>
    static Array ReadContent(ByteReader& reader) {
        Array array;
        if constexpr (IsMultiArray<Array>::value) {
            ReadElements(reader, array.lengths, array.elements);
        } else {
            std::array<std::int32_t, 1> length{};
            ReadElements(reader, length, array);
        }
        return array;
    }

    /// What precedes the elements of an array of one dimension.
    static void WriteShape(ByteWriter& writer, std::size_t count);

private:
    static void WriteShape(ByteWriter& writer, std::span<const std::int32_t> lengths, std::size_t count);

    /// Fills in the lengths and gives the number of elements.
    static std::size_t ReadShape(ByteReader& reader, std::span<std::int32_t> lengths);

    template <class T>
    static void ReadElements(ByteReader& reader, std::span<std::int32_t> lengths, std::vector<T>& elements) {
        for (std::size_t left = ReadShape(reader, lengths); left > 0; --left) {
            elements.push_back(Serializer::ReadEntry<T>(reader));
        }
    }
};

} // namespace brimvale
