// Torvex stand-in: checks that it was given a control file.
#include <filesystem>
#include <iostream>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "Usage: Torvex CONTROLFILE" << std::endl;
        return 1;
    }
    if (!std::filesystem::exists(argv[1])) {
        std::cerr << "Control file not found: " << argv[1] << std::endl;
        return 1;
    }
    return 0;
}
