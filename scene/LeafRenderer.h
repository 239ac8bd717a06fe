// How leaf meshes reach the screen.  One renderer, installed at start-up in
// LeafData::s_pLeafRenderer, draws every mesh:
//
//   LeafRenderOpenGL     calls each mesh's display list at once.
//   LeafRenderOglSorted  records each draw with the model-view matrix in
//                        force and, at DrawList, replays them all grouped by
//                        texture, opaque textures first and translucent
//                        (32-bit) ones last, each group in arrival order.
//                        Only the matrix, the texture-coordinate generation
//                        and the list are replayed; other GL state is that
//                        in force at DrawList.
//   LeafRenderNoList     a debugging view: polygons drawn at once in flat
//                        colours that change from mesh to mesh.
//
// A mesh without a display list (invisible, or without texture method)
// draws nothing.
#ifndef TREVALDER_LEAF_RENDERER_H
#define TREVALDER_LEAF_RENDERER_H

#include "foundation/Matrix.h"

#include <string>
#include <vector>

namespace Trevalder
{

class LeafData;

class LeafRenderer
{
public:
    // Prepares a newly loaded mesh (called by the leaf cache).
    virtual void Init(LeafData* pMesh) = 0;
    // Draws, or records, the mesh under the current model-view matrix.
    virtual void Draw(LeafData* pMesh) = 0;
    virtual void Clear(LeafData* pMesh) = 0;
    // Flushes recorded draws; nothing for the immediate renderers.
    virtual void DrawList() {}

protected:
    ~LeafRenderer() {}
};

class LeafRenderOpenGL : public LeafRenderer
{
public:
    void Init(LeafData* pMesh) override;
    void Draw(LeafData* pMesh) override;
    void Clear(LeafData* pMesh) override;
};

class LeafRenderOglSorted : public LeafRenderer
{
public:
    struct DisplayListItem
    {
        // Takes the mesh's texture as it is now: its translucency and key
        // are worked out once here rather than in every comparison of the
        // sort.
        DisplayListItem(LeafData* pMesh, const Matrix& matrix);

        LeafData* m_pMesh;
        Matrix m_matrix;
        int m_id;
        bool m_translucent;
        // The texture's file name followed by its alpha file name.
        std::string m_key;

        // Arrival counter; the game never resets it.
        static int s_id;
    };

    void Init(LeafData* pMesh) override;
    void Draw(LeafData* pMesh) override;
    void Clear(LeafData*) override {}
    void DrawList() override;

    // The replay order: opaque before translucent, then by the texture's
    // file name followed by its alpha file name (byte order), then by
    // arrival.  A mesh with no texture keys as an opaque texture of empty
    // name, so untextured meshes come first, in arrival order.
    static bool Before(const DisplayListItem& a, const DisplayListItem& b);

    int GetNumRecorded() const { return static_cast<int>(m_items.size()); }
    // Lets go of what was recorded, undrawn.
    void ForgetRecorded() { m_items.clear(); }

private:
    std::vector<DisplayListItem> m_items;
};

class LeafRenderNoList : public LeafRenderer
{
public:
    LeafRenderNoList() : m_colourCounter(0) {}

    void Init(LeafData*) override {}
    void Draw(LeafData* pMesh) override;
    void Clear(LeafData*) override {}
    void ResetColourCounter() { m_colourCounter = 0; }

private:
    int m_colourCounter;
};

} // namespace Trevalder

#endif
