/*
 * Holds the three leaf renderers. The immediate one calls a mesh's display list at once; the
 * sorted one records each mesh with the model-view matrix in force and replays the whole batch in
 * texture order at DrawList; the debugging one draws polygons directly in cycling colours. Every
 * one reaches the screen through LeafData's own list and drawing methods.
 */
#include "scene/LeafRenderer.h"

#include "foundation/ProcessState.h"
#include "scene/LeafData.h"
#include "scene/Texture.h"

#include <GL/gl.h>
#include <algorithm>

namespace Trevalder
{

void LeafRenderOpenGL::Init(LeafData* pMesh)
{
    pMesh->CreateDisplayList();
}

void LeafRenderOpenGL::Draw(LeafData* pMesh)
{
    pMesh->SetTexGenMode();
    pMesh->ExecuteDisplayList();
}

void LeafRenderOpenGL::Clear(LeafData* pMesh)
{
    if (pMesh->GetDisplayList() != -1)
    {
        // Frees the mesh's GL list by number; the mesh's own field is left as it is.
        glDeleteLists(static_cast<GLuint>(pMesh->GetDisplayList()), 1);
    }
}

int LeafRenderOglSorted::DisplayListItem::s_id = 0;
const bool s_startValueRegistered = RegisterStartValue(&LeafRenderOglSorted::DisplayListItem::s_id);

namespace
{
bool IsTranslucent(Texture* pTexture)
{
    // A 32-bit texture is taken to carry alpha and so is drawn after the opaque ones.
    return pTexture && pTexture->GetBitsPerPixel() == 32;
}

std::string Key(Texture* pTexture)
{
    return pTexture ? pTexture->GetFileName() + pTexture->GetAlphaFileName() : std::string();
}
} // namespace

// m_id takes the running counter, so each record gets a larger id than every earlier one while the
// counter is not reset.
LeafRenderOglSorted::DisplayListItem::DisplayListItem(LeafData* pMesh, const Matrix& matrix)
    : m_pMesh(pMesh), m_matrix(matrix), m_id(s_id++), m_translucent(IsTranslucent(pMesh->GetTexture())),
      m_key(Key(pMesh->GetTexture()))
{
}

void LeafRenderOglSorted::Init(LeafData* pMesh)
{
    pMesh->CreateDisplayList();
}

void LeafRenderOglSorted::Draw(LeafData* pMesh)
{
    // A mesh without a texture method never gets a display list.
    if (!pMesh->GetTextureMethod())
    {
        return;
    }
    Matrix modelView;
    // The matrix in force now is copied, as the caller's transform will have changed by the time
    // DrawList replays it.
    modelView.ModelView();
    m_items.push_back(DisplayListItem(pMesh, modelView));
}

bool LeafRenderOglSorted::Before(const DisplayListItem& a, const DisplayListItem& b)
{
    if (a.m_translucent != b.m_translucent)
    {
        // True only when a is opaque and b translucent.
        return b.m_translucent;
    }
    if (a.m_key != b.m_key)
    {
        return a.m_key < b.m_key;
    }
    return a.m_id < b.m_id;
}

void LeafRenderOglSorted::DrawList()
{
    std::stable_sort(m_items.begin(), m_items.end(), &LeafRenderOglSorted::Before);
    // Each item loads its own matrix, so the caller's model-view matrix is saved around the whole
    // replay and restored after it.
    glPushMatrix();
    for (DisplayListItem& item : m_items)
    {
        glMatrixMode(GL_MODELVIEW);
        item.m_matrix.LoadMatrix();
        item.m_pMesh->SetTexGenMode();
        item.m_pMesh->ExecuteDisplayList();
    }
    glPopMatrix();
    // Every record is dropped after one replay; a mesh must be drawn again to appear in the next
    // batch.
    m_items.clear();
}

void LeafRenderNoList::Draw(LeafData* pMesh)
{
    static const float colours[6][4] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {1, 1, 0, 1},
                                        {0, 0, 1, 1}, {1, 0, 1, 1}, {0, 1, 1, 1}};
    glDisable(GL_TEXTURE_2D);
    // Stepped before use, so the first mesh after a reset is drawn in the second colour, green.
    ++m_colourCounter;
    const float* c = colours[m_colourCounter % 6];
    glColor4f(c[0], c[1], c[2], c[3]);
    // Normals are recomputed on every draw, as no display list is used.
    pMesh->CreateNormals();
    pMesh->CreatePolygonDisplayList();
}

} // namespace Trevalder
