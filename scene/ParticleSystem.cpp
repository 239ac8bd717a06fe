/*
 * Loads a count of copies of one particle solid plus a motion function, and draws each copy where
 * the function puts it at a slightly later time than the copy before. One function object serves
 * all particles, its time reset for each in turn, so the drawing order fixes each particle's lag.
 */
#include "scene/ParticleSystem.h"

#include "engine/EngineConfig.h"
#include "foundation/File.h"
#include "scene/ParticleCount.h"
#include "world/Function.h"
#include "world/FunctionFactory.h"

namespace Trevalder
{

// The out-of-class definition gives the in-class constant storage for uses that need its address.
const int ParticleSystem::MAX_PARTICLES;

namespace
{
// How far behind the one before it each particle runs, in seconds.
const float PARTICLE_LAG = 0.02f;
} // namespace

ParticleSystem::ParticleSystem()
{
}

ParticleSystem::~ParticleSystem()
{
}

SharedPtr<Function> ParticleSystem::GetFunction() const
{
    return m_pFunction;
}

void ParticleSystem::Draw()
{
    if (!m_pFunction)
    {
        return;
    }
    float now = static_cast<float>(FrameTime());
    for (std::size_t i = 0; i < m_particles.size(); ++i)
    {
        SolidComponent* pParticle = m_particles[i].GetPtr();
        if (!pParticle)
        {
            continue;
        }
        // E.g. at frame time 10.0, particle 0 is placed at 10.0 and particle 3 at 10.06.
        m_pFunction->SetTime(now + PARTICLE_LAG * i);
        m_pFunction->Recalc(pParticle->GetOrientation());
        pParticle->Orientate();
        pParticle->Draw();
    }
}

int ParticleSystem::CullDraw(const Frustum&)
{
    Draw();
    return GetNumberOfPolygons();
}

bool ParticleSystem::Load(const std::string& fileName)
{
    File file(true, true);
    if (!file.OpenRead(fileName))
    {
        file.ReportError("Couldn't open particle file.");
        return false;
    }
    int count = 0;
    if (!file.ExpectIntegerIn(&count, 0, MAX_PARTICLE_COUNT, "Expected number of particles.",
                              "Bad number of particles."))
    {
        return false;
    }
    std::string particleName;
    if (!file.ExpectDataLine(&particleName, "Expected particle (composite) filename."))
    {
        return false;
    }
    for (int i = 0; i < count; ++i)
    {
        // LoadSolid is called once per particle, so each copy is a separate node whose orientation
        // Draw rewrites.
        SharedPtr<SolidComponent> pParticle = LoadSolid(particleName);
        if (!pParticle)
        {
            file.ReportError("Failed to load particle.");
            return false;
        }
        m_particles.push_back(pParticle);
    }
    std::string functionName;
    if (!file.ExpectDataLine(&functionName, "Expected particle system function name."))
    {
        return false;
    }
    // An empty name is turned away before the factory is asked.
    if (functionName.empty())
    {
        file.ReportError("Empty particle function name.");
        return false;
    }
    m_pFunction = FunctionFactory::Instance()->Create(functionName);
    if (!m_pFunction)
    {
        file.ReportError("Bad particle function name.");
        return false;
    }
    return m_pFunction->Load(&file);
}

int ParticleSystem::GetNumberOfPolygons() const
{
    if (m_particles.empty() || !m_particles[0])
    {
        return 0;
    }
    // Every particle is counted as having as many polygons as the first: e.g. 50 copies of a
    // 12-polygon solid count 600.
    return static_cast<int>(m_particles.size()) * m_particles[0]->GetNumberOfPolygons();
}

} // namespace Trevalder
