#include "scene/TextWriter.h"

#include "engine/Engine.h"
#include "foundation/File.h"
#include "foundation/Matrix.h"
#include "foundation/StringUtils.h"
#include "scene/ColouredQuadArray.h"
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

TextWriter::TextWriter()
    : m_built(false), m_pTexture(0), m_maxLines(DEFAULT_MAX_LINES), m_holding(false), m_heldBlended(false)
{
}

TextWriter::~TextWriter()
{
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
    // A glyph's quad and texture coordinates follow from its code alone
    // (AddText), so there is nothing to build in the driver.
    m_built = true;
}

float TextWriter::GetCharacterWidth(char c) const
{
    std::map<unsigned char, float>::const_iterator it = m_widths.find(static_cast<unsigned char>(c));
    return it == m_widths.end() ? 0.0f : it->second;
}

void TextWriter::AddText(float x, float y, float dx, float dy, const char* text, const float colour[4])
{
    float left = x * CHAR_SIZE - X_OFFSET + dx;
    const float bottom = Y_OFFSET - y * CHAR_SIZE + dy;
    for (const char* p = text; *p; ++p)
    {
        const unsigned char code = static_cast<unsigned char>(*p);
        const float u = (code % 16) * GLYPH_UV;
        const float v = 1 - (code / 16) * GLYPH_UV;
        AddCorner(left, bottom, u, v - GLYPH_UV, colour);
        AddCorner(left + CHAR_SIZE, bottom, u + GLYPH_UV, v - GLYPH_UV, colour);
        AddCorner(left + CHAR_SIZE, bottom + CHAR_SIZE, u + GLYPH_UV, v, colour);
        AddCorner(left, bottom + CHAR_SIZE, u, v, colour);
        left += GetCharacterWidth(*p);
    }
}

void TextWriter::AddCorner(float x, float y, float u, float v, const float colour[4])
{
    GlyphVertex corner = {x, y, Z_OFFSET, u, v, {colour[0], colour[1], colour[2], colour[3]}};
    m_batch.push_back(corner);
}

void TextWriter::DrawBatch()
{
    if (m_batch.empty())
    {
        return;
    }
    glPushAttrib(GL_ENABLE_BIT);
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    if (m_pTexture)
    {
        m_pTexture->Bind();
    }
    glDisable(GL_TEXTURE_GEN_S);
    glDisable(GL_TEXTURE_GEN_T);

    DrawColouredQuadArray(3, sizeof(GlyphVertex), &m_batch[0].x, &m_batch[0].u, m_batch[0].colour,
                          m_batch.size());
    glPopAttrib();
    m_batch.clear(); // keeps its room for the next text
}

void TextWriter::ShadowColours(float shadow[4], float text[4])
{
    // The shadow is black with the alpha of the engine's colour stack; popping
    // it leaves the colour the text is drawn in, as two separate prints would.
    Engine* pEngine = Engine::Instance();
    pEngine->PushColour(0, 0, 0, 1);
    glGetFloatv(GL_CURRENT_COLOR, shadow);
    pEngine->PopColour();
    glGetFloatv(GL_CURRENT_COLOR, text);
}

void TextWriter::PrintNoBlend(float x, float y, const char* text)
{
    // Nothing to draw with before Load has made the glyphs.
    if (!text || !m_built)
    {
        return;
    }
    float colour[4];
    glGetFloatv(GL_CURRENT_COLOR, colour);
    const size_t first = m_batch.size();
    AddText(x, y, 0, 0, text, colour);
    if (m_holding)
    {
        PlaceHeld(first);
    }
    else
    {
        DrawBatch();
    }
}

void TextWriter::Print(float x, float y, const char* text)
{
    float shadow[4], colour[4];
    ShadowColours(shadow, colour);
    const size_t first = m_batch.size();
    if (text && m_built)
    {
        AddText(x, y, 0, 0, text, shadow);
        AddText(x, y, SHADOW_OFFSET, SHADOW_OFFSET, text, colour);
    }
    if (m_holding)
    {
        PlaceHeld(first);
        m_heldBlended = true;
        return;
    }
    DrawBatchBlended();
}

void TextWriter::DrawBatchBlended()
{
    glPushAttrib(GL_ENABLE_BIT);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_BLEND);
    DrawBatch();
    glPopAttrib();
}

void TextWriter::BeginBatch()
{
    m_holding = true;
}

void TextWriter::PlaceHeld(size_t first)
{
    // Each held text is placed by the model-view matrix it was printed
    // under (affine, as the scene's are); the batch draws under the identity.
    Matrix modelView;
    modelView.ModelView();
    for (size_t i = first; i < m_batch.size(); ++i)
    {
        GlyphVertex& v = m_batch[i];
        const VertexBase placed = VertexBase(v.x, v.y, v.z) * modelView;
        v.x = placed.x;
        v.y = placed.y;
        v.z = placed.z;
    }
}

void TextWriter::EndBatch()
{
    m_holding = false;
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    if (m_heldBlended)
    {
        DrawBatchBlended();
    }
    else
    {
        DrawBatch();
    }
    glPopMatrix();
    m_heldBlended = false;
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
    // Every line as Print draws it, the whole screen of them in one batch.
    if (m_lines.empty())
    {
        return;
    }
    glPushAttrib(GL_ENABLE_BIT);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_BLEND);
    float shadow[4], colour[4];
    ShadowColours(shadow, colour);
    float row = 0;
    for (const std::string& line : m_lines)
    {
        if (m_built)
        {
            AddText(0, row, 0, 0, line.c_str(), shadow);
            AddText(0, row, SHADOW_OFFSET, SHADOW_OFFSET, line.c_str(), colour);
        }
        row += 1;
    }
    DrawBatch();
    glPopAttrib();
}

void TextWriter::ClearScrollingItems()
{
    m_lines.clear();
}

} // namespace Trevalder

