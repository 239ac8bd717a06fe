/*
 * Scene-graph nodes for text. TextLeaf reads a cell position and a line from a language-prefixed
 * file and prints it through the engine's TextWriter on each draw. Text3dLeaf keeps only the line
 * and hands it to the text factory, which builds a centred composite of coloured letters. Every
 * geometric call on a Text3dLeaf goes to that composite and does nothing when there is none.
 */
#include "scene/TextLeaf.h"

#include "engine/Engine.h"
#include "foundation/File.h"
#include "scene/TextFactory.h"
#include "scene/TextWriter.h"

#include <GL/gl.h>

namespace Trevalder
{

std::string LanguageFileName(const std::string& name)
{
    return Engine::Instance()->GetConfigValue("language") + "-" + name;
}

SharedPtr<SolidComponent> TextLeaf::Clone() const
{
    return SharedPtr<SolidComponent>(new TextLeaf(*this));
}

void TextLeaf::Draw()
{
    TextWriter* pWriter = Engine::Instance()->GetTextWriter();
    if (pWriter)
    {
        pWriter->Print(m_x, m_y, m_text.c_str());
    }
}

int TextLeaf::CullDraw(const Frustum&)
{
    Draw();
    return 0;
}

bool TextLeaf::Load(const std::string& fileName)
{
    File file;
    if (!file.OpenRead(LanguageFileName(fileName)))
    {
        file.ReportError("Couldn't open file.");
        return false;
    }
    // Load(File*) is virtual, so a Text3dLeaf opened by name reads only its text line, not the two
    // coordinates.
    return Load(&file);
}

bool TextLeaf::Load(File* pFile)
{
    if (!pFile->ExpectFloat(&m_x, "Expected text X coord."))
    {
        return false;
    }
    if (!pFile->ExpectFloat(&m_y, "Expected text Y coord."))
    {
        return false;
    }
    if (!pFile->ExpectDataLine(&m_text, "Expected text."))
    {
        return false;
    }
    return true;
}

Text3dLeaf::Text3dLeaf(const char* text)
{
    m_text = text ? text : "";
    // The null colourizer makes the factory use its current list, whose cycle moves on with each
    // letter built here.
    m_letters = Singleton<SingleTextFactory>::Instance()->Create(m_text, 0, true);
}

SharedPtr<SolidComponent> Text3dLeaf::Clone() const
{
    // A copy keeps everything: its placement, its text and (shared) its letters.
    return SharedPtr<SolidComponent>(new Text3dLeaf(*this));
}

bool Text3dLeaf::Load(File* pFile)
{
    if (!pFile->ExpectDataLine(&m_text, "Expected text."))
    {
        return false;
    }
    // Each load rebuilds the letters, replacing any earlier composite; the placement fields are
    // left as they were.
    m_letters = Singleton<SingleTextFactory>::Instance()->Create(m_text, 0, true);
    return true;
}

void Text3dLeaf::Draw()
{
    if (!m_letters)
    {
        return;
    }
    glPushMatrix();
    glRotatef(90, 1, 0, 0);
    m_letters->Draw();
    glPopMatrix();
}

int Text3dLeaf::CullDraw(const Frustum& frustum)
{
    // A frustum test with no letters counts 0 drawn polygons.
    return m_letters ? m_letters->CullDraw(frustum) : 0;
}

int Text3dLeaf::GetNumberOfPolygons() const
{
    return m_letters ? m_letters->GetNumberOfPolygons() : 0;
}

void Text3dLeaf::Update()
{
    if (m_letters)
    {
        m_letters->Update();
    }
}

void Text3dLeaf::StoreHeights(const Matrix& m)
{
    if (m_letters)
    {
        m_letters->StoreHeights(m);
    }
}

void Text3dLeaf::AddHeights(HeightServer* pHeightServer, const BoundingSphere& sphere)
{
    if (m_letters)
    {
        m_letters->AddHeights(pHeightServer, sphere);
    }
}

void Text3dLeaf::RecalculateAbsoluteCoords(const Matrix& m)
{
    if (m_letters)
    {
        m_letters->RecalculateAbsoluteCoords(m);
    }
}

void Text3dLeaf::CreateBoundingSphere(const Matrix& m)
{
    if (m_letters)
    {
        m_letters->CreateBoundingSphere(m);
    }
}

BoundingSphere* Text3dLeaf::GetBoundingSphere()
{
    // Without letters the sphere falls back to the one TextLeaf inherits.
    return m_letters ? m_letters->GetBoundingSphere() : TextLeaf::GetBoundingSphere();
}

void Text3dLeaf::DrawSphere()
{
    if (m_letters)
    {
        m_letters->DrawSphere();
    }
}

} // namespace Trevalder
