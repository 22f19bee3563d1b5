// A small program the tests of runProcess() start where the system has no standard tools to start (Windows):
//   process_child eco ARG...   writes its arguments joined by "|" to the standard output
//   process_child error        writes to the standard error and ends with code 3
//   process_child sinfin       writes to the standard output for ever
//   process_child entrada      copies its standard input to its standard output

#include "platform/Arguments.h"
#include "platform/Console.h"

#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    const zelvor::Utf8Console console;
    const std::vector<std::string> arguments = zelvor::programArguments(argc, argv);
    const std::string mode = arguments.empty() ? "" : arguments.front();
    if (mode == "eco") {
        for (size_t i = 1; i < arguments.size(); ++i)
            std::cout << (i > 1 ? "|" : "") << arguments[i];
        return 0;
    }
    if (mode == "error") {
        std::cerr << "algo fue mal\n";
        return 3;
    }
    if (mode == "sinfin") {
        for (;;)
            std::cout << "y\n";
    }
    if (mode == "entrada") {
        std::cout << std::cin.rdbuf();
        return 0;
    }
    return 2;
}
