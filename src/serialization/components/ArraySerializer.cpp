#include "serialization/components/ArraySerializer.h"

#include <fmt/core.h>

#include <algorithm>

#include "serialization/SerializerError.h"

namespace brimvale {
namespace {

/// Stops just past what any block could hold, so that the product cannot overflow.
std::int64_t ElementCount(std::span<const std::int32_t> lengths) {
    std::int64_t count = 1;
    for (const std::int32_t length : lengths) {
        if (length < 0) throw SerializerError(fmt::format("An array has the length {}", length));
        count = std::min(count * length, std::int64_t{ByteReader::maxByteLength} + 1);
    }
    return count;
}

} // namespace

void ArraySerializer::WriteShape(ByteWriter& writer, std::size_t count) {
    WriteShape(writer, std::array{static_cast<std::int32_t>(count)}, count);
}

void ArraySerializer::WriteShape(ByteWriter& writer, std::span<const std::int32_t> lengths,
                                 std::size_t count) {
    if (static_cast<std::size_t>(ElementCount(lengths)) != count) {
        throw SerializerError(fmt::format("An array's lengths do not match its {} elements", count));
    }
    writer.Write(static_cast<std::int32_t>(lengths.size()));
    for (const std::int32_t length : lengths) writer.Write(length);
    for (std::size_t i = 0; i < lengths.size(); ++i) writer.Write(std::int32_t{0});
}

std::size_t ArraySerializer::ReadShape(ByteReader& reader, std::span<std::int32_t> lengths) {
    if (const int rank = reader.ReadInt32(); rank != std::ssize(lengths)) {
        throw SerializerError(fmt::format("An array has the rank {}, not {}", rank, lengths.size()));
    }
    for (std::int32_t& length : lengths) length = reader.ReadInt32();
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        if (const int lowerBound = reader.ReadInt32(); lowerBound != 0) {
            throw SerializerError(fmt::format("An array has the lower bound {}, not 0", lowerBound));
        }
    }
    const std::int64_t count = ElementCount(lengths);
    Serializer::RequireRoomFor(reader, count);
    return static_cast<std::size_t>(count);
}

} // namespace brimvale
