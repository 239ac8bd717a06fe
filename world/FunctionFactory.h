// Makes motion functions by type name: "shm_move", "shm_rotate", "points",
// "rotate" and "blocker", matched as whole strings.  The factory holds no
// state; its one object lives until the program ends.
#ifndef TREVALDER_FUNCTION_FACTORY_H
#define TREVALDER_FUNCTION_FACTORY_H

#include "foundation/SharedPtr.h"
#include "world/Function.h"

#include <string>

namespace Trevalder
{

class FunctionFactory
{
public:
    static FunctionFactory* Instance();

    // A new, unloaded function of the type, or null (without a report) for
    // any other name.
    SharedPtr<Function> Create(const std::string& typeName) const;

private:
    FunctionFactory() {}
};

} // namespace Trevalder

#endif
