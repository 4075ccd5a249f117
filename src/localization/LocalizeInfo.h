#pragma once

#include <string>
#include <vector>

#include "localization/Country.h"

namespace brimvale {

struct RowLocalize;

/// The values of a text's placeholders: the first stands for "{0}", and so on.
using TextParameters = std::vector<std::string>;

/// One text in all its languages.
class LocalizeInfo {
public:
    explicit LocalizeInfo(const RowLocalize& row) : _row(&row) {}

    const RowLocalize& Row() const { return *_row; }

    /// Fills the placeholders one after another; those without a parameter stay as they are.
    std::string GetLocalize(Country country, const TextParameters& parameters = {}) const;

private:
    const RowLocalize* _row;
};

} // namespace brimvale
