/*
 * Turns a cut-scene clip type name into a new clip object. An unknown name gives null, so the
 * caller can report it.
 */
#include "world/ClipFactory.h"

#include "world/ClipLevel.h"
#include "world/ClipLevelCaption.h"

namespace Trevalder
{

SharedPtr<Clip> ClipFactory::CreateClip(const std::string& type)
{
    if (type == "cliplevel")
    {
        return new ClipLevel;
    }
    if (type == "cliplevelcaption")
    {
        return new ClipLevelCaption;
    }
    return SharedPtr<Clip>();
}

} // namespace Trevalder
