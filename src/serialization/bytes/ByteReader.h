#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "serialization/bytes/Buffer.h"
#include "serialization/bytes/PrimitiveTypeMatcher.h"

namespace brimvale {

/// Reads the inline kinds of one block, little-endian. A read past the end or a bad length throws
/// std::out_of_range before anything is allocated.
class ByteReader {
public:
    static constexpr int maxStringLength = 65535;
    static constexpr int maxByteLength = Buffer::kMaxSize;

    explicit ByteReader(ByteArray buffer) : m_buf(std::move(buffer)) {}

    std::uint32_t Position() const { return m_buf.Position(); }
    std::uint32_t Length() const { return m_buf.Length(); }
    std::uint32_t Remaining() const { return Length() - Position(); }

    std::uint8_t ReadByte() { return m_buf.ReadByte(); }
    bool ReadBoolean() { return ReadByte() == 1; }
    std::int16_t ReadInt16() { return static_cast<std::int16_t>(ReadUInt16()); }
    std::int32_t ReadInt32() { return static_cast<std::int32_t>(ReadUInt32()); }
    std::int64_t ReadInt64() { return static_cast<std::int64_t>(ReadUInt64()); }
    std::uint16_t ReadUInt16() { return static_cast<std::uint16_t>(ReadLittleEndian(2)); }
    std::uint32_t ReadUInt32() { return static_cast<std::uint32_t>(ReadLittleEndian(4)); }
    std::uint64_t ReadUInt64() { return ReadLittleEndian(8); }
    float ReadSingle() { return UIntFloat::FromBits(ReadUInt32()); }
    double ReadDouble() { return LongDouble::FromBits(ReadUInt64()); }
    char16_t ReadChar() { return ReadByte(); }
    std::optional<std::string> ReadString();
    Decimal ReadDecimal();
    Color ReadColor();
    Color32 ReadColor32();
    Vec2 ReadVector2();
    Vec3 ReadVector3();
    Vec4 ReadVector4();
    Quat ReadQuaternion();
    Matrix4x4 ReadMatrix4x4();
    Plane ReadPlane();
    Ray ReadRay();
    Rect ReadRect();

    ByteArray ReadBytes(int count);
    ByteArray ReadBytesAndSize() { return ReadBytes(ReadInt32()); }

    /// An absent text read as a plain std::string is empty. A type that is no inline kind reads nothing.
    template <class T>
    T Read() {
        T value = GetDefaultValue<T>();
        if constexpr (InlineKind<T>) ReadInto(value);
        return value;
    }

    template <class T>
    static T GetDefaultValue() {
        return T{};
    }

private:
    std::uint64_t ReadLittleEndian(int size);

    void ReadInto(std::uint8_t& value) { value = ReadByte(); }
    void ReadInto(bool& value) { value = ReadBoolean(); }
    void ReadInto(std::int16_t& value) { value = ReadInt16(); }
    void ReadInto(std::int32_t& value) { value = ReadInt32(); }
    void ReadInto(std::int64_t& value) { value = ReadInt64(); }
    void ReadInto(std::uint16_t& value) { value = ReadUInt16(); }
    void ReadInto(std::uint32_t& value) { value = ReadUInt32(); }
    void ReadInto(std::uint64_t& value) { value = ReadUInt64(); }
    void ReadInto(float& value) { value = ReadSingle(); }
    void ReadInto(double& value) { value = ReadDouble(); }
    void ReadInto(char16_t& value) { value = ReadChar(); }
    void ReadInto(std::string& value) { value = ReadString().value_or(""); }
    void ReadInto(std::optional<std::string>& value) { value = ReadString(); }
    void ReadInto(Decimal& value) { value = ReadDecimal(); }
    void ReadInto(Color& value) { value = ReadColor(); }
    void ReadInto(Color32& value) { value = ReadColor32(); }
    void ReadInto(Vec2& value) { value = ReadVector2(); }
    void ReadInto(Vec3& value) { value = ReadVector3(); }
    void ReadInto(Vec4& value) { value = ReadVector4(); }
    void ReadInto(Quat& value) { value = ReadQuaternion(); }
    void ReadInto(Matrix4x4& value) { value = ReadMatrix4x4(); }
    void ReadInto(Plane& value) { value = ReadPlane(); }
    void ReadInto(Ray& value) { value = ReadRay(); }
    void ReadInto(Rect& value) { value = ReadRect(); }

    Buffer m_buf;
};

} // namespace brimvale
