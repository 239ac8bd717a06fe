/*
 * Tests Number3d and Number2d. Number3d's digits are solids named by the config values num_0 to
 * num_9. The fixture registers DigitProbe for ".probe" names, so each digit drawn logs its
 * model-view placement rather than rendering. Number2d draws pictures named by num2d_ config
 * values in an overlay, and is checked by pixel. Init reads the config, so the tests set values
 * and then call Init, again after each change.
 */
#include "scene/Number.h"

#include "engine/ConfigHack.h"
#include "engine/Engine.h"
#include "scene/CompositeFactory.h"
#include "scene/TextureServer.h"
#include "support/GlContext.h"
#include "support/LetterFiles.h"
#include "support/OverlayView.h"
#include "support/ReportCapture.h"
#include "support/TestBitmap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Trevalder;

namespace
{

// A digit solid that records where it is drawn: the model-view origin, and
// which digit it stands for (from its file name, "probe<d>.probe").
class DigitProbe : public SolidComponent
{
public:
    struct Drawn
    {
        int digit;
        float x, y;
        float yAxisZ; // how far the solid's y axis points along the view's z
    };
    // One log is shared by every probe, clones included. SetUp and DrawnDigits clear it, so it
    // holds only the current draw.
    static std::vector<Drawn>& Log()
    {
        static std::vector<Drawn> log;
        return log;
    }

    SharedPtr<SolidComponent> Clone() const override { return SharedPtr<SolidComponent>(new DigitProbe(*this)); }
    void Draw() override
    {
        float m[16];
        glGetFloatv(GL_MODELVIEW_MATRIX, m);
        // m[12] and m[13] are the translation. In the column-major matrix m[6] is the z part of
        // the y axis, which is 1 when the digit is stood up.
        Log().push_back(Drawn{m_digit, m[12], m[13], m[6]});
    }
    int CullDraw(const Frustum&) override { return 0; }
    bool Load(const std::string& name) override
    {
        // Character 5 follows "probe", so "probe3.probe" gives 3.
        m_digit = name[5] - '0';
        return true;
    }
    int GetNumberOfPolygons() const override { return 0; }

private:
    int m_digit = -1;
};

class Number3dTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ConfigHack();
        // With this registration the ".probe" names below load as DigitProbe.
        CompositeFactory::Instance()->Register("probe", &CompositeFactory::Make<DigitProbe>);
        Engine* pEngine = Engine::Instance();
        for (int d = 0; d < 10; ++d)
        {
            std::string key = "num_" + std::to_string(d);
            std::string name = "probe" + std::to_string(d) + ".probe";
            pEngine->SetConfigValue(key.c_str(), name.c_str());
        }
        DigitProbe::Log().clear();
    }

    // Draws the number and returns the digits drawn, in order, with their
    // origins relative to the number's.
    static std::vector<DigitProbe::Drawn> DrawnDigits(Number3d* pNumber)
    {
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        DigitProbe::Log().clear();
        pNumber->Draw();
        return DigitProbe::Log();
    }
};

class Number2dTest : public ::testing::Test
{
protected:
    void TearDown() override { TextureServer::Instance()->Clear(); }
    SceneFiles m_files;
};

} // namespace

TEST_F(Number3dTest, DigitsComeMostSignificantFirstAndNegativeValuesAreRefused)
{
    ASSERT_TRUE(Number3d::Init());
    Number3d number;
    EXPECT_EQ(-1, number.GetNumber());
    EXPECT_TRUE(number.GetDigits().empty());

    struct Case
    {
        int n;
        std::vector<int> digits;
    } cases[] = {{305, {3, 0, 5}}, {0, {0}}, {0, {0}}, {7, {7}}, {1000000007, {1, 0, 0, 0, 0, 0, 0, 0, 0, 7}}};
    for (const Case& c : cases)
    {
        number.SetNumber(c.n);
        EXPECT_EQ(c.n, number.GetNumber());
        ASSERT_EQ(c.digits.size(), number.GetDigits().size()) << c.n;
        for (size_t i = 0; i < c.digits.size(); ++i)
        {
            EXPECT_EQ(Number3d::GetDigitSolid(c.digits[i]), number.GetDigits()[i]) << c.n << " digit " << i;
        }
    }

    // A negative value never reaches the table: the number stays as it was.
    for (int bad : {-1, -305, -2147483647 - 1})
    {
        // INT_MIN is written as -2147483647 - 1 because 2147483648 does not fit an int.
        number.SetNumber(bad);
        EXPECT_EQ(1000000007, number.GetNumber());
        EXPECT_EQ(10u, number.GetDigits().size());
    }
}

// Centre shifts the first digit by 1.5 positions, right by 3 and left by 0, whatever the width.
// The width sets only the spacing: with width 2 the last digit is at -1.5 + 3 * 2 = 4.5.
TEST_F(Number3dTest, JustificationShiftsByWholeDigitPositionsWhateverTheWidth)
{
    REQUIRE_GL();
    struct Case
    {
        const char* width;
        Number::Justification justify;
        float firstX, lastX;
    } cases[] = {
        {"1.0", Number::CENTRE, -1.5f, 1.5f},
        {"1.0", Number::RIGHT, -3.0f, 0.0f},
        {"1.0", Number::LEFT, 0.0f, 3.0f},
        {"2.0", Number::CENTRE, -1.5f, 4.5f},
    };
    for (const Case& c : cases)
    {
        Engine::Instance()->SetConfigValue("num_width", c.width);
        ASSERT_TRUE(Number3d::Init());
        Number3d number;
        number.SetJustify(c.justify);
        number.SetNumber(1234);
        std::vector<DigitProbe::Drawn> drawn = DrawnDigits(&number);
        ASSERT_EQ(4u, drawn.size());
        for (int i = 0; i < 4; ++i)
        {
            EXPECT_EQ(i + 1, drawn[i].digit);
            EXPECT_FLOAT_EQ(-0.5f, drawn[i].y);
            EXPECT_NEAR(1, drawn[i].yAxisZ, 1e-6); // stood up
        }
        EXPECT_FLOAT_EQ(c.firstX, drawn[0].x) << c.width << " " << c.justify;
        EXPECT_FLOAT_EQ(c.lastX, drawn[3].x) << c.width << " " << c.justify;
    }
    Number3d empty;
    EXPECT_TRUE(DrawnDigits(&empty).empty());
    float m[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, m);
    // DrawnDigits loaded the identity, so m[5] still being 1 shows the empty draw leaves the
    // matrix as it was.
    EXPECT_FLOAT_EQ(1, m[5]); // the matrix is left as it was
}

TEST_F(Number3dTest, InitStopsAtTheFirstDigitThatCannotBeLoaded)
{
    // One digit that cannot be loaded is enough to make Init fail and report the file.
    Engine::Instance()->SetConfigValue("num_4", "missing.comp");
    SceneFiles files;
    ReportCapture reports;
    EXPECT_FALSE(Number3d::Init());
    EXPECT_TRUE(reports.Has("Failed to load component: missing.comp"));
}

TEST_F(Number2dTest, DigitsArePicturesSideBySideFromTheNumbersOwnColumn)
{
    REQUIRE_GL();
    Engine* pEngine = Engine::Instance();
    for (int d = 0; d < 10; ++d)
    {
        std::string name = "d" + std::to_string(d) + ".bmp";
        // Each digit's red, 20 * d + 40, identifies it: "1" is 60 and "9" is 220.
        unsigned char v = static_cast<unsigned char>(20 * d + 40);
        m_files.Write(name, TestBitmap(8, 8, TestRgb{v, 0, 255}));
        pEngine->SetConfigValue(("num2d_" + std::to_string(d)).c_str(), name.c_str());
        // The _alpha value is set to empty for every digit.
        pEngine->SetConfigValue(("num2d_" + std::to_string(d) + "_alpha").c_str(), "");
    }
    ASSERT_TRUE(Number2d::Init());
    Number2d number;
    number.SetPosition(4, 8);
    number.SetDigitSize(2, 2);
    number.SetNumber(19);

    OverlayView();
    glClearColor(0, 0, 0, 1);
    // Drawn twice: the second frame puts the digits where the first did.
    for (int frame = 0; frame < 2; ++frame)
    {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        number.Draw();
    }
    // The digits fill rows 4 to 6, "1" columns 8 to 10 and "9" 10 to 12.
    EXPECT_EQ(60, CellPixel(9, 5).r);
    EXPECT_EQ(220, CellPixel(11, 5).r);
    EXPECT_EQ(0, CellPixel(13, 5).b);
    EXPECT_EQ(0, CellPixel(7, 5).b);

    // One missing picture makes Init fail.
    pEngine->SetConfigValue("num2d_6", "missing.bmp");
    EXPECT_FALSE(Number2d::Init());
}
