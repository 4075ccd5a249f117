#include "serialization/components/ClassSerializer.h"

#include <fmt/core.h>

#include <algorithm>
#include <bitset>

#include "serialization/SerializerError.h"

namespace brimvale {

using TypeHelper::FullName;

void ClassSerializer::WriteFields(ByteWriter& writer, const FieldContext::RecordFields& level,
                                  const void* record) {
    writer.Write(static_cast<std::uint8_t>(level.fields.size()));
    for (std::size_t i = 0; i < level.fields.size(); ++i) {
        writer.Write(static_cast<std::uint8_t>(level.ids[i]));
        level.fields[i].write(writer, record);
    }
}

void ClassSerializer::ReadFields(ByteReader& reader, const FieldContext::RecordFields& level, void* record) {
    std::bitset<256> filled;
    for (int left = reader.ReadByte(); left > 0; --left) {
        const int id = reader.ReadByte();
        const auto i = static_cast<std::size_t>(std::ranges::find(level.ids, id) - level.ids.begin());
        if (i == level.ids.size() || filled[i]) {
            // An inline value carries no length, so there is no way to step over it.
            fmt::print("{} not found!\n", id);
            throw SerializerError(fmt::format("Field id {} is unknown or repeated", id));
        }
        level.fields[i].read(reader, record);
        filled.set(i);
    }
    for (std::size_t i = 0; i < level.ids.size(); ++i) {
        if (filled[i]) continue;
        fmt::print("{} {}\n", level.ids[i],
                   level.optionals[i] ? "is optional!" : "is not optional and not set!");
    }
}

void ClassSerializer::FailUnnamedDerived(const std::type_info& base, const std::type_info& derived) {
    throw SerializerError(fmt::format("Base class: {} has not set an ClassInheritanceAttribute for: {}",
                                      FullName(base), FullName(derived)));
}

void ClassSerializer::FailUnknownIndex(const std::type_info& base, int index) {
    throw SerializerError(fmt::format("{} has no derived type with the index {}", FullName(base), index));
}

void ClassSerializer::FailInvalidCast(const std::type_info& stored, const std::type_info& declared) {
    throw SerializerError(
        fmt::format("A stored {} cannot be read as {}", FullName(stored), FullName(declared)));
}

void ClassSerializer::FailLeftOver(const ByteReader& reader) {
    throw SerializerError(fmt::format("Bytes left over after the last field: {}", reader.Remaining()));
}

} // namespace brimvale
