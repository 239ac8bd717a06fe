/*
 * Maps a type name to a newly allocated function by comparing it with each class's Name in turn,
 * and hands back an empty pointer when none matches.
 */
#include "world/FunctionFactory.h"

#include "world/FunctionBlocker.h"
#include "world/FunctionCtrlPoints.h"
#include "world/FunctionRotate.h"
#include "world/FunctionSimple.h"

namespace Trevalder
{

FunctionFactory* FunctionFactory::Instance()
{
    // A function-local static, made on the first call and shared by every caller.
    static FunctionFactory s_factory;
    return &s_factory;
}

SharedPtr<Function> FunctionFactory::Create(const std::string& typeName) const
{
    if (typeName == FunctionSimple::Name)
    {
        return new FunctionSimple;
    }
    if (typeName == FunctionSimpleRotation::Name)
    {
        return new FunctionSimpleRotation;
    }
    if (typeName == FunctionCtrlPoints::Name)
    {
        return new FunctionCtrlPoints;
    }
    if (typeName == FunctionRotate::Name)
    {
        return new FunctionRotate;
    }
    if (typeName == FunctionBlocker::Name)
    {
        return new FunctionBlocker;
    }
    // An empty SharedPtr is the null result for an unknown name.
    return SharedPtr<Function>();
}

} // namespace Trevalder
