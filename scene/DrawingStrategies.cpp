#include "scene/DrawingStrategies.h"

#include "foundation/ProcessState.h"
#include "scene/LeafData.h"
#include "scene/LeafRenderer.h"
#include "scene/PolyDrawer.h"
#include "scene/PolyLoader.h"
#include "scene/Polygon.h"

namespace Trevalder
{

namespace
{
// Made on first use and never deleted: meshes may still reach them while the
// program's other objects go at exit.
LeafRenderOglSorted* SortedRenderer()
{
    static LeafRenderOglSorted* const s_pSorted = new LeafRenderOglSorted;
    return s_pSorted;
}

// Nothing recorded, as the program starts: the meshes recorded and not yet
// drawn may be gone.
void ForgetRecorded()
{
    SortedRenderer()->ForgetRecorded();
}
const bool s_resetRegistered = ProcessState::Register(&ForgetRecorded);
} // namespace

void PrepareDrawing(LeafRendering rendering)
{
    // Made on first use and never deleted, as the sorted renderer is.
    static PolyLoader* const s_pLoader = new PolyLoader;
    static PolyDrawer* const s_pDrawer = new PolyDrawOpenGL;
    static LeafRenderer* const s_pImmediate = new LeafRenderOpenGL;
    LeafRenderer* const pSorted = SortedRenderer();
    Polygon::s_polyLoader = s_pLoader;
    Polygon::s_polyDrawer = s_pDrawer;
    switch (rendering)
    {
    case LeafRendering::NONE: LeafData::s_pLeafRenderer = 0; break;
    case LeafRendering::IMMEDIATE: LeafData::s_pLeafRenderer = s_pImmediate; break;
    case LeafRendering::SORTED: LeafData::s_pLeafRenderer = pSorted; break;
    }
}

} // namespace Trevalder
