// Visual effects shown by game objects.  An Effect is set up once (from a
// file or in code) and restarted at a point as often as its owner likes;
// the owner decides when it is drawn.
//
// ExplosionEffect is a burst of small particles, each drawn with one small
// solid, that fly out from a point, fall under gravity and fade from opaque
// white to transparent blue over six seconds.  Stupids burst when they wake
// and when they get home, bonuses and beans when collected, the crate
// carrier marks the corners of a moved crate, and the title screen fires
// five in turn.  ExplosionEffectMulticolour colours each particle from one
// colour cycle shared by every multicolour burst of the program.
//
// Explosion file (versioned text data file, e.g. "melonexplode.txt"):
//   version
//   particle solid         scene file name
//   count                  number of particles, 0 to MAX_PARTICLES
//   maximum velocity       read, not used
//   maximum time           read, not used
//
// Particles move a fixed step per frame (up to 0.25 units on each axis, not
// scaled by the frame time), while gravity and fading follow the frame time.
#ifndef TREVALDER_EFFECT_H
#define TREVALDER_EFFECT_H

#include "foundation/SharedPtr.h"
#include "foundation/VertexBase.h"
#include "scene/ParticleCount.h"
#include "scene/SolidComponent.h"
#include "world/Body.h"

#include <string>
#include <vector>

namespace Trevalder
{

class Effect : public Shareable
{
public:
    ~Effect() override {}

    virtual bool Load(const std::string& fileName) = 0;
    virtual void Draw() = 0;
    virtual void Reset(const VertexBase& point) = 0;
};

// One particle of a burst: a falling body with a per-frame velocity (y
// counts downwards), drawn with its solid until its lifetime has passed.
class ExplosionParticle : public Body
{
public:
    static const float LIFETIME; // 6 seconds

    explicit ExplosionParticle(SharedPtr<SolidComponent> pSolid = SharedPtr<SolidComponent>());
    ~ExplosionParticle() override;
    ExplosionParticle(const ExplosionParticle& other);
    ExplosionParticle& operator=(const ExplosionParticle& other);

    // Starts again at the point with a random velocity in [-0.25, 0.25) on
    // each axis.
    void Reset(const VertexBase& point);
    // Advances one frame and draws; nothing once finished.  The frame in
    // which the lifetime passes is still drawn.
    void Draw();

    bool IsFinished() const { return m_finished; }
    const VertexBase& GetPosition() const { return m_position; }
    float GetAge() const { return m_age; }
    VertexBase GetVelocity() const { return VertexBase(m_vx, m_vy, m_vz); }
    SharedPtr<SolidComponent> GetSolid() const;

private:
    float m_vx;
    float m_vy;
    float m_vz;
    VertexBase m_position;
    SharedPtr<SolidComponent> m_pSolid;
    float m_lifetime;
    float m_age;
    bool m_finished;
};

class ExplosionEffect : public Effect
{
public:
    // The most particles an explosion file may ask for.
    static const int MAX_PARTICLES = MAX_PARTICLE_COUNT;

    ExplosionEffect();
    ~ExplosionEffect() override;

    // Reads an explosion file and calls Init with its values.
    bool Load(const std::string& fileName) override;
    // Advances and draws every live particle, lighting and depth writes off.
    void Draw() override;
    // Restarts every particle at the point.
    void Reset(const VertexBase& point) override;
    // Appends count particles drawn with the solid, all finished (so nothing
    // shows until Reset).  The two numbers are not used.
    virtual void Init(int count, SharedPtr<SolidComponent> pSolid, float maxSpeed, float maxTime);

    const std::vector<ExplosionParticle>& GetParticles() const { return m_particles; }

protected:
    std::vector<ExplosionParticle> m_particles;
};

class ExplosionEffectMulticolour : public ExplosionEffect
{
public:
    // As the base, but each particle draws a colour-decorated copy of the
    // solid, in the next colour of the shared cycle.
    void Init(int count, SharedPtr<SolidComponent> pSolid, float maxSpeed, float maxTime) override;
};

} // namespace Trevalder

#endif
