#pragma once

#include <string>

#include "tables/IRow.h"

// The guided tours of the lobby.
namespace brimvale {

/// One tutorial, and the condition for starting it.
struct RowTutorial : IRow {
    std::string Key;
    std::string Condition;
    std::string Value; // parameter of the condition

    BRIMVALE_FIELDS(RowTutorial, Key, Condition, Value)
};

/// One step of a tutorial. Steps play in table order.
struct RowTutorialStep : IRow {
    std::string Key;
    std::string ReferenceKey; // the tutorial
    std::string Command;
    std::string Description;
    std::string Value; // parameter of the command

    BRIMVALE_FIELDS(RowTutorialStep, Key, ReferenceKey, Command, Description, Value)
};

} // namespace brimvale
