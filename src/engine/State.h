#pragma once

#include "engine/Display.h"
#include "engine/Scope.h"

namespace qm {

/// One screen. The engine runs `initialize` when it becomes active, `update` every step, and `destroy`
/// when another takes its place; after that its scope is released, so nothing it started goes on.
class State : public Container {
public:
    virtual void initialize() {}
    virtual void update(double /*seconds*/) {}
    virtual void destroy() {}

    Scope& scope() { return _scope; }

private:
    Scope _scope;
};

} // namespace qm
