#pragma once
// Names each case of a parameterised test after the name field of its parameter.
#include <gtest/gtest.h>

#include <string>

namespace zeltest {

// A name that people read, as GoogleTest takes it: letters, digits and underscores, any other character
// becoming an underscore.
inline std::string Identifier(std::string name) {
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

struct CaseName {
    template <class Param> std::string operator()(const ::testing::TestParamInfo<Param>& info) const {
        return Identifier(info.param.name);
    }
};

} // namespace zeltest
