#pragma once

#include <cstdint>

#include "serialization/Entries.h"
#include "serialization/TypeHelper.h"

namespace brimvale {

namespace Serializer {

inline constexpr std::uint8_t kPresent = 0;
inline constexpr std::uint8_t kAbsent = 1; // any other flag reads as present

} // namespace Serializer

/// What the components share whose blocks start by saying whether there is a value at all. `Content` supplies
/// the rest of the block, with `WriteContent` and `ReadContent`.
template <class Content>
struct FlaggedSerializer {
    static constexpr bool kFlagged = true;

    template <class T>
    static ByteArray Serialize(const T& object) {
        ByteWriter writer;
        if constexpr (TypeHelper::MayBeAbsent<T>) {
            writer.Write(object ? Serializer::kPresent : Serializer::kAbsent);
            if (object) Content::WriteContent(writer, *object);
        } else {
            writer.Write(Serializer::kPresent);
            Content::WriteContent(writer, object);
        }
        return writer.ToArray();
    }

    /// An absent collection read into a plain one is empty; no plain record can stand for an absent one.
    template <class T>
    static T DeSerialize(ByteArray bytes) {
        ByteReader reader(std::move(bytes));
        if (reader.ReadByte() != Serializer::kAbsent) {
            return Content::template ReadContent<TypeHelper::WithoutOptional<T>>(reader);
        }
        if constexpr (RecordMarks::Marked<T>) {
            Serializer::FailAbsent(typeid(T));
        } else {
            return T{};
        }
    }
};

} // namespace brimvale
