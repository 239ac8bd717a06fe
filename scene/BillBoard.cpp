/*
 * Draws billboards and advances their sizes. Draw reads the current model-view and projection
 * matrices on each call, so the quad follows whichever camera and node transform are set when it
 * is drawn. A pulsating board checks its period, then the expanding step adds growth, then the
 * base draws the quad.
 */
#include "scene/BillBoard.h"

#include "engine/EngineConfig.h"
#include "foundation/File.h"
#include "foundation/Matrix.h"
#include "scene/Texture.h"
#include "scene/TextureServer.h"

#include <GL/gl.h>

namespace Trevalder
{

SharedPtr<SolidComponent> BillBoard::Clone() const
{
    return SharedPtr<SolidComponent>(new BillBoard(*this));
}

void BillBoard::Draw()
{
    if (m_pTexture)
    {
        m_pTexture->Bind();
    }
    // The rows of projection times model-view are the camera's right and up
    // axes in this node's frame (the projection has no skew).
    Matrix modelView;
    Matrix projection;
    modelView.ModelView();
    projection.Projection();
    Matrix clip = modelView * projection;
    VertexBase right(clip[0], clip[4], clip[8]);
    right.Normalize();
    // Upright boards keep the node's own y axis as up, so only the right axis follows the camera.
    VertexBase up(0, 1, 0);
    if (!m_vertical)
    {
        up = VertexBase(clip[1], clip[5], clip[9]);
        up.Normalize();
    }
    // Corners are centre plus or minus right and up: with size 2 and the camera square on, right
    // (2, 0, 0) and up (0, 2, 0) give a 4 by 4 square from (-2, -2) to (2, 2).
    right *= m_size;
    up *= m_size;

    // The enable-bit push puts lighting and blending back as they were after the quad.
    glPushAttrib(GL_ENABLE_BIT);
    glDisable(GL_LIGHTING);
    glEnable(GL_BLEND);
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0);
    glVertex3f(-right.x - up.x, -right.y - up.y, -right.z - up.z);
    glTexCoord2f(1, 0);
    glVertex3f(right.x - up.x, right.y - up.y, right.z - up.z);
    glTexCoord2f(1, 1);
    glVertex3f(right.x + up.x, right.y + up.y, right.z + up.z);
    glTexCoord2f(0, 1);
    glVertex3f(up.x - right.x, up.y - right.y, up.z - right.z);
    glEnd();
    glPopAttrib();
}

bool BillBoard::Load(const std::string& fileName)
{
    File file(true, true);
    if (!file.OpenRead(fileName))
    {
        file.ReportError("Couldn't open billboard file.");
        return false;
    }
    // Goes through the virtual Load(File*), so a pulsating board opened here reads its extra
    // fields too.
    return Load(&file);
}

bool BillBoard::Load(File* pFile)
{
    m_pTexture = TextureServer::Instance()->Get(pFile);
    if (!m_pTexture)
    {
        pFile->ReportError("Expected billboard texture.");
        return false;
    }
    m_pTexture->CreateBinding(Texture::NO_GENERATION, true);
    if (!pFile->ExpectFloat(&m_size, "Expected billboard size."))
    {
        return false;
    }
    return pFile->ExpectFlag(&m_vertical, "Expected billboard vertical flag.", "Bad billboard vertical flag.");
}

void BillBoard::CreateBoundingSphere(const Matrix& m)
{
    m_boundingSphere.SetCentre(VertexBase(0, 0, 0) * m);
    m_boundingSphere.SetRadius(m_size);
}

SharedPtr<SolidComponent> ExpandingBillboard::Clone() const
{
    return SharedPtr<SolidComponent>(new ExpandingBillboard(*this));
}

void ExpandingBillboard::Draw()
{
    // With velocity 2 and a 0.02 s step the half-side grows by 0.04 a frame.
    m_size += m_expansionVel * FrameStep();
    BillBoard::Draw();
}

bool ExpandingBillboard::Load(File* pFile)
{
    if (!BillBoard::Load(pFile))
    {
        return false;
    }
    if (!pFile->ExpectFloat(&m_expansionVel, "Expected expansion vel."))
    {
        return false;
    }
    return true;
}

SharedPtr<SolidComponent> PulsatingBillboard::Clone() const
{
    return SharedPtr<SolidComponent>(new PulsatingBillboard(*this));
}

void PulsatingBillboard::Draw()
{
    if (m_running)
    {
        m_elapsed += FrameStep();
        // The reset frame still grows afterwards in ExpandingBillboard::Draw, so the size starts
        // just above the initial one.
        if (m_elapsed > m_period)
        {
            m_elapsed = 0;
            m_size = m_initialSize;
        }
    }
    ExpandingBillboard::Draw();
}

bool PulsatingBillboard::Load(File* pFile)
{
    if (!ExpandingBillboard::Load(pFile))
    {
        return false;
    }
    if (!pFile->ExpectFloat(&m_period, "Expected period."))
    {
        return false;
    }
    // Taken after the base loads, so it is the size read from the file.
    m_initialSize = m_size;
    return true;
}

void PulsatingBillboard::Stop()
{
    // The elapsed time is kept, so Start resumes the period where Stop left it.
    m_size = m_initialSize;
    m_running = false;
}

} // namespace Trevalder
