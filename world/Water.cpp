/*
 * Draws a level's water surface and the growing rings that objects make when their bounding sphere
 * crosses the water height. Load reads the water solid and height, sizes a fixed pool of ripples
 * from engine config, and sets the ring texture, size limit and speed that all ripples share. Draw
 * renders the solid raised to the height, then the ripples with depth writes off. A collision
 * starts a ring from the first idle ripple, records the object's id and sends a message with the
 * water's own id and RIPPLE_WAIT. Any message the water receives clears those ids, and so does
 * entering the room.
 */
#include "world/Water.h"

#include "engine/Engine.h"
#include "foundation/File.h"
#include "foundation/Orientation.h"
#include "foundation/ProcessState.h"
#include "scene/BoundingSphere.h"
#include "scene/Texture.h"
#include "scene/TextureServer.h"
#include "world/CharacterGameObject.h"
#include "world/Level.h"
#include "world/Message.h"

#include <GL/gl.h>
#include <cstdlib>

namespace Trevalder
{

float Water::Ripple::s_expandVel = 1.0f;
float Water::Ripple::s_maxsize = 5.0f;
Texture* Water::Ripple::s_pTexture = 0;
float Water::Ripple::s_y = 0;
// The flag exists only so that the registrations run during static initialisation.
const bool s_startValuesRegistered =
    RegisterStartValue(&Water::Ripple::s_expandVel) && RegisterStartValue(&Water::Ripple::s_maxsize) &&
    RegisterStartValue(&Water::Ripple::s_pTexture) && RegisterStartValue(&Water::Ripple::s_y);

namespace
{
// How long an object that made a ring waits before it may make another.
const float RIPPLE_WAIT = 2.0f;
} // namespace

void Water::Ripple::Reset(float x, float z)
{
    m_size = 0;
    m_active = 0;
    m_x = x;
    m_z = z;
}

void Water::Ripple::Start(float x, float z)
{
    Reset(x, z);
    m_active = 1;
}

float Water::Ripple::GetAlpha() const
{
    // Alpha falls linearly from 1 at size 0 to 0 at s_maxsize, so size 2.5 of 5 gives 0.5. A
    // non-positive maximum gives 0 and avoids a division by zero.
    return s_maxsize > 0 ? 1 - m_size / s_maxsize : 0;
}

void Water::Ripple::Draw(float dt)
{
    if (!m_active)
    {
        return;
    }
    m_size += dt * s_expandVel;
    // Once the size passes the maximum, the ripple is reset to idle and stops drawing from the
    // next frame on.
    if (s_maxsize <= 0 || m_size > s_maxsize)
    {
        Reset(0, 0);
    }
    if (s_pTexture)
    {
        s_pTexture->Bind();
    }
    Engine* pEngine = Engine::Instance();
    pEngine->PushColour(1, 1, 1, GetAlpha());
    // The small lift keeps the ring above the water surface it lies on.
    const float y = s_y + 0.01f;
    const float s = m_size;
    const float corners[4][3] = {
        {m_x + s, y, m_z + s}, {m_x + s, y, m_z - s}, {m_x - s, y, m_z - s}, {m_x - s, y, m_z + s}};
    const float texCoords[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // A, B, C, D and then D, C, B, A with the same coordinates: the ring
    // shows from above and from below.
    glBegin(GL_QUADS);
    glNormal3f(0, 1, 0);
    for (int i = 0; i < 4; ++i)
    {
        glTexCoord2fv(texCoords[i]);
        glVertex3fv(corners[i]);
    }
    for (int i = 0; i < 4; ++i)
    {
        glTexCoord2fv(texCoords[i]);
        glVertex3fv(corners[3 - i]);
    }
    glEnd();
    pEngine->PopColour();
}

Water::Water() : m_height(0)
{
}

Water::~Water()
{
}

bool Water::Load(File* pFile)
{
    std::string solidName;
    if (!pFile->ExpectDataLine(&solidName, "Expected water leaf name."))
    {
        return false;
    }
    m_pSolid = SolidComponent::LoadSolid(solidName);
    if (!m_pSolid)
    {
        pFile->ReportError("Bad water leaf name.");
        return false;
    }
    if (!pFile->ExpectFloat(&m_height, "Expected water height."))
    {
        return false;
    }
    Engine* pEngine = Engine::Instance();
    int count = static_cast<int>(pEngine->GetConfigFloat("water_num_ripples"));
    // A configured count of zero or less gives an empty pool, so no ring is ever made.
    m_ripples.assign(count > 0 ? count : 0, Ripple());
    float maxSize = pEngine->GetConfigFloat("water_max_rip_size");
    float expandVel = pEngine->GetConfigFloat("water_exp_vel");
    Texture* pTexture = TextureServer::Instance()->Get(pEngine->GetConfigValue("water_rip_tex"),
                                                        pEngine->GetConfigValue("water_rip_alpha"));
    if (!pTexture)
    {
        pFile->ReportError("Failed to get ripple texture.");
        return false;
    }
    pTexture->CreateBinding(Texture::NO_GENERATION, true);
    // The shared statics change only after the texture is found, and every water shares them.
    Ripple::s_pTexture = pTexture;
    Ripple::s_maxsize = maxSize;
    Ripple::s_expandVel = expandVel;
    return true;
}

void Water::ReceiveMessage(const Message&)
{
    // Clearing every id lets all objects make rings again.
    m_rippling.clear();
}

void Water::Draw()
{
    glPushMatrix();
    glTranslatef(0, m_height, 0);
    if (m_pSolid)
    {
        m_pSolid->Draw();
    }
    glPopMatrix();
    // Depth writes are off while the rings draw, so the translucent rings do not hide what is
    // drawn after them.
    glDepthMask(GL_FALSE);
    // Ripples read their height from this static, so each water sets it before drawing its rings.
    Ripple::s_y = m_height;
    float dt = Engine::Instance()->GetDeltaTime();
    for (Ripple& ripple : m_ripples)
    {
        ripple.Draw(dt);
    }
    glDepthMask(GL_TRUE);
}

const BoundingSphere* Water::GetBoundingSphere() const
{
    return m_pSolid ? m_pSolid->GetBoundingSphere() : 0;
}

void Water::CreateBoundingSphere(const Matrix& m)
{
    if (m_pSolid)
    {
        m_pSolid->CreateBoundingSphere(m);
    }
}

void Water::HandlePlayerCollision(CharacterGameObject* pCharacter)
{
    HandleObjectCollision(pCharacter);
}

void Water::HandleObjectCollision(GameObject* pObject)
{
    if (!pObject || IsRippling(pObject->GetId()))
    {
        return;
    }
    const BoundingSphere* pSphere = pObject->GetBoundingSphere();
    if (!pSphere)
    {
        return;
    }
    const VertexBase& c = pSphere->GetCentre();
    float r = pSphere->GetRadius();
    // Only a sphere that crosses the surface makes a ring: a centre at 1 with radius 0.5 ripples
    // at height 1.2 but not at 1.6.
    if (!(c.y - r < m_height && m_height < c.y + r))
    {
        return;
    }
    // When every ripple is busy, no ring is made and the object is not recorded, so it can try
    // again on its next collision.
    if (!CreateRipple(c.x, m_height, c.z))
    {
        return;
    }
    m_rippling.insert(pObject->GetId());
    Engine::Instance()->SendGameMessage(new Message("ripple wait", RIPPLE_WAIT, GetId(), GetId(), 0));
}

void Water::SetOrientation(const Orientation& o)
{
    // Only the orientation's y is used, and it becomes the water height.
    SetHeight(o.y);
}

void Water::OnRoomEntry()
{
    if (m_pLevel)
    {
        m_pLevel->SetCurrentRoomWaterHeight(m_height);
    }
    m_rippling.clear();
    for (Ripple& ripple : m_ripples)
    {
        ripple.Reset(0, 0);
    }
}

void Water::SetHeight(float height)
{
    m_height = height;
    if (m_pLevel)
    {
        m_pLevel->SetCurrentRoomWaterHeight(height);
    }
}

// The y argument is unused; rings take their height from the shared static when they draw.
bool Water::CreateRipple(float x, float, float z)
{
    for (Ripple& ripple : m_ripples)
    {
        if (!ripple.IsActive())
        {
            ripple.Start(x, z);
            return true;
        }
    }
    return false;
}

} // namespace Trevalder
