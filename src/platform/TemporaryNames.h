#pragma once

#include <random>
#include <string>

// The names of the temporaries atomic replacements write beside a file, the
// same on every system (IsTemporaryFileName in Files.h knows them again).
namespace veltrix {

// A new temporary's name: ".vtx-" and six letters or digits drawn from
// `random`. Short, so it fits wherever the replaced file's own name fits.
std::string RandomTemporaryName(std::mt19937_64& random);

}  // namespace veltrix
