#pragma once

#include <filesystem>

#include "Problems.h"

namespace brimvale::packer {

/// Fills `Tables` from the CSV files in the folder. A table whose file has a problem is left as it was.
void LoadSources(const std::filesystem::path& folder, Problems& problems);

} // namespace brimvale::packer
