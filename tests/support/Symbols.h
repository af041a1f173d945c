#pragma once
// The symbols of a built binary, as nm lists them, for the tests of what a library exports.
#include <set>
#include <string>

namespace zeltest {

// The names of the symbols that the binary at path defines, demangled; dynamic: only those it exports.
// Fails the test when nm cannot read it.
std::set<std::string> DefinedSymbols(const std::string& path, bool dynamic);

} // namespace zeltest
