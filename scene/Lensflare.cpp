#include "scene/Lensflare.h"

#include "foundation/VertexBase.h"
#include "scene/BillBoard.h"

#include <GL/gl.h>

namespace Trevalder
{

Lensflare::Lensflare()
{
}

// The array's members are released from the last to the first.
Lensflare::~Lensflare()
{
}

bool Lensflare::Init()
{
    SharedPtr<SolidComponent> pNode = SolidComponent::LoadSolid("lensfl.bill");
    BillBoard* pFlare = dynamic_cast<BillBoard*>(pNode.GetPtr());
    if (!pFlare)
    {
        return false;
    }
    m_flares[0] = pFlare;
    m_flares[0]->SetSize(1.0f);
    return true;
}

void Lensflare::Draw(const VertexBase& light, const VertexBase& eye, const VertexBase& target)
{
    if (!m_flares[0])
    {
        return;
    }
    // p: 3 units in front of the eye along the line of sight.
    VertexBase d = target;
    d -= eye;
    d.Normalize();
    VertexBase p = d;
    p *= 3.0f;
    p += eye;
    VertexBase e = light;
    e -= p;
    e.Normalize();

    glPushAttrib(GL_DEPTH_BUFFER_BIT | GL_FOG_BIT | GL_LIGHTING_BIT);
    glDisable(GL_LIGHTING);
    glDisable(GL_FOG);
    glDisable(GL_DEPTH_TEST);
    for (int k = 0; k < 3; ++k)
    {
        glPushMatrix();
        glTranslatef(p.x + e.x * 3 * k, p.y + e.y * 3 * k, p.z + e.z * 3 * k);
        glColor4f(1, 1, 1, 0.2f);
        m_flares[0]->SetSize(1.0f);
        m_flares[0]->Draw();
        glPopMatrix();
    }
    glPopAttrib();
}

} // namespace Trevalder
