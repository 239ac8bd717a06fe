/*
 * Particles of an explosion: each ExplosionParticle draws a solid that, once Reset at a point,
 * gets a random velocity, falls, fades over LIFETIME seconds and then finishes. ExplosionEffect
 * holds a vector of such particles. Init, or Load (which reads a solid name, a count and two
 * floats and then calls Init), appends particles that start finished; Reset restarts all of them
 * from one point, and Draw moves and draws them. ExplosionEffectMulticolour's Init passes the
 * solid through one colour list that is built on first use and shared across the process.
 */
#include "game/Effect.h"

#include "engine/Engine.h"
#include "foundation/File.h"
#include "foundation/ProcessState.h"
#include "scene/ParticleCount.h"
#include "scene/SolidComponent.h"
#include "scene/TextColourizer.h"

#include <GL/gl.h>
#include <algorithm>
#include <cstdlib>

namespace Trevalder
{

const float ExplosionParticle::LIFETIME = 6.0f;
const int ExplosionEffect::MAX_PARTICLES;

namespace
{
// A velocity component from the C library's generator, in [-0.25, 0.25).
float RandomVelocity()
{
    return static_cast<float>(std::rand() / 2147483648.0 * 0.5 - 0.25);
}
} // namespace

// A new particle starts finished, so it draws nothing until Reset.
ExplosionParticle::ExplosionParticle(SharedPtr<SolidComponent> pSolid)
    : m_vx(0), m_vy(0), m_vz(0), m_pSolid(pSolid), m_lifetime(LIFETIME), m_age(0), m_finished(true)
{
}

ExplosionParticle::~ExplosionParticle()
{
}

ExplosionParticle::ExplosionParticle(const ExplosionParticle& other) = default;
ExplosionParticle& ExplosionParticle::operator=(const ExplosionParticle& other) = default;

SharedPtr<SolidComponent> ExplosionParticle::GetSolid() const
{
    return m_pSolid;
}

// All particles of one effect share the reset point, but each draws its own velocity on all three
// axes.
void ExplosionParticle::Reset(const VertexBase& point)
{
    m_position = point;
    m_age = 0;
    m_finished = false;
    m_lifetime = LIFETIME;
    m_vx = RandomVelocity();
    m_vy = RandomVelocity();
    m_vz = RandomVelocity();
}

void ExplosionParticle::Draw()
{
    if (m_finished)
    {
        return;
    }
    // Age advances by frame time, but x, y and z move by a fixed amount per frame that is not
    // scaled by dt; only the vertical velocity gains gravity times dt.
    float dt = Engine::Instance()->GetDeltaTime();
    m_age += dt;
    // The frame that passes the lifetime still moves and draws the particle; the next call returns
    // at once.
    if (m_age > m_lifetime)
    {
        m_finished = true;
    }
    m_vy += GetGravity() * dt;
    m_position.x += m_vx;
    // m_vy is subtracted from y, so a positive m_vy moves the particle down.
    m_position.y -= m_vy;
    m_position.z += m_vz;

    // White fading to transparent blue; never below nothing in the last frame.
    float c = 1.0f - m_age / m_lifetime;
    // Example: age 3 of a 6-second lifetime gives c = 0.5, so the colour is (0.5, 0.5, 1, 0.5);
    // past the lifetime c would be negative and is held at 0.
    if (c < 0)
    {
        c = 0;
    }
    glPushMatrix();
    glTranslatef(m_position.x, m_position.y, m_position.z);
    Engine::Instance()->PushColour(c, c, 1.0f, c);
    if (m_pSolid)
    {
        m_pSolid->Draw();
    }
    Engine::Instance()->PopColour();
    glPopMatrix();
}

ExplosionEffect::ExplosionEffect()
{
}

ExplosionEffect::~ExplosionEffect()
{
}

// Every failing step reports through the file and returns false before Init runs, so a failed Load
// leaves the effect's particles unchanged.
bool ExplosionEffect::Load(const std::string& fileName)
{
    File file(true, true);
    if (!file.OpenRead(fileName))
    {
        file.ReportError("Failed to open explosion effect file.");
        return false;
    }
    std::string solidName;
    if (!file.ExpectDataLine(&solidName, "Expected Solid name."))
    {
        return false;
    }
    SharedPtr<SolidComponent> pSolid = SolidComponent::LoadSolid(solidName);
    if (!pSolid)
    {
        file.ReportError("Failed to load Solid for explosion.");
        return false;
    }
    int count = 0;
    if (!file.ExpectIntegerIn(&count, 0, MAX_PARTICLE_COUNT, "Expected number of particles.",
                              "Bad number of particles."))
    {
        return false;
    }
    float maxSpeed = 0;
    if (!file.ExpectFloat(&maxSpeed, "Expected max particle velocity."))
    {
        return false;
    }
    float maxTime = 0;
    if (!file.ExpectFloat(&maxTime, "Expected max particle time."))
    {
        return false;
    }
    Init(count, pSolid, maxSpeed, maxTime);
    return true;
}

void ExplosionEffect::Draw()
{
    // Most bursts are over, or not yet started (a bonus's until it is taken),
    // and are asked to draw every frame: leave the GL state alone for them.
    if (std::all_of(m_particles.begin(), m_particles.end(),
                    [](const ExplosionParticle& particle) { return particle.IsFinished(); }))
    {
        return;
    }
    // Lighting is switched off so particles show the pushed colour unshaded, and depth writes are
    // off so particles do not hide one another. The depth mask is not part of GL_LIGHTING_BIT, so
    // it is restored by hand.
    glPushAttrib(GL_LIGHTING_BIT);
    glDisable(GL_LIGHTING);
    glDepthMask(GL_FALSE);
    for (ExplosionParticle& particle : m_particles)
    {
        particle.Draw();
    }
    glDepthMask(GL_TRUE);
    glPopAttrib();
}

void ExplosionEffect::Reset(const VertexBase& point)
{
    for (ExplosionParticle& particle : m_particles)
    {
        particle.Reset(point);
    }
}

// Both limits are ignored. Particles are appended, so a second Init adds to the existing ones
// instead of replacing them; a count of 0 or less adds none.
void ExplosionEffect::Init(int count, SharedPtr<SolidComponent> pSolid, float, float)
{
    for (int i = 0; i < count; ++i)
    {
        m_particles.push_back(ExplosionParticle(pSolid));
    }
}

namespace
{
// One cycle for every multicolour burst of the program, kept to the end; a
// reset of the process state starts it again.
TextColourizerColourList* s_pColours = 0;

void ForgetColours()
{
    delete s_pColours;
    s_pColours = 0;
}
const bool s_resetRegistered = ProcessState::Register(&ForgetColours);
} // namespace

// A null solid gives particles with a null solid, which draw nothing. Otherwise ColourizeCharacter
// is called once for each particle, so each particle gets its own result from the shared list.
void ExplosionEffectMulticolour::Init(int count, SharedPtr<SolidComponent> pSolid, float, float)
{
    if (!s_pColours)
    {
        s_pColours = new TextColourizerColourList;
        s_pColours->AddColour(Colour(1.0f, 0.5f, 0.5f, 1.0f));
        s_pColours->AddColour(Colour(0.5f, 1.0f, 0.5f, 1.0f));
        s_pColours->AddColour(Colour(1.0f, 1.0f, 0.5f, 1.0f));
        s_pColours->AddColour(Colour(0.5f, 1.0f, 1.0f, 1.0f));
    }
    for (int i = 0; i < count; ++i)
    {
        SharedPtr<SolidComponent> pColoured(pSolid ? s_pColours->ColourizeCharacter(pSolid.GetPtr()) : 0);
        m_particles.push_back(ExplosionParticle(pColoured));
    }
}

} // namespace Trevalder
