// Benchmarks on the built data set: the drawing strategies and the archive
// made ready for a run of a benchmark, and the room of a generated level as
// the level builder makes it (the meadow, with the boundary walls round the
// play area of 20).
#ifndef TREVALDER_BENCH_GENERATED_ROOM_H
#define TREVALDER_BENCH_GENERATED_ROOM_H

#include "bench/BenchmarkRun.h"
#include "bench/QuietStdout.h"
#include "foundation/File.h"
#include "foundation/FileImplGlue.h"
#include "foundation/GlueFileMem.h"
#include "scene/DrawingStrategies.h"
#include "scene/LeafData.h"
#include "scene/Polygon.h"
#include "scene/SolidComposite.h"
#include "support/GlContext.h"
#include "support/TestValues.h"
#include "world/Room.h"

#include <iostream>

namespace Trevalder
{

// The game's drawing strategies (each mesh gets its display list as it
// loads), unless the run has installed its own, and the archive of the
// build (its listing of the items held back unless the opening fails), with
// the run's own folder (BenchmarkRun.h) left as the data root for plain
// files; false without a display (scenery binds its textures as it loads)
// or without "data.glue".
inline bool OpenBuiltData()
{
    if (!LeafData::s_pLeafRenderer || !Polygon::s_polyLoader || !Polygon::s_polyDrawer)
    {
        PrepareDrawing(LeafRendering::IMMEDIATE);
    }
    if (!GlContext::Ensure())
    {
        return false;
    }
    if (!FileImplGlue::IsReady())
    {
        File::SetRoot(VORN_BUILD_DIR, "/");
        QuietStdout listing;
        if (!FileImplGlue::OpenGlueFile("data.glue", new GlueFileMem))
        {
            std::cerr << listing.Text();
        }
        File::SetRoot(BenchmarkRun::Folder(), "/");
    }
    return FileImplGlue::IsReady();
}

// The generated room with its scene prepared; null when a part of the scene
// cannot be loaded.
inline SharedPtr<Room> GeneratedRoom(int id, int levelId)
{
    SharedPtr<SolidComposite> pScene(new SolidComposite);
    SharedPtr<SolidComponent> pMeadow = SolidComponent::LoadSolid("meadow.comp");
    if (!pMeadow)
    {
        return SharedPtr<Room>();
    }
    pScene->AddComponent(pMeadow);
    const Orientation walls[] = {MakeOrientation(0, 0, -22.5f, 0, 0, 0), MakeOrientation(0, 0, 22.5f, 0, 0, 0),
                                 MakeOrientation(-22.5f, 0, 0, 0, 90, 0), MakeOrientation(22.5f, 0, 0, 0, 90, 0)};
    for (const Orientation& at : walls)
    {
        SharedPtr<SolidComponent> pWall = SolidComponent::LoadSolid("boundary.comp");
        if (!pWall)
        {
            return SharedPtr<Room>();
        }
        pWall->SetOrientation(at);
        pScene->AddComponent(pWall);
    }
    pScene->CreateBoundingSphere(IdentityMatrix());
    pScene->StoreHeights(IdentityMatrix());
    SharedPtr<Room> pRoom(new Room(id, levelId));
    pRoom->SetScene(pScene);
    return pRoom;
}

} // namespace Trevalder

#endif
