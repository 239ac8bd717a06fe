// Makes the clips of cut-scene files by type name: "cliplevel" and
// "cliplevelcaption", matched whole and case for case.
#ifndef TREVALDER_CLIP_FACTORY_H
#define TREVALDER_CLIP_FACTORY_H

#include "world/Clip.h"

#include <string>

namespace Trevalder
{

class ClipFactory
{
public:
    // A new clip of the type; null for any other name.
    static SharedPtr<Clip> CreateClip(const std::string& type);
};

} // namespace Trevalder

#endif
