#pragma once

#include "tables/rows/TutorialRows.h"

namespace brimvale {

class TutorialInfo;

/// One thing that a tutorial shows, and waits for the player to dismiss.
class ITutorialStep {
public:
    virtual ~ITutorialStep() = default;

    virtual void Initialize(TutorialInfo& info, const RowTutorialStep& row) = 0;
    virtual const RowTutorialStep& Row() const = 0;
    virtual TutorialInfo& Info() const = 0;

    /// A step that cannot be shown logs why and stays inactive.
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
    virtual bool IsActivate() const = 0;
};

} // namespace brimvale
