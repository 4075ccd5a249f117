#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "serialization/bytes/ByteArray.h"

namespace brimvale {

/// A growable byte array with one position, which reads and writes both advance. A read past the end throws
/// std::out_of_range and leaves the position alone.
class Buffer {
public:
    static constexpr std::uint32_t k_InitialSize = 64;
    static constexpr float k_GrowthFactor = 1.5f;
    static constexpr std::uint32_t k_BufferSizeWarning = 134'217'728;
    static constexpr std::uint32_t kMaxSize = 2'147'483'647; // lengths are stored as signed 32-bit values

    Buffer();
    explicit Buffer(ByteArray buffer);

    std::uint32_t Position() const { return m_Pos; }
    std::uint32_t Length() const { return static_cast<std::uint32_t>(m_Buffer.size()); }

    std::uint8_t ReadByte();

    /// The view lasts until the next write.
    std::string_view ReadBytes(std::size_t count);

    void WriteByte(std::uint8_t value);
    void WriteByte2(std::uint8_t a, std::uint8_t b);
    void WriteByte4(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d);
    void WriteByte8(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d, std::uint8_t e,
                    std::uint8_t f, std::uint8_t g, std::uint8_t h);
    void WriteBytes(std::string_view bytes);

    /// Grows, in one copy, until `count` more bytes fit with room to spare.
    void WriteCheckForSpace(std::size_t count);

    /// Everything before the position.
    std::string_view AsArraySegment() const { return {m_Buffer.data(), m_Pos}; }
    std::string ToString() const;

private:
    ByteArray m_Buffer; // its size is the capacity
    std::uint32_t m_Pos = 0;
};

} // namespace brimvale
