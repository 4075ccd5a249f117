#pragma once

#include <exception>
#include <iosfwd>
#include <memory>
#include <string_view>

#include "serialization/SerializerError.h"
#include "serialization/components/ArraySerializer.h"
#include "serialization/components/ClassSerializer.h"
#include "serialization/components/CollectionSerializers.h"
#include "serialization/components/DictionarySerializer.h"
#include "serialization/components/RegisteredComponents.h"
#include "serialization/components/ValueSerializers.h"

/// Turns a value into a self-contained block and back. The type decides the layout: a std::list is a list, a
/// std::vector an array, and std::optional shows what is absent. A data table is a list of rows:
///
///     ByteArray file = Serializer::Serialize(std::list<RowItem>{...}, false, true, key);
///     auto rows = Serializer::DeSerialize<std::list<std::optional<RowItem>>>(file, false, true, key);
///
/// Failures throw SerializerError, whose message names each block around the fault.
namespace brimvale::Serializer {

/// In trial order: the first that accepts a type handles it.
using serializerComponentList =
    TypeList<PrimitiveSerializer, NullAbleSerializer, EnumSerializer, ClassSerializer, ArraySerializer,
             ListSerializer, HashSetSerializer, QueueSerializer, DictionarySerializer, RegisteredComponents>;

/// Adds a component behind all the others. Call it before anything is serialized.
void RegisterSerializerComponent(std::unique_ptr<ISerializerComponent> serializerComponent);

namespace detail {

template <class T, class First, class... Rest>
constexpr auto FirstAccepting(TypeList<First, Rest...>) {
    if constexpr (First::template Accepts<T>) {
        return First{};
    } else {
        return FirstAccepting<T>(TypeList<Rest...>{});
    }
}

template <class T>
using ComponentFor = decltype(FirstAccepting<T>(serializerComponentList{}));

[[noreturn]] void FailWriting(const std::type_info& type, const std::exception& cause);
[[noreturn]] void FailReading(const std::type_info& type, const std::exception& cause);

ByteArray Seal(ByteArray block, bool compress, bool encrypt, std::string_view key);
ByteArray Unseal(ByteArray& bytes, bool deCompress, bool decrypt, std::string_view key);
void WriteAll(std::ostream& stream, std::string_view bytes);
ByteArray ReadAll(std::istream& stream);

} // namespace detail

/// The bare block; no bytes when no component accepts the type.
template <class T>
ByteArray Internal_Serialize(const T& object) {
    try {
        const NestingLevel level;
        return detail::ComponentFor<T>::Serialize(object);
    } catch (const std::exception& cause) {
        detail::FailWriting(typeid(T), cause);
    }
}

template <class T>
T Internal_DeSerialize(ByteArray bytes) {
    try {
        const NestingLevel level;
        return detail::ComponentFor<T>::template DeSerialize<T>(std::move(bytes));
    } catch (const std::exception& cause) {
        detail::FailReading(typeid(T), cause);
    }
}

/// Compresses first, then scrambles. An optional or a pointer stands for the value that it must hold.
template <class T>
ByteArray Serialize(const T& object, bool compress, bool encrypt, std::string_view encryptionKey) {
    if constexpr (TypeHelper::MayBeAbsent<T>) {
        if (!object) throw SerializerError("_Object is null!");
        return Serialize(*object, compress, encrypt, encryptionKey);
    } else {
        return detail::Seal(Internal_Serialize(object), compress, encrypt, encryptionKey);
    }
}

template <class T>
void SerializeToStream(std::ostream& writeToStream, const T& object, bool compress, bool encrypt,
                       std::string_view encryptionKey) {
    detail::WriteAll(writeToStream, Serialize(object, compress, encrypt, encryptionKey));
}

/// Descrambles the caller's bytes in place. An absent record or collection fails unless T can show it.
template <class T>
T DeSerialize(ByteArray& bytes, bool deCompress, bool decrypt, std::string_view decryptionKey) {
    ByteArray block = detail::Unseal(bytes, deCompress, decrypt, decryptionKey);
    if constexpr (!TypeHelper::MayBeAbsent<T> && requires { detail::ComponentFor<T>::kFlagged; }) {
        if (block.starts_with(char{kAbsent})) FailAbsent(typeid(T));
    }
    return Internal_DeSerialize<T>(std::move(block));
}

template <class T>
T DeSerialize(ByteArray&& bytes, bool deCompress, bool decrypt, std::string_view decryptionKey) {
    return DeSerialize<T>(bytes, deCompress, decrypt, decryptionKey);
}

/// Reads to the end of the stream.
template <class T>
T DeSerializeFromStream(std::istream& readFromStream, bool deCompress, bool decrypt,
                        std::string_view decryptionKey) {
    return DeSerialize<T>(detail::ReadAll(readFromStream), deCompress, decrypt, decryptionKey);
}

} // namespace brimvale::Serializer
