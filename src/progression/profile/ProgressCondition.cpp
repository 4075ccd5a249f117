/*
 * Restores the saved result and, if the condition was already met, calls the virtual Dispose so
 * that a subclass stops watching.
 */
#include "progression/profile/ProgressCondition.h"

#include "engine/base/Log.h"

namespace brimvale {

void ProgressCondition::LoadData(const ProgressConditionData& data) {
    _isComplete = data.ic;
    if (!_isComplete) return;
    Dispose();
    Log::Info("{} Complete", _row.Key);
}

} // namespace brimvale
