/*
 * Fetches a shared texture from the cache and draws it as a flat quad on the text-cell grid,
 * either at once (Draw) or batched by colour (Add, then DrawAdded). Both paths turn cell
 * coordinates into GL units through CellX and CellY, and wrap their drawing in SetState and
 * RestoreState, whose pushes and pops must stay paired. Draw, Add and DrawAdded return early until
 * a Load has succeeded, since each checks for a null texture first.
 */
#include "scene/TexturedQuad.h"

#include "foundation/File.h"
#include "scene/ColouredQuadArray.h"
#include "scene/TextWriter.h"
#include "scene/Texture.h"
#include "scene/TextureServer.h"

#include <GL/gl.h>

namespace Trevalder
{

namespace
{

// The record's alpha flag values; any other value is reported as an error and fails the load.
const int ALPHA_FILE_FOLLOWS = 1;
const int NO_ALPHA_LAYER = 2;

// The left edge of a column: column 0 lies at -X_OFFSET and each column adds CHAR_SIZE, so column
// 2 lies at 2 * CHAR_SIZE - X_OFFSET.
float CellX(float column)
{
    return column * TextWriter::CHAR_SIZE - TextWriter::X_OFFSET;
}

// Row lines fall by CHAR_SIZE per row from row 1 at Y_OFFSET, so row 3 lies at Y_OFFSET - 2 *
// CHAR_SIZE and a larger row is lower.
float CellY(float row)
{
    return TextWriter::Y_OFFSET - (row - 1) * TextWriter::CHAR_SIZE;
}

} // namespace

bool TexturedQuad::Load(const std::string& imageFile, const std::string& alphaFile)
{
    // The cache keeps ownership; a failed lookup leaves m_pTexture null, so this quad draws
    // nothing until a later Load succeeds.
    m_pTexture = TextureServer::Instance()->Get(imageFile, alphaFile);
    if (!m_pTexture)
    {
        return false;
    }
    m_pTexture->CreateBinding(Texture::NO_GENERATION, true);
    return true;
}

bool TexturedQuad::Load(File* pFile)
{
    std::string image;
    if (!pFile->ExpectDataLine(&image, "Expected texture file name."))
    {
        return false;
    }
    int alphaFlag = 0;
    if (!pFile->ExpectInteger(&alphaFlag, "Expected alpha flag."))
    {
        return false;
    }
    std::string alpha;
    // Flag 1 reads the alpha name; flag 2 leaves the name empty, which the other Load passes on as
    // no alpha layer.
    if (alphaFlag == ALPHA_FILE_FOLLOWS)
    {
        if (!pFile->ExpectDataLine(&alpha, "Epxected alpha file name."))
        {
            return false;
        }
    }
    else if (alphaFlag != NO_ALPHA_LAYER)
    {
        pFile->ReportError("Bad textured quad alpha flag value.");
        return false;
    }
    return Load(image, alpha);
}

void TexturedQuad::SetState()
{
    // Pushes come before any change so that RestoreState's pops undo exactly these; the blend
    // function set below is not in the enable bits and stays set afterwards.
    glPushMatrix();
    glPushAttrib(GL_ENABLE_BIT);
    glTranslated(0, 0, TextWriter::Z_OFFSET);

    glDisable(GL_DEPTH_TEST);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_BLEND);
    glDisable(GL_LIGHTING);
    // A quad with top below bottom faces away; it is still drawn (upside down),
    // so culling is off for the quad alone.
    glDisable(GL_CULL_FACE);
    m_pTexture->Bind();
}

void TexturedQuad::RestoreState()
{
    // Pops in the reverse order of SetState's pushes.
    glPopAttrib();
    glPopMatrix();
}

void TexturedQuad::Draw(float top, float left, float bottom, float right)
{
    if (!m_pTexture)
    {
        return;
    }
    SetState();
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0);
    // v 0 goes to the bottom line and v 1 to the top, so when bottom is the larger row CellY puts
    // it lower and the picture stands upright.
    glVertex3f(CellX(left), CellY(bottom), 0);
    glTexCoord2f(1, 0);
    glVertex3f(CellX(right), CellY(bottom), 0);
    glTexCoord2f(1, 1);
    glVertex3f(CellX(right), CellY(top), 0);
    glTexCoord2f(0, 1);
    glVertex3f(CellX(left), CellY(top), 0);
    glEnd();
    RestoreState();
}

void TexturedQuad::Add(float top, float left, float bottom, float right)
{
    if (!m_pTexture)
    {
        return;
    }
    float colour[4];
    // Sampled at each Add, so every added picture keeps the colour current when it was added.
    glGetFloatv(GL_CURRENT_COLOR, colour);
    // The corners in Draw's order.
    AddCorner(CellX(left), CellY(bottom), 0, 0, colour);
    AddCorner(CellX(right), CellY(bottom), 1, 0, colour);
    AddCorner(CellX(right), CellY(top), 1, 1, colour);
    AddCorner(CellX(left), CellY(top), 0, 1, colour);
}

void TexturedQuad::AddCorner(float x, float y, float u, float v, const float colour[4])
{
    Corner corner = {x, y, u, v, {colour[0], colour[1], colour[2], colour[3]}};
    m_added.push_back(corner);
}

void TexturedQuad::DrawAdded()
{
    // The batch is forgotten even when nothing is drawn.
    if (m_added.empty() || !m_pTexture)
    {
        m_added.clear();
        return;
    }
    SetState();
    // Two position floats per corner; the positions, texture coordinates and colours all start in
    // the first corner, with sizeof(Corner) passed as the step, and the count is corners (four per
    // Add).
    DrawColouredQuadArray(2, sizeof(Corner), &m_added[0].x, &m_added[0].u, m_added[0].colour, m_added.size());
    RestoreState();
    m_added.clear(); // keeps its room for the next batch
}

} // namespace Trevalder
