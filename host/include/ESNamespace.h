#pragma once
// A batch of native function declarations: each declared function becomes a global of the world on Commit.
#include "ESFunctionPtr.h"
#include "ESSignature.h"

#include <cstddef>
#include <vector>

namespace ES {

class World;

class ZEL_EXPORT Namespace {
public:
    explicit Namespace(World& world) : world_(&world) {}
    Namespace(Namespace&& other) noexcept = default;
    Namespace(const Namespace&) = delete;
    Namespace& operator=(const Namespace&) = delete;
    ~Namespace() = default;

    // Declares function under name. The kernel refuses (and the signature is not valid) a null function, an
    // empty name, a name already declared in the world, or type texts other than the wrapper's
    // ("ES::String*", "ES::Array&").
    Signature AddFunction(const char* returnType, const char* name, const FunctionPtr& function,
                          const char* parameterTypes);
    // Makes every function declared here since the last commit a global of the world. False when one of them
    // could not be defined.
    bool Commit();

private:
    World* world_;
    std::vector<std::size_t> pending_; // the world's declarations not yet committed
};

} // namespace ES
