/*
 * Holds the rules for translations and configuration values. Translations are compared with the
 * English text of the same row. A configuration key decides how its value is read: as a list that
 * must be long enough for another row's count, or as a single number.
 */
#include "RowRules.h"
#include "engine/base/Numbers.h"

namespace brimvale::packer {
namespace {

/// Every "{0}", "{1}" and so on. A language may reorder or repeat them.
std::set<std::string_view> PlaceholdersOf(std::string_view text) {
    std::set<std::string_view> placeholders;
    // In "{0} of {1:x}" only "{0}" is found, as digits alone may stand before the closing brace.
    // The views point into the text, which must outlive the set.
    for (auto open = text.find('{'); open != text.npos; open = text.find('{', open + 1)) {
        const auto close = text.find_first_not_of("0123456789", open + 1);
        if (close != text.npos && text[close] == '}')
            placeholders.insert(text.substr(open, close - open + 1));
    }
    return placeholders;
}

// Members not listed here are read as float, so a new whole-number setting has to be added to the
// cases.
bool IsWholeNumber(EConfig config) {
    using enum EConfig;
    switch (config) {
        case PlayerMaxReviveCount:
        case DailyGemCount:
        case DailyArtifactGoldCount:
        case DailyArtifactGold:
        case DailyArtifactAdsCount:
        case ArtifactUpgradeDefault:
        case ArtifactUpgradeGrowthRate:
        case ArtifactDefaultNeedExp:
        case ArtifactDefaultGrowthExp:
        case DailyPlayTimeRewardCount: return true;
        default: return false;
    }
}

void CheckCoversPlayTimeRewards(const RowCheck& check, std::ptrdiff_t length) {
    const RowConfig* row = Tables::Config().Get(EnumName(EConfig::DailyPlayTimeRewardCount));
    // A missing or unreadable count becomes 0, which any length covers; an unreadable one is
    // reported at its own row. With a count of 5, a list of 4 fails and one of 6 passes.
    const int count = row ? ParseNumber<int>(row->Value.value_or("")).value_or(0) : 0;
    check.Require(length >= count, "Value", "lists {} rewards, but DailyPlayTimeRewardCount is {}", length,
                  count);
}

} // namespace

void CheckRow(const RowLocalize& row, const RowCheck& check) {
    const auto checkTranslation = [&](std::string_view column, std::string_view text) {
        // A text may be empty only if the English is too. Placeholders are compared only when this
        // holds, so a missing translation gives one problem, not two.
        if (check.Require(!text.empty() || row.En.empty(), column, "'{}' is not translated", row.Key)) {
            check.Require(PlaceholdersOf(text) == PlaceholdersOf(row.En), column,
                          "the placeholders of '{}' differ from those in English", row.Key);
        }
    };
    checkTranslation("Korean", row.Korean);
    checkTranslation("Zh", row.Zh);
    checkTranslation("Jp", row.Jp);
}

void CheckRow(const RowConfig& row, const RowCheck& check) {
    if (!check.Require(row.Value.has_value(), "Value", "the value is missing")) return;
    const std::string& value = *row.Value;

    const std::optional<EConfig> config = ParseEnum<EConfig>(row.Key);
    if (!config) {
        // The key of a difficulty is accepted as it is, and its value gets no further check.
        check.Require(ParseEnum<EDifficulty>(row.Key).has_value(), "Key",
                      "'{}' is no member of EConfig or EDifficulty", row.Key);
    } else if (config == EConfig::DailyPlayTimeReward) {
        const std::vector<std::string> items = ParseUtility::ToStringArray(value);
        for (const std::string& item : items) check.Item("Value", item);
        CheckCoversPlayTimeRewards(check, std::ssize(items));
    } else if (config == EConfig::DailyPlayTimeRewardValue) {
        const std::vector<int> amounts = check.List("Value", value, ParseUtility::ToIntArray);
        // List has already reported an empty or unreadable list, so its length would only add a
        // second problem.
        if (!amounts.empty()) CheckCoversPlayTimeRewards(check, std::ssize(amounts));
    } else {
        const bool isNumber = IsWholeNumber(*config) ? ParseNumber<int>(value).has_value()
                                                     : ParseNumber<float>(value).has_value();
        check.Require(isNumber, "Value", "bad number '{}'", value);
    }
}

} // namespace brimvale::packer
