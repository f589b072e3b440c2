// Vetra: the console input checker of a control file.
#include <iostream>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cout << "A File Name must be supplied." << std::endl;
        return 0;
    }
    (void)argv;
    return 0;
}
