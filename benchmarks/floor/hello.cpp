// The floor of a C++ program's start-up: the C++ runtime loaded, one line written through iostreams.
#include <iostream>

int main() {
    std::cout << "hello\n";
}
