/*
 * An owning pointer that frees its surface with a given function.
 */
#pragma once

#include <memory>

struct SDL_Surface;

namespace brimvale {

using SdlSurface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

} // namespace brimvale
