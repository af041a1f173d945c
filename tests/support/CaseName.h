#pragma once
// Names each case of a parameterised test after the name field of its parameter.
#include <gtest/gtest.h>

#include <string>

namespace zeltest {

struct CaseName {
    template <class Param> std::string operator()(const ::testing::TestParamInfo<Param>& info) const {
        return info.param.name;
    }
};

} // namespace zeltest
