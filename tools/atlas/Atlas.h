#pragma once

#include <filesystem>
#include <vector>

#include "Sprite.h"

namespace atlas {

/// Packs every level of every sprite on one page, `pageFile`, and writes the JSON index beside it.
void WriteAtlas(const std::vector<Sprite>& sprites, const std::filesystem::path& pageFile);

} // namespace atlas
