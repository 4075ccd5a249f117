/*
 * Enforces the limits of the block format, on nesting depth and entry counts, and reports
 * violations as SerializerError.
 */
#include "serialization/Entries.h"

#include <fmt/core.h>

#include <limits>

#include "serialization/SerializerError.h"
#include "serialization/TypeHelper.h"

namespace brimvale::Serializer {
namespace {

// One count per thread, so blocks open on another thread do not use up this one's limit.
thread_local int openBlocks = 0;

} // namespace

NestingLevel::NestingLevel() {
    // Checked before the increment, since a constructor that throws gets no destructor call to
    // undo it. With 64 open, the next fails and the count stays 64.
    if (openBlocks == kLimit) throw SerializerError(fmt::format("Blocks nest more than {} deep", kLimit));
    ++openBlocks;
}

NestingLevel::~NestingLevel() {
    --openBlocks;
}

void FailAbsent(const std::type_info& type) {
    throw SerializerError("The " + TypeHelper::FullName(type) + " is absent");
}

void FailUnaccepted(const std::type_info& type) {
    throw SerializerError("No serializer component accepts " + TypeHelper::FullName(type));
}

void WriteShortCount(ByteWriter& writer, std::size_t count) {
    constexpr std::size_t kMost = std::numeric_limits<std::uint16_t>::max();
    // 65535 entries still fit; 65536 would be cut to 0 by the cast below.
    if (count > kMost) {
        throw SerializerError(fmt::format("Collection too long: {}! Maximal length: {}", count, kMost));
    }
    writer.Write(static_cast<std::uint16_t>(count));
}

void RequireRoomFor(const ByteReader& reader, std::int64_t count) {
    // With 4 bytes left, a count of 4 passes and 5 fails.
    if (count < 0 || count > reader.Remaining()) {
        throw SerializerError(
            fmt::format("A count of {} does not fit the {} bytes that remain", count, reader.Remaining()));
    }
}

} // namespace brimvale::Serializer
