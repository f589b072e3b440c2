// Vetra: checks a control file and writes the numbered message file.
#include <iostream>
#include <string>
#include <vector>

#include "Program.h"

int main(int argc, char** argv) {
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.emplace_back(argv[i]);
    return vetra::RunVetra(arguments, std::cin, std::cout);
}
