#pragma once

#include <type_traits>

#include "serialization/components/FlaggedSerializer.h"

// The components for single plain values.
namespace brimvale {

/// An inline kind: its bytes and nothing else.
struct PrimitiveSerializer {
    template <class T>
    static constexpr bool Accepts = InlineKind<T>;

    template <class T>
    static ByteArray Serialize(const T& object) {
        ByteWriter writer;
        writer.Write(object);
        return writer.ToArray();
    }

    template <class T>
    static T DeSerialize(ByteArray bytes) {
        return ByteReader(std::move(bytes)).Read<T>();
    }
};

/// An optional plain value: the flag, then the value as an entry.
struct NullAbleSerializer : FlaggedSerializer<NullAbleSerializer> {
    template <class T>
    static constexpr bool Accepts = TypeHelper::IsNullable<T>;

    template <class T>
    static void WriteContent(ByteWriter& writer, const T& value) {
        Serializer::WriteEntry(writer, value);
    }

    template <class T>
    static T ReadContent(ByteReader& reader) {
        return Serializer::ReadEntry<T>(reader);
    }
};

/// An enumeration: its integer, which need not be a member's.
struct EnumSerializer {
    template <class T>
    static constexpr bool Accepts = std::is_enum_v<T>;

    /// Unsigned, because a signed byte is no inline kind.
    template <class T>
    using Stored = std::make_unsigned_t<std::underlying_type_t<T>>;

    template <class T>
    static ByteArray Serialize(const T& object) {
        static_assert(InlineKind<Stored<T>>);
        return PrimitiveSerializer::Serialize(static_cast<Stored<T>>(object));
    }

    template <class T>
    static T DeSerialize(ByteArray bytes) {
        static_assert(InlineKind<Stored<T>>);
        return static_cast<T>(PrimitiveSerializer::DeSerialize<Stored<T>>(std::move(bytes)));
    }
};

} // namespace brimvale
