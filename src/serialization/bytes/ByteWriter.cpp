#include "serialization/bytes/ByteWriter.h"

#include <fmt/core.h>

#include <stdexcept>

#include "serialization/bytes/Utf8Codec.h"

namespace brimvale {
namespace {

std::uint8_t Byte(std::uint64_t value, int index) {
    return static_cast<std::uint8_t>(value >> 8 * index);
}

} // namespace

void ByteWriter::Write(std::uint16_t value) {
    m_Buffer.WriteByte2(Byte(value, 0), Byte(value, 1));
}

void ByteWriter::Write(std::uint32_t value) {
    m_Buffer.WriteByte4(Byte(value, 0), Byte(value, 1), Byte(value, 2), Byte(value, 3));
}

void ByteWriter::Write(std::uint64_t value) {
    m_Buffer.WriteByte8(Byte(value, 0), Byte(value, 1), Byte(value, 2), Byte(value, 3), Byte(value, 4),
                        Byte(value, 5), Byte(value, 6), Byte(value, 7));
}

void ByteWriter::Write(const std::string& value) {
    if (value.size() >= maxStringLength) {
        throw std::out_of_range(fmt::format("Serialize(string) too long: {}! Maximal length: {}",
                                            Utf8Codec::CountUtf16Units(value), maxStringLength));
    }
    WriteBytesAndSize(value);
}

void ByteWriter::Write(const std::optional<std::string>& value) {
    if (value) {
        Write(*value);
    } else {
        Write(std::int32_t{-1});
    }
}

void ByteWriter::Write(const Decimal& value) {
    for (std::int32_t part : {value.low, value.middle, value.high, value.flags}) Write(part);
}

void ByteWriter::Write(const Color& value) {
    Write(Vec4(value.r, value.g, value.b, value.a));
}

void ByteWriter::Write(const Color32& value) {
    m_Buffer.WriteByte4(value.r, value.g, value.b, value.a);
}

void ByteWriter::Write(const Vec2& value) {
    for (float part : {value.x, value.y}) Write(part);
}

void ByteWriter::Write(const Vec3& value) {
    for (float part : {value.x, value.y, value.z}) Write(part);
}

void ByteWriter::Write(const Vec4& value) {
    for (float part : {value.x, value.y, value.z, value.w}) Write(part);
}

void ByteWriter::Write(const Quat& value) {
    Write(Vec4(value.x, value.y, value.z, value.w));
}

void ByteWriter::Write(const Matrix4x4& value) {
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) Write(value[column][row]);
    }
}

void ByteWriter::Write(const Plane& value) {
    Write(value.normal);
    Write(value.distance);
}

void ByteWriter::Write(const Ray& value) {
    Write(value.origin);
    Write(value.direction);
}

void ByteWriter::Write(const Rect& value) {
    Write(value.min);
    Write(value.Size());
}

void ByteWriter::WriteBytesAndSize(std::string_view bytes) {
    Write(static_cast<std::uint32_t>(bytes.size()));
    m_Buffer.WriteBytes(bytes);
}

} // namespace brimvale
