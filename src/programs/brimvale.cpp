/*
 * Opens the window before building the game and runs the engine in it; on the way out the game is
 * destroyed first, then the window.
 */
#include "app/Game.h"
#include "app/RunProgram.h"
#include "engine/system/Window.h"

using namespace brimvale;

int main(int argc, char** argv) {
    return RunProgram(Program::Window, "brimvale", argc, argv, [](const Options& options) {
        Window window(options, "Brimvale");
        Game game(options);
        window.Run(game.Engine());
    });
}
