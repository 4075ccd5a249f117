#include <iostream>
#include <sstream>

#include "app/Game.h"
#include "app/RunProgram.h"
#include "engine/base/Files.h"
#include "engine/drive/Driver.h"
#include "engine/drive/Script.h"

using namespace brimvale;

int main(int argc, char** argv) {
    return RunProgram(Program::Driver, "brimvale-drive", argc, argv, [](const Options& options) {
        // Read first, so that a mistyped name fails before the game has touched anything.
        const bool piped = options.script == "-";
        std::istringstream file(piped ? "" : ReadFile(options.script));

        Game game(options);
        Driver driver(game.Engine());
        RunScript(driver, piped ? std::cin : file, std::cout);
    });
}
