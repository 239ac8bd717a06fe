/*
 * Loads particle-system files and checks the system they build: the particle count, the polygon
 * total, where each particle draws, and which report a bad file leaves last. Each file body gives
 * a count, a particle file name and a function with its values. The fixture registers a probe
 * particle with the composite factory. It clears the probe's shared list of drawn positions and
 * writes each body to a file before loading it.
 */
#include "scene/ParticleSystem.h"

#include "scene/CompositeFactory.h"
#include "scene/Frustum.h"
#include "world/Function.h"
#include "support/FrameStep.h"
#include "support/GlContext.h"
#include "support/LeafFiles.h"
#include "support/ReportCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Trevalder;

namespace
{
// A particle that notes where the model-view matrix puts its origin.
class ProbeParticle : public SolidComponent
{
public:
    SharedPtr<SolidComponent> Clone() const override { return new ProbeParticle(*this); }
    void Draw() override
    {
        float m[16];
        glGetFloatv(GL_MODELVIEW_MATRIX, m);
        // Element 12 of the column-major model-view matrix is its x translation, so this records
        // the x at which the particle's origin is drawn.
        s_drawnAt.push_back(m[12]);
    }
    // Returns 0 without drawing, yet the first test counts 9 and records three draws, which
    // matches three probes of three polygons each rather than these zeros.
    int CullDraw(const Frustum&) override { return 0; }
    bool Load(const std::string&) override { return true; }
    int GetNumberOfPolygons() const override { return 3; }

    // Static, so every probe adds to one list; SetUp clears it before each test.
    static std::vector<float> s_drawnAt;
};
std::vector<float> ProbeParticle::s_drawnAt;

class TestParticles : public ParticleSystem
{
public:
    SharedPtr<SolidComponent> Clone() const override { return SharedPtr<SolidComponent>(); }
};

// A blocker from x = 0 to x = 100 over 100 seconds: at time t it places x = t.
const std::string X_IS_TIME = "blocker\n0\n0\n0\n0\n0\n0\n100\n0\n0\n0\n0\n0\n100\n";

class ParticleSystemTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Registered under probe, the ending of the particle name bit.probe in the files, so each
        // loaded particle is a ProbeParticle.
        CompositeFactory::Instance()->Register("probe", &CompositeFactory::Make<ProbeParticle>);
        ProbeParticle::s_drawnAt.clear();
    }

    bool Load(TestParticles* pSystem, const std::string& body)
    {
        m_files.Write("p.part", "1\n" + body);
        return pSystem->Load("p.part");
    }

    SceneFiles m_files;
    ReportCapture m_reports;
};
} // namespace

TEST_F(ParticleSystemTest, ParticlesTrailAlongThePathEachOnTopOfTheLast)
{
    REQUIRE_GL();
    TestParticles particles;
    ASSERT_TRUE(Load(&particles, "3\nbit.probe\n" + X_IS_TIME));
    EXPECT_EQ(3, particles.GetNumParticles());
    EXPECT_EQ(9, particles.GetNumberOfPolygons());
    // Engine time 1 with a step of 0, so the function places exactly the time.
    Engine::Instance()->SetElapsedTime(1);
    Engine::Instance()->SetElapsedTime(1);
    glPushMatrix();
    // The push and pop keep the translations made while drawing from staying on the matrix stack.
    EXPECT_EQ(9, particles.CullDraw(*Frustum::Instance()));
    glPopMatrix();
    ASSERT_EQ(3u, ProbeParticle::s_drawnAt.size());
    EXPECT_NEAR(1.0f, ProbeParticle::s_drawnAt[0], 1e-4);
    // Each drawn x builds on the one before: 1, then 1 + 1.02 = 2.02, then 2.02 + 1.04 = 3.06.
    EXPECT_NEAR(2.02f, ProbeParticle::s_drawnAt[1], 1e-4);
    EXPECT_NEAR(3.06f, ProbeParticle::s_drawnAt[2], 1e-4);
    // Particle 2's own x is 1.04, the last step between drawn positions, so each particle is
    // placed from the one before it.
    EXPECT_NEAR(1.04f, particles.GetParticle(2)->GetOrientation()->x, 1e-4);
}

TEST_F(ParticleSystemTest, NoParticlesDrawNothing)
{
    REQUIRE_GL();
    TestParticles particles;
    ASSERT_TRUE(Load(&particles, "0\nbit.probe\n" + X_IS_TIME));
    // With zero particles the function is still read and kept.
    EXPECT_TRUE(particles.GetFunction());
    particles.Draw();
    EXPECT_TRUE(ProbeParticle::s_drawnAt.empty());
    EXPECT_EQ(0, particles.GetNumberOfPolygons());
}

TEST_F(ParticleSystemTest, FilesReportTheFirstBadValue)
{
    struct Case
    {
        std::string body;
        const char* message;
    };
    const Case cases[] = {
        {"", "Expected number of particles."},
        {"2\n", "Expected particle (composite) filename."},
        {"2000000000\nbit.probe\n" + X_IS_TIME, "Bad number of particles."},
        {"-1\nbit.probe\n" + X_IS_TIME, "Bad number of particles."},
        {"2\nmissing.leaf\n", "Failed to load particle."},
        {"2\nbit.probe\n", "Expected particle system function name."},
        {"2\nbit.probe\nwobble\n", "Bad particle function name."},
        {"2\nbit.probe\nrotate\n1\n", "Function rotate expected y vel"},
    };
    for (const Case& c : cases)
    {
        m_reports.Clear();
        TestParticles particles;
        EXPECT_FALSE(Load(&particles, c.body)) << c.body;
        ASSERT_FALSE(m_reports.Lines().empty());
        EXPECT_EQ(c.message, m_reports.Lines().back()) << c.body;
    }
    TestParticles particles;
    // The reports are not cleared here, so back() is the newest line, the one left by the missing
    // file.
    EXPECT_FALSE(particles.Load("none.part"));
    EXPECT_EQ("Couldn't open particle file.", m_reports.Lines().back());
}
