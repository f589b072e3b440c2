// Helpers of the run tests: a project directory in a scratch folder over a session with
// recording fakes, file writing and reading, and a simulator stand-in that writes the outputs
// a run leaves.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Session.h"
#include "app/Projects.h"
#include "files/FileIo.h"
#include "runs/RunPaths.h"
#include "support/FakeServices.h"
#include "support/ScratchDir.h"
#include "text/RecordText.h"

namespace korva::test {

// Lines joined, each ended by CR LF.
inline std::string Crlf(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

class ProjectTest : public testing::Test {
protected:
    ProjectTest() : session(fakes.Get(), (scratch.Path() / "install").string()) {
        std::filesystem::create_directories(scratch.Path() / "install");
        EXPECT_TRUE(CreateProjectDirectory(project));
        session.project.ProjectDir = project;
        Write("install/ASFILE", "WEIR COEFFICIENT 3.0\r\n");
    }

    // A path below the scratch folder.
    std::string P(const std::string& rel) const { return (scratch.Path() / rel).string(); }
    // A path below the project directory.
    std::string In(const std::string& rel) const { return (std::filesystem::path(project) / rel).string(); }
    void Write(const std::string& rel, const std::string& text) const {
        std::filesystem::create_directories(std::filesystem::path(P(rel)).parent_path());
        std::ofstream(P(rel), std::ios::binary) << text;
    }
    std::string Read(const std::string& rel) const { return ReadFileBytes(P(rel)).value_or("<missing>"); }
    bool Exists(const std::string& rel) const {
        std::error_code ec;
        return std::filesystem::exists(std::filesystem::symlink_status(P(rel), ec));
    }

    // A simulator that writes, beside the control file it is given, a listing that echoes the
    // file, a 47-line summary with the outlet's crest (line 30) and bottom width (line 32), and
    // one hydrograph file per `slots` entry.
    void SimulateWith(std::vector<int> slots, int exitCode = 0, bool summary = true) {
        fakes.processes.run = [slots, exitCode, summary](const ProcessRequest& request) {
            ProcessOutcome outcome;
            outcome.started = true;
            outcome.exitCode = exitCode;
            if (exitCode < 0) return outcome;
            const std::string& file = request.arguments.at(0);
            const std::string text = ReadFileBytes(file).value_or("");
            std::string crest = "N/A";
            std::string width = "N/A";
            std::string line;
            std::vector<std::string> echo;
            for (std::size_t at = 0, next; at < text.size(); at = next + 1) {
                next = text.find('\n', at);
                if (next == std::string::npos) next = text.size();
                line = text.substr(at, next - at);
                if (!line.empty() && line.back() == '\r') line.pop_back();
                echo.push_back(line);
                if (Keyword(line) == "ASCREST") crest = Field(line, 21, 30);
                if (Keyword(line) == "BTMWIDTH") width = Field(line, 21, 30);
                if (Keyword(line) == "ENDJOB") break;
            }
            std::vector<std::string> listing = {" 80-80 LIST OF INPUT"};
            listing.insert(listing.end(), echo.begin(), echo.end());
            for (int slot : slots) listing.push_back("HYDOUT    " + std::to_string(slot));
            std::ofstream(RunOutputPath(file, "out"), std::ios::binary) << Crlf(listing);
            if (summary) {
                std::vector<std::string> values(47, "1");
                values[29] = crest;
                values[31] = width;
                values[45] = "0";
                std::ofstream(RunOutputPath(file, "dis"), std::ios::binary) << Crlf(values);
            }
            const std::string folder = std::filesystem::path(file).parent_path().string();
            for (int slot : slots)
                std::ofstream(JoinPath(folder, ElementHydrographName(slot)), std::ios::binary) << "H\r\n";
            return outcome;
        };
    }

    ScratchDir scratch;
    std::string project = (scratch.Path() / "proj").string();
    FakeServices fakes;
    Session session;
};

}  // namespace korva::test
