#include "scene/TextWriter.h"

#include "engine/Engine.h"
#include "foundation/File.h"
#include "foundation/StringUtils.h"
#include "scene/Texture.h"
#include "scene/TextureServer.h"

#include <GL/gl.h>

namespace Trevalder
{

namespace
{

const int GLYPHS = 256;
const float GLYPH_UV = 0.0625f;        // one cell of the 16 x 16 grid
const float FULL_CELL_ADVANCE = 0.26f; // advance of a glyph as wide as its cell
const int DEFAULT_MAX_LINES = 16;
const int LOADED_MAX_LINES = 20;
const float SHADOW_OFFSET = 0.01f;

} // namespace

TextWriter::TextWriter() : m_listBase(0), m_pTexture(0), m_maxLines(DEFAULT_MAX_LINES)
{
}

TextWriter::~TextWriter()
{
    if (m_listBase != 0)
    {
        glDeleteLists(m_listBase, GLYPHS);
    }
}

bool TextWriter::Load(const std::string& imageFile, const std::string& alphaFile)
{
    Texture* pTexture = TextureServer::Instance()->Get(imageFile, alphaFile);
    if (!pTexture)
    {
        return false;
    }
    m_pTexture = pTexture;
    m_pTexture->CreateBinding(Texture::NO_GENERATION, true);
    m_maxLines = LOADED_MAX_LINES;
    BuildFont();
    return true;
}

bool TextWriter::LoadCharacterWidths(const std::string& fileName)
{
    // The widths are fractions of the font picture's width, so they need the
    // picture first; the texture refuses pictures of width 0.
    if (!m_pTexture || m_pTexture->GetWidth() == 0)
    {
        return false;
    }
    File file(false, true);
    if (!file.OpenRead(fileName, false))
    {
        return false;
    }
    std::string line;
    file.GetDataLine(&line); // the header line, whatever it holds

    const float pixelsPerCell = m_pTexture->GetWidth() * GLYPH_UV;
    for (int i = 0; i < GLYPHS && file.GetDataLine(&line); ++i)
    {
        std::string::size_type equals = line.find('=');
        const std::string code = equals == std::string::npos ? line : line.substr(0, equals);
        const std::string width = equals == std::string::npos ? line : line.substr(equals + 1);
        m_widths[static_cast<unsigned char>(StringToInt(code))] =
            StringToInt(width) / pixelsPerCell * FULL_CELL_ADVANCE;
    }
    return true;
}

void TextWriter::BuildFont()
{
    if (m_listBase != 0)
    {
        glDeleteLists(m_listBase, GLYPHS);
    }
    m_listBase = glGenLists(GLYPHS);
    for (int i = 0; i < GLYPHS; ++i)
    {
        const float u = (i % 16) * GLYPH_UV;
        const float v = 1 - (i / 16) * GLYPH_UV;
        glNewList(m_listBase + i, GL_COMPILE);
        if (m_pTexture)
        {
            m_pTexture->Bind();
        }
        glBegin(GL_QUADS);
        glTexCoord2f(u, v - GLYPH_UV);
        glVertex2f(0, 0);
        glTexCoord2f(u + GLYPH_UV, v - GLYPH_UV);
        glVertex2f(CHAR_SIZE, 0);
        glTexCoord2f(u + GLYPH_UV, v);
        glVertex2f(CHAR_SIZE, CHAR_SIZE);
        glTexCoord2f(u, v);
        glVertex2f(0, CHAR_SIZE);
        glEnd();
        glEndList();
    }
}

float TextWriter::GetCharacterWidth(char c) const
{
    std::map<unsigned char, float>::const_iterator it = m_widths.find(static_cast<unsigned char>(c));
    return it == m_widths.end() ? 0.0f : it->second;
}

void TextWriter::PrintNoBlend(float x, float y, const char* text)
{
    // Nothing to draw with before Load has built the glyphs.
    if (!text || m_listBase == 0)
    {
        return;
    }
    glPushAttrib(GL_ENABLE_BIT);
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glPushMatrix();
    glTranslatef(x * CHAR_SIZE - X_OFFSET, Y_OFFSET - y * CHAR_SIZE, Z_OFFSET);
    if (m_pTexture)
    {
        m_pTexture->Bind();
    }
    glDisable(GL_TEXTURE_GEN_S);
    glDisable(GL_TEXTURE_GEN_T);
    for (const char* p = text; *p; ++p)
    {
        glCallList(m_listBase + static_cast<unsigned char>(*p));
        glTranslatef(GetCharacterWidth(*p), 0, 0);
    }
    glPopMatrix();
    glPopAttrib();
}

void TextWriter::Print(float x, float y, const char* text)
{
    glPushAttrib(GL_ENABLE_BIT);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_BLEND);

    Engine* pEngine = Engine::Instance();
    pEngine->PushColour(0, 0, 0, 1);
    PrintNoBlend(x, y, text);
    pEngine->PopColour();

    glPushMatrix();
    glTranslatef(SHADOW_OFFSET, SHADOW_OFFSET, 0);
    PrintNoBlend(x, y, text);
    glPopMatrix();

    glPopAttrib();
}

void TextWriter::ScrollPrint(const std::string& line)
{
    m_lines.push_back(line);
    Trim();
}

void TextWriter::Trim()
{
    while (static_cast<int>(m_lines.size()) > m_maxLines && !m_lines.empty())
    {
        m_lines.pop_front();
    }
}

void TextWriter::DrawScrollingItems()
{
    float row = 0;
    for (const std::string& line : m_lines)
    {
        Print(0, row, line.c_str());
        row += 1;
    }
}

void TextWriter::ClearScrollingItems()
{
    m_lines.clear();
}

} // namespace Trevalder

