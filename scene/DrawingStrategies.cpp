#include "scene/DrawingStrategies.h"

#include "scene/LeafData.h"
#include "scene/LeafRenderer.h"
#include "scene/PolyDrawer.h"
#include "scene/PolyLoader.h"
#include "scene/Polygon.h"

namespace Trevalder
{

void PrepareDrawing(LeafRendering rendering)
{
    // Made on first use and never deleted: meshes may still reach them
    // while the program's other objects go at exit.
    static PolyLoader* const s_pLoader = new PolyLoader;
    static PolyDrawer* const s_pDrawer = new PolyDrawOpenGL;
    static LeafRenderer* const s_pImmediate = new LeafRenderOpenGL;
    static LeafRenderer* const s_pSorted = new LeafRenderOglSorted;
    Polygon::s_polyLoader = s_pLoader;
    Polygon::s_polyDrawer = s_pDrawer;
    switch (rendering)
    {
    case LeafRendering::NONE: LeafData::s_pLeafRenderer = 0; break;
    case LeafRendering::IMMEDIATE: LeafData::s_pLeafRenderer = s_pImmediate; break;
    case LeafRendering::SORTED: LeafData::s_pLeafRenderer = s_pSorted; break;
    }
}

} // namespace Trevalder
