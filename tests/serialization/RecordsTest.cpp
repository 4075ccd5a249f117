#include "serialization/Blocks.h"

namespace brimvale::test {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;
using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

struct Sparse {
    std::uint8_t first = 10, second = 20;
    bool third = false;

    using Marks = MarksOf<Sparse, SerializeAbleClass, SerializeAbleFieldOptional<&Sparse::second, 5>,
                          SerializeAbleField<&Sparse::third, 7>>;
    BRIMVALE_FIELDS(Sparse, first, second, third)
    bool operator==(const Sparse&) const = default;
};

TEST(Records, FieldsGoByTheirIdsInAnyOrder) {
    ExpectBlock(Sparse{1, 2, true}, "00 00 03 0001 0502 0701");
    EXPECT_EQ(Decode<Sparse>(Hex("00 00 03 0701 0001 0502")), (Sparse{1, 2, true}));
}

TEST(Records, OnlyAnOptionalOneMayBeAbsent) {
    ExpectBlock(std::list<std::optional<Sparse>>{std::nullopt, Sparse{1, 2, true}},
                "00 0200 01000000 01 09000000 00 00 03 0001 0502 0701");
    EXPECT_THAT(ReadFailure<std::list<Sparse>>("00 0100 01000000 01"), HasSubstr("Sparse is absent"));
}

TEST(Records, MissingFieldsKeepTheirDefaultsAndAreNoted) {
    CaptureStdout();
    EXPECT_EQ(Decode<Sparse>(Hex("00 00 01 0001")), (Sparse{1, 20, false}));
    EXPECT_EQ(GetCapturedStdout(), "5 is optional!\n7 is not optional and not set!\n");
}

TEST(Records, UnknownOrRepeatedIdsAndLeftOverBytesFail) {
    CaptureStdout();
    EXPECT_THAT(ReadFailure<Sparse>("00 00 01 0901"), HasSubstr("Field id 9"));
    EXPECT_THAT(ReadFailure<Sparse>("00 00 02 0501 0502"), HasSubstr("Field id 5"));
    EXPECT_EQ(GetCapturedStdout(), "9 not found!\n5 not found!\n");
    EXPECT_THAT(ReadFailure<Sparse>("00 00 03 0001 0502 0701 00"), HasSubstr("left over"));
}

struct Clash {
    int first = 0, second = 0;

    using Marks = MarksOf<Clash, SerializeAbleClass, SerializeAbleField<&Clash::second, 0>>;
    BRIMVALE_FIELDS(Clash, first, second)
};

TEST(Records, TwoFieldsWithOneIdFailEveryTime) {
    const auto clash = HasSubstr("Clash already contains a field with serialize id: 0");
    EXPECT_THAT(WriteFailure(Clash{}), clash);
    EXPECT_THAT(ReadFailure<Clash>("00 00 00"), clash);
}

struct Chain {
    std::unique_ptr<Chain> next;

    using Marks = SerializeAbleClass;
    BRIMVALE_FIELDS(Chain, next)
};

TEST(Records, NestingIsBoundedAlikeBothWays) {
    Chain chain;
    for (int blocks = 2; blocks < Serializer::NestingLevel::kLimit; ++blocks) {
        chain.next = std::make_unique<Chain>(std::move(chain));
    }
    const ByteArray deepest = Serializer::Internal_Serialize(chain);

    chain.next = std::make_unique<Chain>(std::move(chain));
    EXPECT_THAT(WriteFailure(chain), HasSubstr("Blocks nest"));
    ByteWriter nested;
    nested.WriteBytesAndSize(deepest);
    EXPECT_THAT(FailureOf([&] { Decode<Chain>(Hex("00 00 01 00") + nested.ToArray()); }),
                HasSubstr("Blocks nest"));
    EXPECT_NO_THROW(Decode<Chain>(deepest));
}

struct Circle;
struct Ring;

struct Shape {
    virtual ~Shape() = default;
    std::uint8_t layer = 1;

    using Marks = MarksOf<Shape, SerializeAbleClass, ClassInheritance<Circle, 4>>;
    BRIMVALE_FIELDS(Shape, layer)
};

struct Circle : Shape {
    std::uint8_t radius = 2;

    using Marks = MarksOf<Circle, SerializeAbleClass, DerivedFrom<Shape>, ClassInheritance<Ring, 9>>;
    BRIMVALE_FIELDS(Circle, radius)
};

struct Ring : Circle {
    std::uint8_t hole = 3;

    using Marks = MarksOf<Ring, SerializeAbleClass, DerivedFrom<Circle>>;
    BRIMVALE_FIELDS(Ring, hole)
};

struct Unnamed : Shape {
    using Marks = MarksOf<Unnamed, SerializeAbleClass, DerivedFrom<Shape>>;
};

struct Unmarked : Shape {};
struct UnmarkedChain : Chain {};

static_assert(!ClassSerializer::HasSerializeClass<Unmarked> &&
              !ClassSerializer::HasSerializeClass<UnmarkedChain>);

TEST(Inheritance, ADerivedRecordTravelsBehindItsBase) {
    const ByteArray block = Hex("00 02 04 09  01 000a  01 000b  01 000c");
    const auto shape = Decode<std::unique_ptr<Shape>>(block);
    const auto& ring = dynamic_cast<const Ring&>(*shape);
    EXPECT_EQ(std::tuple(ring.layer, ring.radius, ring.hole), std::tuple(10, 11, 12));
    EXPECT_EQ(Serializer::Serialize(shape, false, false, ""), block);
    EXPECT_EQ(Serializer::Serialize(ring, false, false, ""), block);

    const auto endsEarly = Decode<Ring>(Hex("00 02 04 09  01 000a"));
    EXPECT_EQ(std::tuple(endsEarly.layer, endsEarly.radius, endsEarly.hole), std::tuple(10, 2, 3));

    EXPECT_EQ(ClassSerializer::GetInheritanceType<Shape>(4), &typeid(Circle));
    EXPECT_EQ(ClassSerializer::GetInheritanceType<Shape>(9), nullptr);
}

TEST(Inheritance, TypesThatDoNotFitFail) {
    const auto unnamed =
        ContainsRegex("Base class: .*Shape has not set an ClassInheritanceAttribute for: .*Unnamed");
    EXPECT_THAT(WriteFailure(Unnamed{}), unnamed);
    EXPECT_THAT(WriteFailure(std::unique_ptr<Shape>(std::make_unique<Unnamed>())), unnamed);
    EXPECT_THAT(ReadFailure<std::unique_ptr<Shape>>("00 01 09 00"), HasSubstr("no derived type"));
    EXPECT_THAT(ReadFailure<std::unique_ptr<Circle>>("00 00 00"), HasSubstr("cannot be read as"));
    EXPECT_THAT(ReadFailure<Shape>("00 01 04 00"), HasSubstr("cannot be read as"));
}

} // namespace
} // namespace brimvale::test
