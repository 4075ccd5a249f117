#include "serialization/Blocks.h"

namespace brimvale::test {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using Shorts = std::vector<std::int16_t>;

enum class Side : std::int32_t { Left, Right };
enum class Tiny : std::int8_t { Below = -1 };

TEST(Components, PlainValuesHaveTheirLayouts) {
    ExpectBlock(Side::Right, "01000000");
    ExpectBlock(Side{77}, "4d000000");
    ExpectBlock(Tiny::Below, "ff");
    ExpectBlock(std::optional<int>(), "01");
    ExpectBlock(std::optional(5), "00 05000000");
    ExpectBlock(std::optional(Side::Right), "00 04000000 01000000");
    EXPECT_EQ(Decode<std::optional<int>>(Hex("02 05000000")), 5);
}

TEST(Components, CollectionsHaveTheirLayouts) {
    ExpectBlock(Shorts{5, 6}, "00 01000000 02000000 00000000 0500 0600");
    ExpectBlock(std::vector{true, false}, "00 01000000 02000000 00000000 01 00");
    ExpectBlock(std::vector{Side::Right}, "00 01000000 01000000 00000000 04000000 01000000");
    ExpectBlock(MultiArray<std::uint8_t, 2>{{2, 3}, {1, 2, 3, 4, 5, 6}},
                "00 02000000 02000000 03000000 00000000 00000000 010203040506");
    ExpectBlock(std::list<int>{}, "00 0000");
    ExpectBlock(std::list{5}, "00 0100 04000000 05000000");
    ExpectBlock(std::deque<std::int16_t>{6, 5}, "00 0200 04000000 0600 0500");
    ExpectBlock(std::unordered_set{Side::Right}, "00 0100 08000000 04000000 01000000");
    ExpectBlock(std::map<std::uint8_t, bool>{{7, true}, {9, false}},
                "00 02000000  0f000000 00 01000000 02000000 00000000 07 09"
                "             0f000000 00 01000000 02000000 00000000 01 00");

    const std::unordered_map<std::string, Shorts> nested{{"a", {1, 2}}, {"b", {}}, {"", {3}}};
    EXPECT_EQ(Decode<std::remove_const_t<decltype(nested)>>(Serializer::Internal_Serialize(nested)), nested);
}

TEST(Components, AnAbsentCollectionIsEmptyOnlyInsideAnother) {
    ExpectBlock(std::optional<std::list<int>>(), "01");
    ExpectBlock(std::optional<std::list<int>>(std::in_place), "00 0000");
    EXPECT_EQ(ReadFailure<std::list<int>>("01"), "The std::list<int> is absent");
    EXPECT_EQ(Decode<std::list<Shorts>>(Hex("00 0100 01000000 01")), std::list<Shorts>(1));
}

TEST(Components, ImpossibleShapesAreRefused) {
    using Cube = MultiArray<int, 3>;
    using Map = std::map<std::uint8_t, std::uint8_t>;
    const std::string twoSevens = " 0f000000 00 01000000 02000000 00000000 0707";
    const std::pair<std::string, const char*> cases[] = {
        {ReadFailure<Shorts>("00 01000000 ffffff7f 00000000"), "does not fit"},
        {ReadFailure<Shorts>("00 01000000 ffffffff 00000000"), "length -1"},
        {ReadFailure<Shorts>("00 ffffff7f"), "rank"},
        {ReadFailure<Shorts>("00 01000000 01000000 01000000 0500"), "lower bound"},
        {ReadFailure<Cube>("00 03000000 00000040 00000040 00000040 00000000 00000000 00000000"),
         "does not fit"},
        {ReadFailure<std::list<int>>("00 ffff"), "does not fit"},
        {ReadFailure<std::deque<int>>("00 ffff 00000000"), "does not fit"},
        {ReadFailure<Map>("00 ffffffff" + twoSevens + twoSevens), "does not fit"},
        {ReadFailure<Map>("00 03000000" + twoSevens + twoSevens), "more pairs"},
        {ReadFailure<Map>("00 02000000" + twoSevens + twoSevens), "key twice"},
        {WriteFailure(Cube{{1, 2, 3}, {1}}), "do not match"},
    };
    for (const auto& [failure, reason] : cases) EXPECT_THAT(failure, HasSubstr(reason));
}

TEST(Components, ACountThatDoesNotFitSixteenBitsFailsTheWrite) {
    EXPECT_EQ(Decode<std::list<bool>>(Serializer::Internal_Serialize(std::list<bool>(65535))).size(), 65535u);
    EXPECT_THAT(WriteFailure(std::list<bool>(65536)), HasSubstr("too long: 65536"));
    EXPECT_THAT(WriteFailure(std::deque<bool>(65536)), HasSubstr("too long: 65536"));
}

TEST(Serializer, AFailureIsWrappedOncePerLevel) {
    EXPECT_EQ(ReadFailure<std::list<std::string>>("00 0100 01000000 00"),
              "Could not deserialize std::list<std::string> Error: Could not deserialize std::string Error: "
              "ByteReader:ReadByte out of range:Buffer sz:1 pos:1");
    EXPECT_THAT(
        WriteFailure(std::list{std::string(70000, 'x')}),
        testing::StartsWith("Could not serialize std::list<std::string> Error: brimvale::SerializerError: "
                            "Could not serialize std::string Error: std::out_of_range: Serialize("));
}

TEST(Serializer, ScramblesTheCompressedBytesAndDescramblesInPlace) {
    const Shorts value(500, 7);
    ByteArray bytes = Serializer::Serialize(value, true, true, "key");
    EXPECT_EQ(Serializer::DeSerialize<Shorts>(bytes, true, true, "key"), value);
    EXPECT_EQ(bytes, Serializer::Serialize(value, true, false, ""));
    EXPECT_TRUE(bytes.starts_with(Hex("1f8b")));
}

TEST(Serializer, RefusesAMissingObjectOrKey) {
    EXPECT_EQ(WriteFailure(std::optional<int>()), "_Object is null!");
    EXPECT_EQ(FailureOf([] { Serializer::Serialize(1, false, true, ""); }),
              "Cannot Encrypt Bytes! Bytes or Key are empty!");
    ByteArray bytes = "1234";
    EXPECT_EQ(FailureOf([&] { Serializer::DeSerialize<int>(bytes, false, true, ""); }),
              "Cannot Decrypt Bytes! Bytes or Key are empty!");
    EXPECT_EQ(bytes, "1234");
}

TEST(Serializer, StreamsAreReadToTheirEndAndTheirFailuresReported) {
    const Shorts value(10000, 7);
    std::stringstream stream;
    Serializer::SerializeToStream(stream, value, false, true, "key");
    EXPECT_EQ(Serializer::DeSerializeFromStream<Shorts>(stream, false, true, "key"), value);

    std::iostream broken(nullptr);
    EXPECT_THROW(Serializer::SerializeToStream(broken, value, false, false, ""), SerializerError);
    EXPECT_THAT(FailureOf([&] { Serializer::DeSerializeFromStream<int>(broken, false, false, ""); }),
                EndsWith("cannot be read"));
}

struct Letter {
    char value;
    bool operator==(const Letter&) const = default;
};

class LetterSerializer : public ISerializerComponent {
    std::optional<ByteArray> Serialize(const std::type_info& type, const std::any& object) const override {
        if (type != typeid(Letter)) return std::nullopt;
        return ByteArray(1, std::any_cast<Letter>(object).value);
    }
    std::optional<std::any> DeSerialize(const std::type_info& type, std::string_view bytes) const override {
        if (type != typeid(Letter)) return std::nullopt;
        return Letter{bytes.at(0)};
    }
};

TEST(Serializer, ARegisteredComponentTakesATypeThatNoOtherAccepts) {
    Serializer::RegisterSerializerComponent(std::make_unique<LetterSerializer>());
    ExpectBlock(std::list{Letter{'A'}}, "00 0100 01000000 41");

    const std::int8_t unaccepted = 1;
    EXPECT_EQ(Serializer::Serialize(unaccepted, false, false, ""), "");
    EXPECT_EQ(FailureOf([&] { Serializer::Serialize(unaccepted, true, false, ""); }), "_Data is null!");
    EXPECT_THAT(WriteFailure(std::list{unaccepted}), HasSubstr("No serializer component accepts"));
    EXPECT_THAT(ReadFailure<std::int8_t>("01"), HasSubstr("No serializer component accepts"));
    EXPECT_EQ(Decode<std::unique_ptr<std::int8_t>>(Hex("01")), nullptr);
}

} // namespace
} // namespace brimvale::test
