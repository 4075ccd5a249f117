#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "serialization/bytes/Buffer.h"
#include "serialization/bytes/PrimitiveTypeMatcher.h"

namespace brimvale {

/// Writes the inline kinds of one block, little-endian.
class ByteWriter {
public:
    static constexpr int maxStringLength = 65535;

    std::uint32_t Position() const { return m_Buffer.Position(); }
    ByteArray ToArray() const { return ByteArray(m_Buffer.AsArraySegment()); }

    void Write(std::uint8_t value) { m_Buffer.WriteByte(value); }
    void Write(bool value) { m_Buffer.WriteByte(value ? 1 : 0); }
    void Write(std::int16_t value) { Write(static_cast<std::uint16_t>(value)); }
    void Write(std::int32_t value) { Write(static_cast<std::uint32_t>(value)); }
    void Write(std::int64_t value) { Write(static_cast<std::uint64_t>(value)); }
    void Write(std::uint16_t value);
    void Write(std::uint32_t value);
    void Write(std::uint64_t value);
    void Write(float value) { Write(UIntFloat::ToBits(value)); }
    void Write(double value) { Write(LongDouble::ToBits(value)); }

    /// Keeps only the low byte.
    void Write(char16_t value) { Write(static_cast<std::uint8_t>(value)); }

    /// A text of `maxStringLength` bytes or more throws std::out_of_range.
    void Write(const std::string& value);
    void Write(const std::optional<std::string>& value);
    void Write(const char* value) = delete; // would be taken for a bool

    void Write(const Decimal& value);
    void Write(const Color& value);
    void Write(const Color32& value);
    void Write(const Vec2& value);
    void Write(const Vec3& value);
    void Write(const Vec4& value);
    void Write(const Quat& value);
    void Write(const Matrix4x4& value);
    void Write(const Plane& value);
    void Write(const Ray& value);
    void Write(const Rect& value);

    /// Writes the value as the named kind, and nothing for a type that is no inline kind.
    template <class T>
    void Write([[maybe_unused]] const std::type_identity_t<T>& value) {
        if constexpr (InlineKind<T>) Write(value);
    }

    void WriteBytesAndSize(std::string_view bytes);

private:
    Buffer m_Buffer;
};

} // namespace brimvale
