// Our crates and a shed drawn on the meadow, looked at from straight above:
// the shed's shadow darkens the ground around it, a crate casts none.
#include "engine/ConfigHack.h"
#include "game/Shed.h"
#include "game/TakeableCrate.h"
#include "scene/DrawingStrategies.h"
#include "scene/Shadow.h"
#include "support/BuiltData.h"
#include "support/CrateYard.h"
#include "support/GlContext.h"
#include "support/TestValues.h"
#include "support/TopDownView.h"

#include <gtest/gtest.h>

#include <GL/gl.h>

using namespace Trevalder;

namespace
{

class CrateAndShedDrawing : public BuiltDataTest
{
protected:
    // The mean brightness of the 5 x 5 pixels about the ground point (x, z)
    // of the view from above.
    static float Brightness(float x, float z)
    {
        const GlContext::Point centre = GroundPoint(x, z);
        float sum = 0;
        for (int dx = -2; dx <= 2; ++dx)
        {
            for (int dy = -2; dy <= 2; ++dy)
            {
                GlContext::Rgb p = GlContext::ReadPixel(centre.x + dx, centre.y + dy);
                sum += p.r + p.g + p.b;
            }
        }
        return sum / 25;
    }
};

} // namespace

TEST_F(CrateAndShedDrawing, TheShedsShadowDarkensTheGroundAndCratesCastNone)
{
    REQUIRE_GL();
    ConfigHack();
    ASSERT_TRUE(BasicShadow::Init());
    PrepareDrawing(LeafRendering::IMMEDIATE);
    CrateYard yard(1, "meadow.comp");
    ASSERT_TRUE(yard.GetScene());

    SharedPtr<Shed> pShed(new Shed);
    pShed->SetId(900);
    pShed->SetLevel(yard.GetLevel());
    pShed->SetSolid(SolidComponent::LoadSolid("shed.comp"));
    pShed->SetOrientation(MakeOrientation(0, 0, 0, 0, 0, 0));
    pShed->SetShadowSize(6);
    yard.GetLevel()->AddGameObject(pShed);
    pShed->RefreshShadow();
    // Crates with shadows as large as generated crates are given.
    TakeableCrate* pCrates[] = {yard.AddCrate("crate.comp", -9, 0, 6), yard.AddCrate("crate.comp", 9, 0, -6)};
    for (TakeableCrate* pCrate : pCrates)
    {
        pCrate->SetShadowSize(6);
        pCrate->RefreshShadow();
    }

    TopDownView();
    glClearColor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_TEXTURE_2D);
    glColor4f(1, 1, 1, 1);
    yard.GetScene()->Draw();
    pShed->DrawShadow();
    for (TakeableCrate* pCrate : pCrates)
    {
        pCrate->DrawShadow();
    }
    pShed->Draw();
    for (TakeableCrate* pCrate : pCrates)
    {
        pCrate->Draw();
    }

    float open = Brightness(3, 8); // grass beyond every shadow
    ASSERT_GT(open, 100);
    EXPECT_LT(Brightness(3, 0), open * 0.75f) << "beside the shed, under its eaves' shadow";
    EXPECT_LT(Brightness(0, 3), open * 0.75f) << "before its door";
    EXPECT_GT(Brightness(-7.5f, 6), open * 0.9f) << "beside a crate";
    EXPECT_GT(Brightness(7.5f, -6), open * 0.9f) << "beside the other";
    EXPECT_NE(Brightness(-9, 6), open) << "the crate itself is drawn";
}
