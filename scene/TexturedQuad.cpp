#include "scene/TexturedQuad.h"

#include "foundation/File.h"
#include "scene/TextWriter.h"
#include "scene/Texture.h"
#include "scene/TextureServer.h"

#include <GL/gl.h>

namespace Trevalder
{

namespace
{

const int ALPHA_FILE_FOLLOWS = 1;
const int NO_ALPHA_LAYER = 2;

float CellX(float column)
{
    return column * TextWriter::CHAR_SIZE - TextWriter::X_OFFSET;
}

float CellY(float row)
{
    return TextWriter::Y_OFFSET - (row - 1) * TextWriter::CHAR_SIZE;
}

} // namespace

bool TexturedQuad::Load(const std::string& imageFile, const std::string& alphaFile)
{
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

void TexturedQuad::Draw(float top, float left, float bottom, float right)
{
    if (!m_pTexture)
    {
        return;
    }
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

    glBegin(GL_QUADS);
    glTexCoord2f(0, 0);
    glVertex3f(CellX(left), CellY(bottom), 0);
    glTexCoord2f(1, 0);
    glVertex3f(CellX(right), CellY(bottom), 0);
    glTexCoord2f(1, 1);
    glVertex3f(CellX(right), CellY(top), 0);
    glTexCoord2f(0, 1);
    glVertex3f(CellX(left), CellY(top), 0);
    glEnd();

    glPopAttrib();
    glPopMatrix();
}

} // namespace Trevalder
