/*
 * Makes the first live manager the shared instance; a later one only logs an error.
 */
#include "localization/FontChangeManager.h"

#include "engine/base/Log.h"

namespace brimvale {

void FontChangeManager::Created() {
    if (_instance) {
        Log::Error("폰트메니저가 이미 선언되어있음..");
        return;
    }
    _instance = *this;
}

} // namespace brimvale
