// A fixture base for tests of the built data set: the data root is the build
// folder (where "data.glue" and the default key map lie), the scene-drawing
// strategies are installed for the test, and the archive is open.  Textures
// read from it are dropped afterwards.
#ifndef TREVALDER_TEST_BUILT_DATA_H
#define TREVALDER_TEST_BUILT_DATA_H

#include "foundation/FileImplGlue.h"
#include "foundation/GlueFileMem.h"
#include "foundation/Matrix.h"
#include "scene/SolidComponent.h"
#include "scene/TextureServer.h"
#include "support/LeafFiles.h"

#include <gtest/gtest.h>

#include <string>

namespace Trevalder
{

class BuiltDataTest : public ::testing::Test
{
protected:
    BuiltDataTest() : m_files(std::string(VORN_BUILD_DIR) + "/") {}

    void SetUp() override { ASSERT_TRUE(FileImplGlue::OpenGlueFile("data.glue", new GlueFileMem)); }
    void TearDown() override
    {
        TextureServer::Instance()->Clear();
        FileImplGlue::CloseGlueFile();
    }

    // The scene, prepared once as a room prepares its own: bounding spheres
    // and collision heights from the identity matrix.  Null when it cannot
    // be loaded.
    static SharedPtr<SolidComponent> LoadPrepared(const std::string& name) { return LoadPreparedSolid(name); }

    SceneFiles m_files;
};

} // namespace Trevalder

#endif
