#include "serialization/Blocks.h"
#include "serialization/bytes/CompressionHelper.h"
#include "serialization/bytes/SecurityHelper.h"

namespace brimvale::test {
namespace {

using testing::EndsWith;
using testing::HasSubstr;

TEST(Buffer, GrowsByHalfUntilThereIsRoomToSpare) {
    for (const auto& [written, capacity] : {std::pair{63u, 64u}, {64, 96}, {65, 96}, {216, 324}}) {
        Buffer buffer;
        buffer.WriteBytes(std::string(written, 'x'));
        EXPECT_EQ(buffer.Length(), capacity);
        EXPECT_EQ(buffer.AsArraySegment(), std::string(written, 'x'));
    }
    Buffer empty{ByteArray()};
    empty.WriteByte2(1, 2);
    EXPECT_EQ(empty.AsArraySegment(), Hex("0102"));
}

TEST(ByteReader, RefusesReadsPastTheEndAndBadLengths) {
    EXPECT_EQ(ReadFailure<int>("010203"),
              "Could not deserialize int Error: ByteReader:ReadByte out of range:Buffer sz:3 pos:3");
    EXPECT_EQ(FailureOf([] { ByteReader(Hex("ffffff7f 00")).ReadBytesAndSize(); }),
              "ByteReader:ReadBytes out of range: (2147483647) Buffer sz:5 pos:4");
    EXPECT_EQ(FailureOf([] { ByteReader(Hex("feffffff")).ReadBytesAndSize(); }), "ByteReader ReadBytes -2");
    EXPECT_THAT(ReadFailure<std::string>("ffff0000"),
                EndsWith("ReadString() too long: 65535! Maximal length: 65535"));
    EXPECT_THAT(ReadFailure<std::string>("feffffff"), HasSubstr("negative length"));
}

TEST(InlineKinds, HaveTheirLayouts) {
    ExpectBlock(std::uint8_t{200}, "c8");
    ExpectBlock(true, "01");
    ExpectBlock(std::int16_t{-2}, "feff");
    ExpectBlock(std::uint16_t{0x8102}, "0281");
    ExpectBlock(-2, "feffffff");
    ExpectBlock(0x81020304u, "04030281");
    ExpectBlock(std::int64_t{-2}, "feffffffffffffff");
    ExpectBlock(std::uint64_t{0x8102030405060708}, "0807060504030281");
    ExpectBlock(1.0f, "0000803f");
    ExpectBlock(1.0, "000000000000f03f");
    ExpectBlock(Decimal{1, 2, 3, 0x20000}, "01000000 02000000 03000000 00000200");
    ExpectBlock(u'é', "e9");
    ExpectBlock(std::string("é"), "02000000 c3a9");
    ExpectBlock(std::optional<std::string>(""), "00000000");
    ExpectBlock(std::optional<std::string>(), "ffffffff");
    ExpectBlock(Color32{1, 2, 3, 4}, "01020304");

    const std::string oneToFour = "0000803f 00000040 00004040 00008040";
    ExpectBlock(Vec2(1, 2), "0000803f 00000040");
    ExpectBlock(Vec3(1, 2, 3), "0000803f 00000040 00004040");
    ExpectBlock(Vec4(1, 2, 3, 4), oneToFour);
    ExpectBlock(Color{1, 2, 3, 4}, oneToFour);
    ExpectBlock(Quat(4, 1, 2, 3), oneToFour);
    ExpectBlock(Rect{{1, 2}, {4, 6}}, oneToFour);
    ExpectBlock(Plane{{1, 0, 0}, 2}, "0000803f 00000000 00000000 00000040");
    ExpectBlock(Ray{{2, 0, 0}, {0, 0, 1}}, "00000040 00000000 00000000 00000000 00000000 0000803f");

    Matrix4x4 firstRow(0);
    for (int column = 0; column < 4; ++column) firstRow[column][0] = static_cast<float>(column + 1);
    ExpectBlock(firstRow, oneToFour + std::string(12 * 8, '0'));
}

TEST(InlineKinds, SomeReadBackChanged) {
    EXPECT_FALSE(Decode<bool>(Hex("02")));
    EXPECT_EQ(Decode<std::string>(Hex("ffffffff")), "");
    EXPECT_EQ(Decode<char16_t>(Serializer::Internal_Serialize(u'\u0141')), u'A');
    EXPECT_EQ(Decode<Plane>(Serializer::Internal_Serialize(Plane{{0, 4, 0}, 3})), (Plane{{0, 1, 0}, 3}));
    EXPECT_EQ(Decode<Ray>(Serializer::Internal_Serialize(Ray{{2, 0, 0}, {0, 0, 8}})),
              (Ray{{2, 0, 0}, {0, 0, 1}}));
}

TEST(InlineKinds, OtherTypesAreNeitherWrittenNorRead) {
    ByteWriter writer;
    writer.Write<std::int8_t>(5);
    writer.Write<std::int16_t>(7);
    ByteReader reader(writer.ToArray());
    EXPECT_EQ(reader.Read<std::int8_t>(), 0);
    EXPECT_EQ(reader.Read<std::int16_t>(), 7);
}

TEST(Texts, HoldAtMost65534Bytes) {
    const std::string longest(65534, 'x');
    EXPECT_EQ(Decode<std::string>(Serializer::Internal_Serialize(longest)), longest);
    EXPECT_THAT(WriteFailure(std::string(65531, 'x') + "😀"),
                EndsWith("Serialize(string) too long: 65533! Maximal length: 65535"));
}

TEST(Texts, InvalidSequencesBecomeReplacementCharacters) {
    for (const auto& [hex, text] : {std::pair{"61 ff 62", "a\uFFFDb"},
                                    {"e282 61 f09f9880", "\uFFFDa😀"},
                                    {"c080", "\uFFFD\uFFFD"},
                                    {"eda080", "\uFFFD\uFFFD\uFFFD"},
                                    {"61 f09f98", "a\uFFFD"}}) {
        EXPECT_EQ(Decode<std::string>(Serializer::Internal_Serialize(Hex(hex))), text) << hex;
    }
}

TEST(SecurityHelper, TouchesFewerBytesOfLongerData) {
    for (const auto& [size, step] : {std::pair{0u, 1u}, {999, 1}, {1000, 10}, {9999, 10}, {10000, 100}}) {
        ByteArray data(size, '\0'), expected = data;
        for (unsigned at = 0; at < size; at += step) expected[at] = "2468"[at / step % 4];
        EXPECT_TRUE(SecurityHelper::Encrypt(data, "0123456789"));
        EXPECT_EQ(data, expected) << size;
    }
}

TEST(SecurityHelper, TakesShortAndIntegerKeys) {
    ByteArray data(5, '\0');
    SecurityHelper::Encrypt(data, "abcd");
    EXPECT_EQ(data, "aaaaa");
    SecurityHelper::Decrypt(data, "a");
    SecurityHelper::Decrypt(data, 0x04030201);
    EXPECT_EQ(data, Hex("0102030401"));
}

TEST(CompressionHelper, ReadsGzipAndRefusesADamagedStream) {
    const ByteArray hello = Hex("1f8b 0800 00000000 0003 cb48cdc9c90700 86a61036 05000000");
    EXPECT_EQ(CompressionHelper::DeCompress(hello), "hello");
    for (std::size_t size = 0; size < hello.size(); ++size) {
        EXPECT_THROW(CompressionHelper::DeCompress(hello.substr(0, size)), SerializerError) << size;
    }
    ByteArray wrongSum = hello;
    wrongSum[17] ^= 1;
    EXPECT_THROW(CompressionHelper::DeCompress(wrongSum), SerializerError);

    ByteArray data;
    for (int i = 0; i < 1000; ++i) {
        ASSERT_EQ(CompressionHelper::DeCompress(CompressionHelper::Compress(data)), data);
        data += static_cast<char>(i * i / 7);
    }
}

} // namespace
} // namespace brimvale::test
