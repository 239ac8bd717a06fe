#include "scene/MeshShell.h"

#include "foundation/Matrix.h"
#include "support/BuiltData.h"
#include "support/GlContext.h"

#include <gtest/gtest.h>

using namespace Trevalder;

namespace
{

class MeshShellTest : public BuiltDataTest
{
protected:
    // Leaves bind their pictures as they load.
    void SetUp() override
    {
        BuiltDataTest::SetUp();
        REQUIRE_GL();
    }

    // The leaf placed at (x, 0, z), its shell taken there.
    static MeshShell ShellOf(const std::string& leaf, float x, float z)
    {
        SharedPtr<SolidComponent> pLeaf = SolidComponent::LoadSolid(leaf);
        EXPECT_TRUE(pLeaf) << leaf;
        MeshShell shell;
        if (pLeaf)
        {
            Matrix placed;
            placed.translate(x, 0, z);
            pLeaf->CreateBoundingSphere(placed);
            shell.AddSolid(pLeaf.GetPtr());
        }
        return shell;
    }
};

} // namespace

// Our round crown: a large ellipsoid from 6.7 to 9.7 above the ground, round
// (x, 8.2, z), with two smaller ones set into it, one round (x + 0.9, 7.7,
// z + 0.6).  The shell stays where it was taken when the shared mesh is
// placed elsewhere afterwards.
TEST_F(MeshShellTest, APointInsideTheCrownOrNearItReachesIt)
{
    MeshShell crown = ShellOf("world/roundcrown.leaf", 10, 20);
    ShellOf("world/roundcrown.leaf", -30, 0);
    ASSERT_FALSE(crown.IsEmpty());
    const struct
    {
        const char* where;
        VertexBase point;
        float distance;
        bool reached;
    } cases[] = {
        {"the middle, far from the surface", {10, 8.2f, 20}, 0.6f, true},
        {"where two ellipsoids overlap", {10.9f, 7.7f, 20.6f}, 0.2f, true},
        {"0.7 below the crown", {10, 6, 20}, 0.65f, false},
        {"0.7 below the crown, within reach", {10, 6, 20}, 0.75f, true},
        {"beside the crown", {13, 8.2f, 20}, 0.6f, false},
        {"where the crown was placed later", {-30, 8.2f, 0}, 0.6f, false},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(c.reached, crown.Reaches(c.point, c.distance)) << c.where;
    }
    EXPECT_TRUE(crown.Encloses(VertexBase(10.9f, 7.7f, 20.6f)));
    EXPECT_FALSE(crown.Encloses(VertexBase(10, 6, 20)));
}

// The meadow is one open sheet, 200 across: nothing is inside it, however
// near; only distance reaches it.  Nothing reaches an empty shell.
TEST_F(MeshShellTest, NothingIsInsideAnOpenSheetOrAnEmptyShell)
{
    MeshShell meadow = ShellOf("world/meadow.leaf", 0, 0);
    ASSERT_FALSE(meadow.IsEmpty());
    EXPECT_FALSE(meadow.Encloses(VertexBase(0, 0.2f, 0)));
    EXPECT_FALSE(meadow.Reaches(VertexBase(0, 0.7f, 0), 0.6f));
    EXPECT_TRUE(meadow.Reaches(VertexBase(0, 0.5f, 0), 0.6f));
    EXPECT_FALSE(MeshShell().Reaches(VertexBase(), 100));
}
