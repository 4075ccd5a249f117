#include "serialization/Serializer.h"

#include <fmt/core.h>

#include <array>
#include <istream>
#include <ostream>

#include "serialization/bytes/CompressionHelper.h"
#include "serialization/bytes/SecurityHelper.h"

namespace brimvale::Serializer {

using TypeHelper::FullName;

void RegisterSerializerComponent(std::unique_ptr<ISerializerComponent> serializerComponent) {
    RegisteredComponents::Add(std::move(serializerComponent));
}

namespace detail {

void FailWriting(const std::type_info& type, const std::exception& cause) {
    throw SerializerError(fmt::format("Could not serialize {} Error: {}: {}", FullName(type),
                                      FullName(typeid(cause)), cause.what()));
}

void FailReading(const std::type_info& type, const std::exception& cause) {
    throw SerializerError(fmt::format("Could not deserialize {} Error: {}", FullName(type), cause.what()));
}

ByteArray Seal(ByteArray block, bool compress, bool encrypt, std::string_view key) {
    if (compress) {
        if (block.empty()) throw SerializerError("_Data is null!");
        block = CompressionHelper::Compress(block);
    }
    if (encrypt && (block.empty() || !SecurityHelper::Encrypt(block, key))) {
        throw SerializerError("Cannot Encrypt Bytes! Bytes or Key are empty!");
    }
    return block;
}

ByteArray Unseal(ByteArray& bytes, bool deCompress, bool decrypt, std::string_view key) {
    if (decrypt && !SecurityHelper::Decrypt(bytes, key)) {
        throw SerializerError("Cannot Decrypt Bytes! Bytes or Key are empty!");
    }
    return deCompress ? CompressionHelper::DeCompress(bytes) : bytes;
}

void WriteAll(std::ostream& stream, std::string_view bytes) {
    if (!stream.write(bytes.data(), std::ssize(bytes)).flush()) {
        throw SerializerError("The stream cannot be written");
    }
}

ByteArray ReadAll(std::istream& stream) {
    ByteArray bytes;
    std::array<char, 4096> chunk;
    while (stream) {
        stream.read(chunk.data(), chunk.size());
        bytes.append(chunk.data(), static_cast<std::size_t>(stream.gcount()));
    }
    if (stream.bad() || !stream.eof()) throw SerializerError("The stream cannot be read");
    return bytes;
}

} // namespace detail
} // namespace brimvale::Serializer
