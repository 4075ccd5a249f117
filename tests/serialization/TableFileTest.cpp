#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/base/Files.h"
#include "serialization/Serializer.h"
#include "support/basic/Folders.h"

namespace brimvale::test {
namespace {

enum class Choice : std::int32_t {};

struct Product {
    std::string Key, Name;
    Choice Periodic{};
    int Count = 0;
    std::string ProductType;
    std::optional<std::string> Column5;
    float Price = 0;
    std::vector<std::string> RewardKey;

    static constexpr const char* kTable = "TableProduct";
    using Marks = SerializeAbleClass;
    BRIMVALE_FIELDS(Product, Key, Name, Periodic, Count, ProductType, Column5, Price, RewardKey)
    bool operator==(const Product&) const = default;
};

struct Wave {
    std::string Key, Path;
    Choice Mode{};
    std::string Name, SpawnType, MonsterType, SpawnStartDelay;
    float SpawnRate = 0;
    std::string MonsterSpeedRange, SpawnCountRange, SpawnConcurrency;
    float SpawnInterval = 0, MonsterLifeTime = 0;
    bool IsShowWarning = false;

    static constexpr const char* kTable = "TableWave";
    using Marks = SerializeAbleClass;
    BRIMVALE_FIELDS(Wave, Key, Path, Mode, Name, SpawnType, MonsterType, SpawnStartDelay, SpawnRate,
                    MonsterSpeedRange, SpawnCountRange, SpawnConcurrency, SpawnInterval, MonsterLifeTime,
                    IsShowWarning)
    bool operator==(const Wave&) const = default;
};

/// A reference file, with the key and the rows that it was made from.
template <class Row>
struct Sample {
    Sample() {
        const auto reference = nlohmann::json::parse(ReadFile(Fixture("tables/tables.json")));
        key = reference.at("key");
        for (const auto& cells : reference.at(Row::kTable)) {
            ForEachField(rows.emplace_back(), [&]<class T>(std::string_view name, T& value) {
                const auto& cell = cells.at(std::string(name));
                if (!cell.is_null()) value = cell.template get<TypeHelper::WithoutOptional<T>>();
            });
        }
    }

    std::list<Row> Decode(ByteArray bytes) const {
        return Serializer::DeSerialize<std::list<Row>>(bytes, false, true, key);
    }

    ByteArray file = ReadFile(Fixture("tables") / (std::string(Row::kTable) + ".bytes"));
    std::string key;
    std::list<Row> rows;
};

template <class Row>
void ExpectBothWays() {
    const Sample<Row> sample;
    EXPECT_EQ(sample.Decode(sample.file), sample.rows);
    EXPECT_EQ(Serializer::Serialize(sample.rows, false, true, sample.key), sample.file);
}

TEST(TableFile, ReferenceFilesDecodeToTheirRowsAndBack) {
    ExpectBothWays<Product>();
    ExpectBothWays<Wave>();
}

TEST(TableFile, EveryTruncationFails) {
    const Sample<Product> products;
    for (std::size_t size = 0; size < products.file.size(); ++size) {
        EXPECT_THROW(products.Decode(products.file.substr(0, size)), SerializerError) << size;
    }
    const Sample<Wave> waves;
    for (std::size_t size = 0; size < waves.file.size(); ++size) {
        EXPECT_THROW(waves.Decode(waves.file.substr(0, size)), SerializerError) << size;
    }
}

TEST(TableFile, EverySingleByteChangeGivesRowsOrAClearFailure) {
    const Sample<Product> sample;
    int read = 0, refused = 0;
    testing::internal::CaptureStdout();
    for (std::size_t at = 0; at < sample.file.size(); ++at) {
        for (int flip = 1; flip < 256; ++flip) {
            ByteArray changed = sample.file;
            changed[at] ^= static_cast<char>(flip);
            try {
                read += sample.Decode(changed).size() <= sample.rows.size();
            } catch (const SerializerError& failure) {
                const std::string_view message = failure.what();
                refused += message.starts_with("Could not deserialize ") || message.ends_with(" is absent");
            }
        }
    }
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(read + refused, std::ssize(sample.file) * 255);
    EXPECT_GT(read, 0);
    EXPECT_GT(refused, 0);
}

} // namespace
} // namespace brimvale::test
