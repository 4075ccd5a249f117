#include "serialization/bytes/Buffer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/base/Log.h"

namespace brimvale {
namespace {

std::size_t Grown(std::size_t capacity) {
    if (capacity == 0) return Buffer::k_InitialSize;
    return static_cast<std::size_t>(std::ceil(static_cast<float>(capacity) * Buffer::k_GrowthFactor));
}

[[noreturn]] void FailTooLarge() {
    throw std::length_error(fmt::format("A buffer holds at most {} bytes", Buffer::kMaxSize));
}

} // namespace

Buffer::Buffer() : m_Buffer(k_InitialSize, '\0') {}

Buffer::Buffer(ByteArray buffer) : m_Buffer(std::move(buffer)) {
    if (m_Buffer.size() > kMaxSize) FailTooLarge();
}

std::uint8_t Buffer::ReadByte() {
    if (m_Pos >= Length()) throw std::out_of_range("ByteReader:ReadByte out of range:" + ToString());
    return static_cast<std::uint8_t>(m_Buffer[m_Pos++]);
}

std::string_view Buffer::ReadBytes(std::size_t count) {
    if (count > Length() - m_Pos) {
        throw std::out_of_range(fmt::format("ByteReader:ReadBytes out of range: ({}) {}", count, ToString()));
    }
    const std::string_view bytes(m_Buffer.data() + m_Pos, count);
    m_Pos += static_cast<std::uint32_t>(count);
    return bytes;
}

void Buffer::WriteByte(std::uint8_t value) {
    WriteCheckForSpace(1);
    m_Buffer[m_Pos++] = static_cast<char>(value);
}

void Buffer::WriteByte2(std::uint8_t a, std::uint8_t b) {
    WriteByte(a);
    WriteByte(b);
}

void Buffer::WriteByte4(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d) {
    WriteByte2(a, b);
    WriteByte2(c, d);
}

void Buffer::WriteByte8(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d, std::uint8_t e,
                        std::uint8_t f, std::uint8_t g, std::uint8_t h) {
    WriteByte4(a, b, c, d);
    WriteByte4(e, f, g, h);
}

void Buffer::WriteBytes(std::string_view bytes) {
    WriteCheckForSpace(bytes.size());
    std::copy(bytes.begin(), bytes.end(), m_Buffer.begin() + m_Pos);
    m_Pos += static_cast<std::uint32_t>(bytes.size());
}

void Buffer::WriteCheckForSpace(std::size_t count) {
    if (count > kMaxSize - m_Pos) FailTooLarge();
    const std::size_t end = m_Pos + count;
    if (end < m_Buffer.size()) return;

    std::size_t capacity = Grown(m_Buffer.size());
    while (end >= capacity) {
        capacity = Grown(capacity);
        if (capacity > k_BufferSizeWarning) Log::Warning("Buffer size is {} bytes!", capacity);
    }
    m_Buffer.resize(capacity);
}

std::string Buffer::ToString() const {
    return fmt::format("Buffer sz:{0} pos:{1}", Length(), m_Pos);
}

} // namespace brimvale
