#pragma once

#include "engine/scene/Component.h"

namespace brimvale {

/// A place in the scene for balance tuning. It has no behaviour: the numbers live in the tables.
class GameBalanceManager : public Component {};

} // namespace brimvale
