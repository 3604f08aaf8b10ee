/*
 * Turns the command line into options and hands them to the player, whose result becomes the exit
 * code; a bad command line exits with 2 instead.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/player.h"
#include "app/player_options.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const app::ParseResult parsed = app::ParseOptions(args);
    if (!parsed.error.empty()) {
        std::cerr << "spindrop: " << parsed.error << "\nRun 'spindrop --help' for the flags.\n";
        return 2;
    }
    if (parsed.options.help) {
        app::PrintHelp(std::cout);
        return 0;
    }
    return app::RunPlayer(parsed.options, std::cout);
}
