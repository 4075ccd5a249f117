#pragma once

#include <gmock/gmock.h>

#include <sstream>
#include <string>

#include "serialization/Serializer.h"

namespace brimvale::test {

/// Bytes from words of hexadecimal digits: "00 0201".
inline ByteArray Hex(const std::string& words) {
    ByteArray bytes;
    std::istringstream input(words);
    for (std::string word; input >> word;) {
        for (std::size_t at = 0; at < word.size(); at += 2) {
            bytes += static_cast<char>(std::stoi(word.substr(at, 2), nullptr, 16));
        }
    }
    return bytes;
}

template <class T>
T Decode(ByteArray block) {
    return Serializer::DeSerialize<T>(block, false, false, "");
}

/// The value is written as exactly these bytes, which read as the value.
template <class T>
void ExpectBlock(const T& value, const std::string& hex) {
    SCOPED_TRACE(TypeHelper::FullName(typeid(T)) + " as " + hex);
    EXPECT_EQ(Serializer::Internal_Serialize(value), Hex(hex));
    EXPECT_TRUE(Decode<T>(Hex(hex)) == value);
}

/// The message of what the action throws.
template <class Action>
std::string FailureOf(Action action) {
    try {
        action();
    } catch (const std::exception& failure) {
        return failure.what();
    }
    return "no failure";
}

template <class T>
std::string ReadFailure(const std::string& hex) {
    return FailureOf([&] { Decode<T>(Hex(hex)); });
}

template <class T>
std::string WriteFailure(const T& value) {
    return FailureOf([&] { Serializer::Serialize(value, false, false, ""); });
}

} // namespace brimvale::test
