/*
 * Entry point of zelvor-cli. It keeps a UTF-8 console for the program's lifetime and hands the
 * arguments, the folder found from argv[0] and the standard streams to runCli, whose return value
 * becomes the exit code.
 */
#include "cli/CliRun.h"
#include "platform/Arguments.h"
#include "platform/Console.h"
#include "platform/ProgramFolder.h"

#include <iostream>

int main(int argc, char** argv)
{
    std::ios::sync_with_stdio(false);
    const zelvor::Utf8Console console;
    return zelvor::cli::runCli(zelvor::programArguments(argc, argv), zelvor::programFolder(argv[0]), std::cout,
                               std::cerr);
}
