/*
 * Entry point: holds a Utf8Console for the whole run and returns runTextTool's exit code on the
 * standard streams.
 */
#include "platform/Arguments.h"
#include "platform/Console.h"
#include "texttool/TextToolRun.h"

#include <iostream>

int main(int argc, char** argv)
{
    std::ios::sync_with_stdio(false);
    const zelvor::Utf8Console console;
    return zelvor::texttool::runTextTool(zelvor::programArguments(argc, argv), std::cout, std::cerr);
}
