// Conversions between the game's points and the geometry kit's vectors.
#ifndef TREVALDER_MGC_VERTEX_H
#define TREVALDER_MGC_VERTEX_H

#include "foundation/MgcVector.h"
#include "foundation/VertexBase.h"

namespace Trevalder
{

inline Mgc::Vector3 ToMgc(const VertexBase& v)
{
    return Mgc::Vector3(v.x, v.y, v.z);
}

inline VertexBase FromMgc(const Mgc::Vector3& v)
{
    return VertexBase(v.x, v.y, v.z);
}

} // namespace Trevalder

#endif
