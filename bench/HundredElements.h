// A realistic network of 100 elements for the benchmarks, written by the program's own record
// writers: ten dams in a chain, each with full structure data (table, pool data, conduit,
// embankment and centre-line profile, an auxiliary spillway with its templates and materials),
// subwatersheds given by raintables and by entered hydrographs, reaches with cross sections and
// junctions.
#pragma once

#include <filesystem>
#include <string>

namespace korva::bench {

// The control file's bytes, built once per program run. Aborts with the reason when the
// network cannot be built as described (a writer or reader no longer gives it back whole).
const std::string& HundredElementFile();

// The file written once into BenchFolder(). The benchmark ReadAndSplitLines reads it and splits
// it into lines: the baseline that the figures over this file are measured against.
const std::string& HundredElementPath();

// What that baseline does once: the least that any use of a file must do, read its bytes and find
// its lines. It is written with the system's calls alone and runs nothing of the program's, so
// that a faster reader in the program shows in the figures instead of making the baseline faster
// too: one open, one read of the whole file into a buffer of its size, and each line found with
// memchr (a CR before its LF left out of it). False when the file cannot be read in one read.
bool ReadAndSplitLinesOf(const std::string& path);

// A folder of its own under the system's temporary folder, removed when the program ends.
const std::filesystem::path& BenchFolder();

// Writes the bytes to a file of that name in BenchFolder() and returns its path.
std::string WriteBenchFile(const std::string& name, const std::string& bytes);

}  // namespace korva::bench
