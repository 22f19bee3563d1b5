#include "texttool/TextToolRun.h"

#include <iostream>

int main(int argc, char** argv)
{
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return zelvor::texttool::runTextTool(arguments, std::cout, std::cerr);
}
