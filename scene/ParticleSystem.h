// A scene node that draws many copies of one particle solid along the path
// of a motion function: particle i is placed by the function at the engine
// time plus 0.02 i seconds, so the copies trail one another.  Each particle
// is placed on top of the placements of those before it (the matrix is not
// saved between them); the parent's save and restore around its child puts
// the matrix back.
//
// Particle file (versioned text data file):
//   version
//   count              number of particles, 0 to MAX_PARTICLES
//   particle           scene file name, loaded once per particle
//   function name      a motion-function type
//   function data      as the function reads it
//
// No file extension makes one and it offers no Clone: a concrete node class
// derives from it.
#ifndef TREVALDER_PARTICLE_SYSTEM_H
#define TREVALDER_PARTICLE_SYSTEM_H

#include "scene/ParticleCount.h"
#include "scene/SolidComponent.h"

#include <vector>

namespace Trevalder
{

class Function;

class ParticleSystem : public SolidComponent
{
public:
    // The most particles a particle file may ask for.
    static const int MAX_PARTICLES = MAX_PARTICLE_COUNT;

    ParticleSystem();
    ~ParticleSystem() override;

    void Draw() override;
    // Draws every particle without a frustum test.
    int CullDraw(const Frustum& frustum) override;
    bool Load(const std::string& fileName) override;
    // The number of particles times the first one's polygons.
    int GetNumberOfPolygons() const override;

    int GetNumParticles() const { return static_cast<int>(m_particles.size()); }
    SharedPtr<SolidComponent> GetParticle(int i) const { return m_particles[i]; }
    SharedPtr<Function> GetFunction() const;

private:
    std::vector<SharedPtr<SolidComponent> > m_particles;
    SharedPtr<Function> m_pFunction;
};

} // namespace Trevalder

#endif
