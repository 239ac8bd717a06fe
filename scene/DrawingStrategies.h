// The strategies through which the scene draws, installed in one call: the
// polygon loader and drawer (Polygon::s_polyLoader, s_polyDrawer) and the
// leaf renderer (LeafData::s_pLeafRenderer).  The game installs them once at
// start-up; the contact sheet and the tests' scene files do the same.
//
// Each strategy is made once and kept for the rest of the run, so preparing
// again only switches the leaf renderer.
#ifndef TREVALDER_DRAWING_STRATEGIES_H
#define TREVALDER_DRAWING_STRATEGIES_H

namespace Trevalder
{

enum class LeafRendering
{
    NONE,      // no renderer: meshes load, but drawing them does nothing
    IMMEDIATE, // LeafRenderOpenGL: each mesh drawn as it comes
    SORTED     // LeafRenderOglSorted: draws replayed by texture at DrawList
};

void PrepareDrawing(LeafRendering rendering);

} // namespace Trevalder

#endif
