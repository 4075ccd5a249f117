/*
 * Makes a wave for each table row and indexes it by key; the deque keeps those pointers valid.
 */
#include "gameplay/spawning/SpawnManager.h"

#include "tables/Tables.h"

namespace brimvale {

void SpawnManager::Initialize() {
    for (const RowWave& row : Tables::Wave()) _dictionary.emplace(row.Key, &_list.emplace_back(row));
    _isInitialized = true;
}

} // namespace brimvale
