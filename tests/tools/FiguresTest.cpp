/*
 * Builds every figure from MakeAllFigures, serialises its mesh to MD2 bytes, writes them into the
 * test's folder and reads them back through the game's Md2Model loader, so the generator and the
 * game's reader are tested together. The first test compares the loaded frame ranges of every
 * animation with those of a default-constructed Md2Model. The second checks that the played
 * animations move and keep the figure on or above the ground. The third compares the open-eyed and
 * blinking skins byte by byte. The last opens the built data.glue and loads each character's model
 * and both of its 256 by 256 skins.
 */
#include "makecharacters/Figures.h"

#include "foundation/Bmp.h"
#include "foundation/File.h"
#include "foundation/FileImplGlue.h"
#include "foundation/GlueFileMem.h"
#include "scene/Md2Model.h"
#include "support/FileRoot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace Trevalder;

namespace
{

class FiguresTest : public FileRootTest
{
protected:
    // The figure's mesh as the game reads it back.
    bool LoadFigure(const Figure& figure, Md2Model* pModel)
    {
        // The figure's mesh goes to the file "<name>.md2" and is then loaded by that same bare
        // name, so what is checked is what the game's loader makes of the written bytes.
        std::vector<unsigned char> bytes = SerialiseMd2(BuildMesh(figure));
        m_dir.Write(figure.name + ".md2", std::string(bytes.begin(), bytes.end()));
        return pModel->Load(figure.name + ".md2");
    }
};

float Lowest(const Md2Model::Frame& frame)
{
    // Starting at 1e9 lets the first vertex replace it; an empty frame returns 1e9, which fails
    // the ground checks rather than passing them.
    float y = 1e9f;
    for (const Md2Model::Md2Vertex& v : frame)
    {
        y = std::min(y, v.y);
    }
    return y;
}

float Highest(const Md2Model::Frame& frame)
{
    float y = -1e9f;
    for (const Md2Model::Md2Vertex& v : frame)
    {
        y = std::max(y, v.y);
    }
    return y;
}

// The largest distance any vertex moves between two frames of the range.
float LargestMotion(const Md2Model& model, int first, int size)
{
    // Every pair of frames in the range is compared, not only neighbours, so an animation that
    // returns to its start still shows its widest swing. A range of size 1 has no pair and gives
    // 0. Frame b is indexed with frame a's vertex count, so all frames of the range must hold
    // equal counts.
    float largest = 0;
    for (int a = first; a < first + size; ++a)
    {
        for (int b = a + 1; b < first + size; ++b)
        {
            for (std::size_t v = 0; v < model.GetFrame(a).size(); ++v)
            {
                const Md2Model::Md2Vertex& p = model.GetFrame(a)[v];
                const Md2Model::Md2Vertex& q = model.GetFrame(b)[v];
                largest = std::max(largest, std::sqrt((p.x - q.x) * (p.x - q.x) + (p.y - q.y) * (p.y - q.y) +
                                                      (p.z - q.z) * (p.z - q.z)));
            }
        }
    }
    return largest;
}

} // namespace

TEST_F(FiguresTest, EveryFigureLoadsBackWithTheTwentyAnimationsAsNamedFrames)
{
    // A default-constructed model serves as the reference table of start frames and sizes that a
    // loaded model with named frames must reproduce.
    const Md2Model table;
    for (const Figure& figure : MakeAllFigures())
    {
        Md2Model model;
        ASSERT_TRUE(LoadFigure(figure, &model)) << figure.name;
        EXPECT_EQ(Md2Model::MAX_FRAMES, model.GetNumFrames()) << figure.name;
        EXPECT_TRUE(model.UsesFrameNames()) << figure.name;
        for (int a = 0; a < Md2Model::NUM_ANIMATIONS; ++a)
        {
            Md2Model::Animation animation = static_cast<Md2Model::Animation>(a);
            EXPECT_EQ(table.GetStartFrame(animation), model.GetStartFrame(animation)) << figure.name << " " << a;
            EXPECT_EQ(table.GetAnimationSize(animation), model.GetAnimationSize(animation)) << figure.name << " " << a;
        }
    }
}

TEST_F(FiguresTest, TheAnimationsTheGamePlaysMoveAndKeepTheFeetOnTheGround)
{
    const Md2Model::Animation played[] = {Md2Model::STAND, Md2Model::RUN,  Md2Model::PAIN_A,
                                          Md2Model::JUMP,  Md2Model::WALK, Md2Model::DEATH_A};
    for (const Figure& figure : MakeAllFigures())
    {
        Md2Model model;
        ASSERT_TRUE(LoadFigure(figure, &model)) << figure.name;
        for (Md2Model::Animation animation : played)
        {
            // Any two frames of the animation must differ somewhere by more than 0.04, so a range
            // of identical frames fails.
            EXPECT_GT(LargestMotion(model, model.GetStartFrame(animation), model.GetAnimationSize(animation)), 0.04f)
                << figure.name << " " << Md2Model::GetAnimationName(animation);
        }
        // Standing, the feet are on y = 0 (within a step of the vertex grid).
        const Md2Model::Frame& standing = model.GetFrame(model.GetStartFrame(Md2Model::STAND));
        EXPECT_NEAR(0.0f, Lowest(standing), 0.01f) << figure.name;
        // Dead, the figure lies low and no lower than the ground.
        const int last = model.GetStartFrame(Md2Model::DEATH_A) + model.GetAnimationSize(Md2Model::DEATH_A) - 1;
        // The last death frame is start plus size minus 1: a range starting at 10 of size 4 ends
        // at 13.
        EXPECT_GT(Lowest(model.GetFrame(last)), -0.06f) << figure.name;
        EXPECT_LT(Highest(model.GetFrame(last)), 0.75f * Highest(standing)) << figure.name;
    }
}

TEST_F(FiguresTest, BlinkingSkinsDifferFromTheOpenEyedOnesOnlyInPlaces)
{
    for (const Figure& figure : MakeAllFigures())
    {
        RgbImage open = PaintSkin(figure, false);
        RgbImage shut = PaintSkin(figure, true);
        ASSERT_EQ(open.rgb.size(), shut.rgb.size());
        std::size_t differing = 0;
        for (std::size_t i = 0; i < open.rgb.size(); ++i)
        {
            differing += open.rgb[i] != shut.rgb[i];
        }
        EXPECT_GT(differing, 0u) << figure.name;
        // The count is of RGB bytes, not pixels. For a 256 by 256 skin that is 196608 bytes, so at
        // most 3932 may differ.
        EXPECT_LT(differing, open.rgb.size() / 50) << figure.name;
    }
}

TEST_F(FiguresTest, TheBuiltDataSetCarriesEveryCharacterAndSkin)
{
    // With the build folder as root and the archive held in memory, the model and bitmap names
    // below resolve inside data.glue.
    File::SetRoot(std::string(VORN_BUILD_DIR) + "/", "/");
    ASSERT_TRUE(FileImplGlue::OpenGlueFile("data.glue", new GlueFileMem));
    for (const char* name : {"player", "stupid", "cat", "fox", "bird"})
    {
        Md2Model model;
        EXPECT_TRUE(model.Load(std::string(name) + ".md2")) << name;
        EXPECT_TRUE(model.UsesFrameNames()) << name;
        for (const std::string& skin : {std::string(name) + ".bmp", std::string(name) + "_blink.bmp"})
        {
            unsigned width = 0, height = 0;
            // Width and height start at 0, so a failed load also fails the 256 checks. The
            // returned buffer is released with delete[].
            unsigned char* pPixels = LoadDIBitmap(skin.c_str(), &width, &height);
            EXPECT_TRUE(pPixels) << skin;
            EXPECT_EQ(256u, width);
            EXPECT_EQ(256u, height);
            delete[] pPixels;
        }
    }
}
