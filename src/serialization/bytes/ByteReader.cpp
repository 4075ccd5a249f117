#include "serialization/bytes/ByteReader.h"

#include <fmt/core.h>

#include <stdexcept>

#include "serialization/bytes/Utf8Codec.h"

namespace brimvale {

std::uint64_t ByteReader::ReadLittleEndian(int size) {
    std::uint64_t value = 0;
    for (int i = 0; i < size; ++i) value |= std::uint64_t{ReadByte()} << 8 * i;
    return value;
}

std::optional<std::string> ByteReader::ReadString() {
    const int length = ReadInt32();
    if (length == -1) return std::nullopt;
    if (length < 0) throw std::out_of_range(fmt::format("ReadString() negative length: {}!", length));
    if (length >= maxStringLength) {
        throw std::out_of_range(
            fmt::format("ReadString() too long: {}! Maximal length: {}", length, maxStringLength));
    }
    return Utf8Codec::Decode(m_buf.ReadBytes(static_cast<std::size_t>(length)));
}

ByteArray ByteReader::ReadBytes(int count) {
    if (count < 0) throw std::out_of_range(fmt::format("ByteReader ReadBytes {}", count));
    return ByteArray(m_buf.ReadBytes(static_cast<std::size_t>(count)));
}

// Braces, unlike parentheses, evaluate from left to right.

Decimal ByteReader::ReadDecimal() {
    return {ReadInt32(), ReadInt32(), ReadInt32(), ReadInt32()};
}

Color ByteReader::ReadColor() {
    return {ReadSingle(), ReadSingle(), ReadSingle(), ReadSingle()};
}

Color32 ByteReader::ReadColor32() {
    return {ReadByte(), ReadByte(), ReadByte(), ReadByte()};
}

Vec2 ByteReader::ReadVector2() {
    return {ReadSingle(), ReadSingle()};
}

Vec3 ByteReader::ReadVector3() {
    return {ReadVector2(), ReadSingle()};
}

Vec4 ByteReader::ReadVector4() {
    return {ReadVector3(), ReadSingle()};
}

Quat ByteReader::ReadQuaternion() {
    const Vec4 parts = ReadVector4();
    return {parts.w, parts.x, parts.y, parts.z};
}

Matrix4x4 ByteReader::ReadMatrix4x4() {
    Matrix4x4 matrix(0);
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) matrix[column][row] = ReadSingle();
    }
    return matrix;
}

Plane ByteReader::ReadPlane() {
    return {Normalized(ReadVector3()), ReadSingle()};
}

Ray ByteReader::ReadRay() {
    return {ReadVector3(), Normalized(ReadVector3())};
}

Rect ByteReader::ReadRect() {
    const Vec2 corner = ReadVector2();
    return {corner, corner + ReadVector2()};
}

} // namespace brimvale
