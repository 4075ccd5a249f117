#pragma once

#include "engine/scene/Component.h"

namespace brimvale::theme {

/// Keeps its label as wide as its text, so that a row of labels sits by their content and is centred as one.
/// A text longer than the limit keeps the limit and shrinks as any label does.
class FitToText : public Copyable<FitToText> {
public:
    float maxWidth = 200;

    void Tick() override;
};

} // namespace brimvale::theme
