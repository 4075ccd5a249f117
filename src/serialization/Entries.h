#pragma once

#include <cstdint>
#include <typeinfo>

#include "serialization/bytes/ByteReader.h"
#include "serialization/bytes/ByteWriter.h"

// How one block holds other values: inline, or as a nested entry, which is a length and then a whole block.
namespace brimvale::Serializer {

// Defined in Serializer.h, once the components that call back into them are known.
template <class T>
ByteArray Internal_Serialize(const T& object);
template <class T>
T Internal_DeSerialize(ByteArray bytes);

[[noreturn]] void FailUnaccepted(const std::type_info& type);
[[noreturn]] void FailAbsent(const std::type_info& type);

/// One block being read or written on this thread. The limit keeps a crafted file from exhausting the stack,
/// and holds for writing too, so that whatever is written can be read.
class NestingLevel {
public:
    static constexpr int kLimit = 64;

    NestingLevel();
    NestingLevel(const NestingLevel&) = delete;
    NestingLevel& operator=(const NestingLevel&) = delete;
    ~NestingLevel();
};

template <class T>
void WriteNested(ByteWriter& writer, const T& value) {
    const ByteArray block = Internal_Serialize(value);
    if (block.empty()) FailUnaccepted(typeid(T));
    writer.WriteBytesAndSize(block);
}

template <class T>
T ReadNested(ByteReader& reader) {
    return Internal_DeSerialize<T>(reader.ReadBytesAndSize());
}

template <class T>
void WriteEntry(ByteWriter& writer, const T& value) {
    if constexpr (InlineKind<T>) {
        writer.Write(value);
    } else {
        WriteNested(writer, value);
    }
}

template <class T>
T ReadEntry(ByteReader& reader) {
    if constexpr (InlineKind<T>) {
        return reader.Read<T>();
    } else {
        return ReadNested<T>(reader);
    }
}

/// The 16-bit count of a list, a set or a queue; a larger one fails.
void WriteShortCount(ByteWriter& writer, std::size_t count);

/// Fails unless the rest of the block has at least a byte for each of so many entries.
void RequireRoomFor(const ByteReader& reader, std::int64_t count);

} // namespace brimvale::Serializer
