// Writes zelhost's bash completion on standard output, at build time.
#include "BashCompletion.h"

#include <iostream>

int main() {
    zelhost::PrintBashCompletion(std::cout);
    return std::cout.flush() ? 0 : 1;
}
