/*
 * Tests the particle burst and its multicolour variant using Spark, a fake particle registered as
 * "spark" with the composite factory. Each time Spark is drawn, it records the translation of the
 * modelview matrix and the current GL colour in a static list, which the tests clear and read. The
 * fixture resets the frame clock and sets gravity to 0.2, restoring the old value afterwards.
 * Frame advances the clock by dt and then draws.
 */
#include "game/Effect.h"

#include "scene/AttribDecorator.h"
#include "scene/Colour.h"
#include "scene/CompositeFactory.h"
#include "scene/SolidComposite.h"
#include "support/FrameStep.h"
#include "support/GlContext.h"
#include "support/LeafFiles.h"
#include "support/ReportCapture.h"
#include "world/Body.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Trevalder;

namespace
{
// A particle solid that notes where it is drawn and in which colour.
class Spark : public SolidComponent
{
public:
    struct Sighting
    {
        VertexBase at;
        float colour[4];
    };

    SharedPtr<SolidComponent> Clone() const override { return new Spark(*this); }
    // The modelview matrix is column-major, so elements 12 to 14 are the translation, which is
    // where the particle is drawn.
    void Draw() override
    {
        float m[16];
        glGetFloatv(GL_MODELVIEW_MATRIX, m);
        Sighting s;
        s.at = VertexBase(m[12], m[13], m[14]);
        glGetFloatv(GL_CURRENT_COLOR, s.colour);
        s_seen.push_back(s);
    }
    // It culls nothing and draws nothing.
    int CullDraw(const Frustum&) override { return 0; }
    bool Load(const std::string&) override { return true; }
    int GetNumberOfPolygons() const override { return 1; }

    static std::vector<Sighting> s_seen;
};
std::vector<Spark::Sighting> Spark::s_seen;

class ExplosionEffectTest : public ::testing::Test
{
protected:
    // The static record is cleared because it outlives each test. Registering "spark" lets a file
    // naming "bit.spark" build a Spark.
    void SetUp() override
    {
        ResetFrameClock();
        Spark::s_seen.clear();
        CompositeFactory::Instance()->Register("spark", &CompositeFactory::Make<Spark>);
        m_gravity = Body::GetGravity();
        Body::SetGravity(0.2f);
    }
    void TearDown() override { Body::SetGravity(m_gravity); }

    // Draws one frame of dt.
    static void Frame(Effect* pEffect, float dt)
    {
        StepFrame(dt);
        pEffect->Draw();
    }

    SceneFiles m_files;
    ReportCapture m_reports;
    float m_gravity;
};
} // namespace

TEST_F(ExplosionEffectTest, ParticlesBurstFallAndFade)
{
    REQUIRE_GL();
    ExplosionEffect burst;
    burst.Init(5, new Spark, 10, 10);
    Frame(&burst, 0.04f);
    EXPECT_TRUE(Spark::s_seen.empty()); // never reset: nothing shows

    const VertexBase origin(1, 2, 3);
    // Reset puts every particle at the point, each velocity component within [-0.25, 0.25).
    burst.Reset(origin);
    std::vector<VertexBase> velocities;
    for (const ExplosionParticle& p : burst.GetParticles())
    {
        EXPECT_EQ(origin, p.GetPosition());
        VertexBase v = p.GetVelocity();
        for (float c : {v.x, v.y, v.z})
        {
            EXPECT_GE(c, -0.25f);
            EXPECT_LT(c, 0.25f);
        }
        velocities.push_back(v);
    }

    // First frame: one step of the velocity, y counting downwards after
    // gravity has added 0.2 x 0.04; white, barely faded.
    Frame(&burst, 0.04f);
    ASSERT_EQ(5u, Spark::s_seen.size());
    for (int i = 0; i < 5; ++i)
    {
        const Spark::Sighting& s = Spark::s_seen[i];
        EXPECT_NEAR(1 + velocities[i].x, s.at.x, 1e-5);
        EXPECT_NEAR(2 - (velocities[i].y + 0.008f), s.at.y, 1e-5);
        EXPECT_NEAR(3 + velocities[i].z, s.at.z, 1e-5);
        // Over a six-second life, 0.04 s in, red and alpha are 1 - 0.04/6, about 0.9933.
        float c = 1 - 0.04f / 6;
        EXPECT_NEAR(c, s.colour[0], 1e-5);
        EXPECT_NEAR(1.0f, s.colour[2], 1e-5);
        EXPECT_NEAR(c, s.colour[3], 1e-5);
    }
    // Falling: the downward velocity grows every frame.
    float before = burst.GetParticles()[0].GetVelocity().y;
    Frame(&burst, 0.04f);
    // Each frame adds another 0.008 of downward velocity.
    EXPECT_NEAR(before + 0.008f, burst.GetParticles()[0].GetVelocity().y, 1e-6);

    // Half way through the six seconds a particle is half faded to blue.
    while (burst.GetParticles()[0].GetAge() < 3.0f - 1e-4f)
    {
        // The record is cleared each frame, so element 0 is from the last frame, about 75 frames
        // in.
        Spark::s_seen.clear();
        Frame(&burst, 0.04f);
    }
    EXPECT_NEAR(0.5f, Spark::s_seen[0].colour[0], 0.01f);
    EXPECT_NEAR(0.5f, Spark::s_seen[0].colour[3], 0.01f);
    EXPECT_NEAR(1.0f, Spark::s_seen[0].colour[2], 1e-5);

    // The frame that passes six seconds still draws; after it nothing does.
    while (!burst.GetParticles()[0].IsFinished())
    {
        Frame(&burst, 0.04f);
    }
    Spark::s_seen.clear();
    Frame(&burst, 0.04f);
    // A finished burst draws nothing, and it leaves depth testing and depth writes on.
    EXPECT_TRUE(Spark::s_seen.empty());
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    GLboolean depthWrites = GL_FALSE;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &depthWrites);
    EXPECT_TRUE(depthWrites);
}

TEST_F(ExplosionEffectTest, AResetRestartsEveryParticleAtTheNewPoint)
{
    REQUIRE_GL();
    ExplosionEffect burst;
    burst.Init(3, new Spark, 0, 0);
    burst.Reset(VertexBase(0, 0, 0));
    for (int i = 0; i < 10; ++i)
    {
        Frame(&burst, 0.04f);
    }
    // Ten frames in, a Reset at a new point restarts every particle at age zero.
    burst.Reset(VertexBase(5, 5, 5));
    for (const ExplosionParticle& p : burst.GetParticles())
    {
        EXPECT_EQ(VertexBase(5, 5, 5), p.GetPosition());
        EXPECT_FLOAT_EQ(0.0f, p.GetAge());
        EXPECT_FALSE(p.IsFinished());
    }
}

TEST_F(ExplosionEffectTest, LoadsItsFileAndReportsTheFirstBadValue)
{
    // Each file is a leading "1" line, then the solid's name, the particle count, the maximum
    // velocity and the maximum time. A count of 0 loads and gives no particles. Loaded particles
    // start finished until a Reset.
    m_files.Write("pop.txt", "1\nbit.spark\n4\n0.5\n6\n");
    m_files.Write("none.txt", "1\nbit.spark\n0\n0.5\n6\n");
    ExplosionEffect burst;
    ASSERT_TRUE(burst.Load("pop.txt"));
    EXPECT_EQ(4u, burst.GetParticles().size());
    for (const ExplosionParticle& p : burst.GetParticles())
    {
        EXPECT_TRUE(p.IsFinished());
    }
    ExplosionEffect empty;
    EXPECT_TRUE(empty.Load("none.txt"));
    EXPECT_TRUE(empty.GetParticles().empty());

    struct Case
    {
        std::string body;
        const char* message;
    };
    const Case cases[] = {
        {"", "Expected Solid name."},
        {"missing.leaf\n", "Failed to load Solid for explosion."},
        {"bit.spark\n", "Expected number of particles."},
        {"bit.spark\n2000000000\n0.5\n6\n", "Bad number of particles."},
        {"bit.spark\n-1\n0.5\n6\n", "Bad number of particles."},
        {"bit.spark\n4\n", "Expected max particle velocity."},
        {"bit.spark\n4\n0.5\n", "Expected max particle time."},
    };
    for (const Case& c : cases)
    {
        // The same file is overwritten for each case. The last reported line must be that case's
        // message, and both a huge and a negative count are refused.
        m_files.Write("bad.txt", "1\n" + c.body);
        ExplosionEffect bad;
        EXPECT_FALSE(bad.Load("bad.txt")) << c.body;
        EXPECT_EQ(c.message, m_reports.Lines().back());
    }
    ExplosionEffect missing;
    EXPECT_FALSE(missing.Load("nowhere.txt"));
    EXPECT_EQ("Failed to open explosion effect file.", m_reports.Lines().back());
}

// Each multicolour particle is a composite whose first child is a colour decorator wrapping the
// Spark. The five colours of the two bursts follow the four-step cycle one after another, so the
// cycle is shared across bursts.
TEST_F(ExplosionEffectTest, MulticolourBurstsShareOneColourCycle)
{
    ExplosionEffectMulticolour first;
    ExplosionEffectMulticolour second;
    first.Init(3, new Spark, 0, 0);
    second.Init(2, new Spark, 0, 0);
    // The particles' colours in order: one step of the cycle each, going on
    // from the first burst into the second.
    std::vector<Colour> colours;
    for (const ExplosionEffect* pBurst : {static_cast<ExplosionEffect*>(&first), static_cast<ExplosionEffect*>(&second)})
    {
        for (const ExplosionParticle& p : pBurst->GetParticles())
        {
            auto* pComposite = dynamic_cast<SolidComposite*>(p.GetSolid().GetPtr());
            ASSERT_TRUE(pComposite);
            auto* pDecorator = dynamic_cast<AttribDecorator*>(pComposite->GetChild(0).GetPtr());
            ASSERT_TRUE(pDecorator);
            auto* pColour = dynamic_cast<ColourAttrib*>(pDecorator->GetAttrib().GetPtr());
            ASSERT_TRUE(pColour);
            colours.push_back(Colour(pColour->GetR(), pColour->GetG(), pColour->GetB(), pColour->GetA()));
            EXPECT_TRUE(dynamic_cast<Spark*>(pDecorator->GetChild(0).GetPtr()));
        }
    }
    const Colour cycle[4] = {Colour(1.0f, 0.5f, 0.5f, 1.0f), Colour(0.5f, 1.0f, 0.5f, 1.0f),
                             Colour(1.0f, 1.0f, 0.5f, 1.0f), Colour(0.5f, 1.0f, 1.0f, 1.0f)};
    int start = 0;
    // The cycle's starting point is found from the first colour. For example, with start 2 the
    // colours are cycle[2], cycle[3], cycle[0], cycle[1], cycle[2].
    while (start < 4 && cycle[start] != colours[0])
    {
        ++start;
    }
    ASSERT_LT(start, 4);
    for (int i = 0; i < 5; ++i)
    {
        EXPECT_EQ(cycle[(start + i) % 4], colours[i]) << i;
    }
}
