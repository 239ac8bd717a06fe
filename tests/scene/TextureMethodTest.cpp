/*
 * Checks that TextureMethodFactory picks a texture method class from the flag that opens a block,
 * and that each class loads, reports errors, saves and drives texture-coordinate generation as
 * expected. The fixture writes an 8 x 8 picture to the file root and clears the texture server
 * afterwards. The Read helper writes a version line and then a block to one file. It opens that
 * file, lets the factory read the flag and create the method, and then calls Load on the same open
 * file for the rest, so the two calls must run in that order on one position. Most tests need a GL
 * context, since loading a picture creates a texture.
 */
#include "scene/TextureMethod.h"

#include "foundation/File.h"
#include "scene/Texture.h"
#include "scene/TextureServer.h"
#include "support/FileRoot.h"
#include "support/GlContext.h"
#include "support/ReportCapture.h"
#include "support/TestBitmap.h"

#include <GL/glu.h>
#include <gtest/gtest.h>
#include <typeinfo>

using namespace Trevalder;

namespace
{

class TextureMethodTest : public FileRootTest
{
protected:
    void SetUp() override
    {
        FileRootTest::SetUp();
        // Left half red, right half green.
        m_dir.Write("halves.bmp", TestBitmap(8, 8, [](int x, int) {
                        // Columns 0 to 3 are red and 4 to 7 green, so the colour splits at s =
                        // 0.5; the automatic-planes test samples either side of that split.
                        return x < 4 ? TestRgb{255, 0, 0} : TestRgb{0, 255, 0};
                    }));
    }
    void TearDown() override
    {
        // Empties the shared texture server before the file root goes, so no texture loaded in one
        // test carries into the next.
        TextureServer::Instance()->Clear();
        FileRootTest::TearDown();
    }

    // Makes a method from a block in a file of the given version and loads it.
    SharedPtr<TextureMethod> Read(File* pFile, const std::string& block, int version = 7)
    {
        // The default version 7 is the format every valid block here is written for; version 5 is
        // passed only to provoke the old-format report.
        m_dir.Write("method.txt", std::to_string(version) + "\n" + block);
        if (!pFile->OpenRead("method.txt"))
        {
            return SharedPtr<TextureMethod>();
        }
        // Create consumes only the flag and returns null for a missing or unknown one. A failed
        // Load is also turned into null, so every caller sees failure the same way.
        SharedPtr<TextureMethod> pMethod = TextureMethodFactory::Create(pFile);
        if (pMethod && !pMethod->Load(pFile))
        {
            return SharedPtr<TextureMethod>();
        }
        return pMethod;
    }

    GLint WrapOf(Texture* pTexture)
    {
        // Binding makes this texture current, so the query reads its wrap mode; only S is checked.
        pTexture->Bind();
        GLint wrap = 0;
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &wrap);
        return wrap;
    }
};

} // namespace

TEST_F(TextureMethodTest, TheFlagChoosesTheMethod)
{
    REQUIRE_GL();
    // After the flag, 1, 3 and 5 name a picture and a 0, 2 adds eight plane coefficients (1 0 0 0
    // and 0 1 0 0, giving s = x and t = y), and 4 has nothing more.
    const struct
    {
        const char* block;
        const std::type_info& type;
        bool hasCoords;
        bool hasTexture;
    } cases[] = {
        {"1\nhalves.bmp\n0\n", typeid(TexMethodRegular), true, true},
        {"2\nhalves.bmp\n0\n1\n0\n0\n0\n0\n1\n0\n0\n", typeid(TexMethodAuto), false, true},
        {"3\nhalves.bmp\n0\n", typeid(TexMethodEnv), false, true},
        {"4\n", typeid(TexMethodNull), false, false},
        {"5\nhalves.bmp\n0\n", typeid(TexMethodRegularClamp), true, true},
    };
    for (const auto& c : cases)
    {
        File file;
        SharedPtr<TextureMethod> pMethod = Read(&file, c.block);
        ASSERT_TRUE(pMethod) << c.block;
        // TextureMethod is polymorphic, so typeid of the dereferenced pointer gives the class the
        // factory actually made.
        EXPECT_EQ(c.type, typeid(*pMethod)) << c.block;
        EXPECT_EQ(c.hasCoords, pMethod->HasTextureCoords()) << c.block;
        EXPECT_EQ(c.hasTexture, pMethod->GetTexture() != nullptr) << c.block;
    }
}

TEST_F(TextureMethodTest, ReportsBadBlocks)
{
    REQUIRE_GL();
    // The version-7 auto block stops after seven coefficients. The version-5 one has all eight but
    // is rejected for its version.
    const struct
    {
        const char* block;
        int version;
        const char* message;
    } cases[] = {
        {"", 7, "Expected leaf texture method flag."},
        {"9\n", 7, "Bad leaf texture method flag."},
        {"2\nhalves.bmp\n0\n1\n0\n0\n0\n0\n1\n0\n", 7, "Bad coefficients for texture coord generation."},
        {"2\nhalves.bmp\n0\n0\n1\n0\n0\n0\n0\n1\n0\n", 5, "Old format auto texture."},
        {"1\nmissing.bmp\n0\n", 7, "Couldn't open .BMP file: missing.bmp"},
    };
    for (const auto& c : cases)
    {
        // A fresh capture for each case keeps one case's message from satisfying another's check.
        ReportCapture reports;
        File file;
        EXPECT_FALSE(Read(&file, c.block, c.version)) << c.block;
        EXPECT_TRUE(reports.Has(c.message)) << c.message;
    }
    // The old-format case stops before reading any coefficient.
    ReportCapture reports;
    File file;
    // The refused read stops right after the picture's 0, so the next integer is the 3 that would
    // have been the first coefficient.
    EXPECT_FALSE(Read(&file, "2\nhalves.bmp\n0\n3\n", 5));
    int next = 0;
    ASSERT_TRUE(file.GetInteger(&next));
    EXPECT_EQ(3, next);
}

TEST_F(TextureMethodTest, TheNullMethodReadsNothingAfterItsFlag)
{
    REQUIRE_GL();
    File file;
    SharedPtr<TextureMethod> pMethod = Read(&file, "4\n42\n");
    ASSERT_TRUE(pMethod);
    int next = 0;
    ASSERT_TRUE(file.GetInteger(&next));
    EXPECT_EQ(42, next);
    pMethod->Bind(); // no texture: nothing happens
    EXPECT_EQ(GL_NO_ERROR, glGetError());
}

TEST_F(TextureMethodTest, RegularRepeatsAndClampedClamps)
{
    REQUIRE_GL();
    // A different picture keeps the clamped method off the texture the regular one loaded, so each
    // wrap query sees only its own method's setting.
    m_dir.Write("other.bmp", TestBitmap(2, 2, TestRgb{1, 1, 1}));
    File regular;
    SharedPtr<TextureMethod> pRegular = Read(&regular, "1\nhalves.bmp\n0\n");
    ASSERT_TRUE(pRegular);
    EXPECT_EQ(GL_REPEAT, WrapOf(pRegular->GetTexture()));
    File clamped;
    SharedPtr<TextureMethod> pClamped = Read(&clamped, "5\nother.bmp\n0\n");
    ASSERT_TRUE(pClamped);
    EXPECT_EQ(GL_CLAMP, WrapOf(pClamped->GetTexture()));
}

TEST_F(TextureMethodTest, SavedBlocksReadBackAsTheSameMethod)
{
    REQUIRE_GL();
    TexMethodAuto autoMethod;
    autoMethod.SetTexture(TextureServer::Instance()->Get("halves.bmp", ""));
    autoMethod.SetSD(0.5f);
    autoMethod.SetTC(2);
    TexMethodRegularClamp clamped;
    clamped.SetTexture(TextureServer::Instance()->Get("halves.bmp", ""));
    TexMethodNull none;
    {
        File out;
        // Written under version 7, like the blocks Read makes. Commit runs inside the inner scope,
        // so the file is complete before it is opened for reading.
        ASSERT_TRUE(out.OpenWrite("saved.txt", 7));
        EXPECT_TRUE(clamped.Save(&out));
        EXPECT_TRUE(autoMethod.Save(&out));
        EXPECT_TRUE(none.Save(&out));
        TexMethodRegular withoutTexture;
        // A regular method without a texture refuses to save but still leaves its flag in the
        // file, which the read-back loop stops on.
        EXPECT_FALSE(withoutTexture.Save(&out));
        ASSERT_TRUE(out.Commit());
    }
    // Each saved block opens with a comment line followed by its flag, 5 for the clamped method.
    EXPECT_NE(std::string::npos, m_dir.Read("saved.txt").find("// TextureMethod\n5\n"));

    File in;
    ASSERT_TRUE(in.OpenRead("saved.txt"));
    const std::type_info* types[] = {&typeid(TexMethodRegularClamp), &typeid(TexMethodAuto), &typeid(TexMethodNull),
                                     &typeid(TexMethodRegular)};
    for (const std::type_info* pType : types)
    {
        // Create and Load on one file consume a block exactly, so the next Create lands on the
        // next block's flag.
        SharedPtr<TextureMethod> pMethod = TextureMethodFactory::Create(&in);
        ASSERT_TRUE(pMethod);
        EXPECT_EQ(*pType, typeid(*pMethod));
        if (*pType == typeid(TexMethodRegular))
        {
            break; // the failed save wrote only its flag
        }
        ASSERT_TRUE(pMethod->Load(&in));
        if (TexMethodAuto* pAuto = dynamic_cast<TexMethodAuto*>(pMethod.GetPtr()))
        {
            // SA and TB keep their default of 1 (the s = x and t = y planes), while SD and TC
            // carry the values set before saving.
            EXPECT_FLOAT_EQ(1, pAuto->GetSA());
            EXPECT_FLOAT_EQ(0.5f, pAuto->GetSD());
            EXPECT_FLOAT_EQ(1, pAuto->GetTB());
            EXPECT_FLOAT_EQ(2, pAuto->GetTC());
        }
    }
}

// The default planes give s = x and t = y: a unit square drawn with no
// coordinates of its own shows the left half of the picture on its left and
// the right half on its right.
TEST_F(TextureMethodTest, AutomaticPlanesGenerateCoordinatesFromPosition)
{
    REQUIRE_GL();
    File file;
    SharedPtr<TextureMethod> pMethod = Read(&file, "2\nhalves.bmp\n0\n1\n0\n0\n0\n0\n1\n0\n0\n");
    ASSERT_TRUE(pMethod);
    // The orthographic projection maps the unit square onto the whole viewport, so a pixel a
    // quarter of the way across lies at x = 0.25 and gets s = 0.25.
    glMatrixMode(GL_PROJECTION);
    glOrtho(0, 1, 0, 1, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glEnable(GL_TEXTURE_2D);

    // SetTexGenMode sets the planes, Bind binds the picture, and BeginDisplayList turns generation
    // on; EndDisplayList must turn off both S and T.
    pMethod->SetTexGenMode();
    pMethod->Bind();
    pMethod->BeginDisplayList(nullptr);
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_GEN_S));
    glBegin(GL_QUADS);
    glVertex2f(0, 0);
    glVertex2f(1, 0);
    glVertex2f(1, 1);
    glVertex2f(0, 1);
    glEnd();
    pMethod->EndDisplayList(nullptr);
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_GEN_S));
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_GEN_T));

    // x = 0.25 samples the red half and x = 0.75 the green half of the picture.
    GlContext::Rgb left = GlContext::ReadPixel(GlContext::WIDTH / 4, GlContext::HEIGHT / 2);
    GlContext::Rgb right = GlContext::ReadPixel(3 * GlContext::WIDTH / 4, GlContext::HEIGHT / 2);
    EXPECT_EQ(255, left.r);
    EXPECT_EQ(0, left.g);
    EXPECT_EQ(0, right.r);
    EXPECT_EQ(255, right.g);
}

TEST_F(TextureMethodTest, EnvironmentUsesASphereMapAroundTheMesh)
{
    REQUIRE_GL();
    File file;
    SharedPtr<TextureMethod> pMethod = Read(&file, "3\nhalves.bmp\n0\n");
    ASSERT_TRUE(pMethod);
    pMethod->SetTexGenMode();
    GLint mode = 0;
    glGetTexGeniv(GL_S, GL_TEXTURE_GEN_MODE, &mode);
    EXPECT_EQ(GL_SPHERE_MAP, mode);
    glGetTexGeniv(GL_T, GL_TEXTURE_GEN_MODE, &mode);
    EXPECT_EQ(GL_SPHERE_MAP, mode);
    pMethod->BeginDisplayList(nullptr);
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_GEN_S));
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_GEN_T));
    pMethod->EndDisplayList(nullptr);
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_GEN_S));

    // Regular methods leave the generation state alone.
    File regularFile;
    SharedPtr<TextureMethod> pRegular = Read(&regularFile, "1\nhalves.bmp\n0\n");
    // Generation is switched on by hand first; a regular method's Begin, SetTexGenMode and End
    // must leave it on.
    glEnable(GL_TEXTURE_GEN_S);
    pRegular->BeginDisplayList(nullptr);
    pRegular->SetTexGenMode();
    pRegular->EndDisplayList(nullptr);
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_GEN_S));
}
