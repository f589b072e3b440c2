// Torvex stand-in: takes the place of the outside simulator, which is not part of this system.
// Given a control file it writes, beside it, every output the environment reads, in their
// layouts, with values derived from the input by simple arithmetic (see Simulation.h). It is
// not the real numerical method and its results are no design.
//
// Switches for tests, read from the environment:
//   TORVEX_FAIL     exit       write nothing and end with exit code -1
//                   nosummary  write everything but the summary values
//                   error      put an error line into the listing
//                   summary46  write the older 46-line summary values
//   TORVEX_FAIL_ON  the switch applies only to control files of these names (without
//                   extension, comma-separated, any case); to every file when not set
//   TORVEX_DELAY_MS wait this long before writing (to watch a build in progress)
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>

#include "Input.h"
#include "Outputs.h"
#include "Simulation.h"

namespace {

std::string Lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string BaseName(const std::string& path) {
    const std::size_t separator = path.find_last_of("/\\");
    std::string name = separator == std::string::npos ? path : path.substr(separator + 1);
    const std::size_t dot = name.find_last_of('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

torvex::Failure ChosenFailure(const std::string& controlFile) {
    const std::string only = Environment("TORVEX_FAIL_ON");
    if (!only.empty()) {
        bool listed = false;
        std::istringstream names(only);
        std::string name;
        while (std::getline(names, name, ','))
            listed = listed || Lower(name) == Lower(BaseName(controlFile));
        if (!listed) return torvex::Failure::None;
    }
    const std::string fail = Environment("TORVEX_FAIL");
    if (fail == "exit") return torvex::Failure::Exit;
    if (fail == "nosummary") return torvex::Failure::NoSummary;
    if (fail == "error") return torvex::Failure::ErrorLine;
    if (fail == "summary46") return torvex::Failure::OldSummary;
    return torvex::Failure::None;
}

std::string FolderOf(const std::string& path) {
    const std::size_t separator = path.find_last_of("/\\");
    return separator == std::string::npos ? std::string(".") : path.substr(0, separator);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "Usage: Torvex CONTROLFILE" << std::endl;
        return 1;
    }
    const std::string controlFile = argv[1];
    std::ifstream file(controlFile, std::ios::binary);
    if (!file) {
        std::cerr << "Torvex: the control file " << controlFile << " cannot be read." << std::endl;
        return 1;
    }
    std::ostringstream text;
    text << file.rdbuf();
    const torvex::Failure failure = ChosenFailure(controlFile);
    if (failure == torvex::Failure::Exit) return -1;
    const long delay = std::atol(Environment("TORVEX_DELAY_MS").c_str());
    if (delay > 0) std::this_thread::sleep_for(std::chrono::milliseconds(delay));

    const torvex::ControlInput input = torvex::ReadControlInput(text.str());
    std::map<std::string, double> coefficients;
    // The data file is read from the control file's folder, under any case of its name.
    const std::string folder = FolderOf(controlFile);
    if (!torvex::ReadDataFile(folder + "/ASFILE", coefficients) && !torvex::ReadDataFile(folder + "/asfile", coefficients)) {
        torvex::WriteErrorListing(controlFile, input, "THE DATA FILE ASFILE IS NOT IN " + folder);
        std::cerr << "Torvex: ASFILE is not in " << folder << std::endl;
        return 2;
    }
    torvex::Simulation sim;
    torvex::Simulate(input, coefficients, sim);
    return torvex::WriteOutputs(controlFile, input, sim, failure) ? 0 : 3;
}
