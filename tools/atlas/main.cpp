/*
 * Runs the atlas tool: loads the sprites in the order given, writes one page with its index, and
 * turns a standard exception into a message and a failing exit code.
 */
#include <fmt/format.h>

#include <cstdlib>
#include <exception>

#include "Atlas.h"

int main(int argc, char** argv) {
    if (argc < 4) {
        fmt::print(stderr, "Usage: brimvale-atlas PAGE.png RASTER_FOLDER SPRITE.svg...\n");
        return EXIT_FAILURE;
    }
    try {
        std::vector<atlas::Sprite> sprites;
        for (int i = 3; i < argc; ++i) sprites.push_back(atlas::LoadSprite(argv[i], argv[2]));
        atlas::WriteAtlas(sprites, argv[1]);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "brimvale-atlas: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
