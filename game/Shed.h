// A shed: the solid building in which a stupid's home lies, standing on the
// ground or raised on a block.  It never moves once placed, and draws its
// shadow at its own position with its own shadow size.
//
// Its record in a level file is a solid file name, an orientation record
// and the shadow size.
#ifndef TREVALDER_SHED_H
#define TREVALDER_SHED_H

#include "world/SolidGameObject.h"

namespace Trevalder
{

class Shed : public SolidGameObject
{
public:
    // False after one report.
    bool Load(File* pFile) override;
    const char* GetTypeName() const override { return "shed"; }
    // At the shed's position over its own height server.
    void DrawShadow() const override;
};

} // namespace Trevalder

#endif
