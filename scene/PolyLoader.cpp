/*
 * Reads one polygon record into a Polygon, choosing the old or new layout from the file's version.
 * Both layouts share the vertex-count check and the per-vertex reader, which appends each vertex
 * only after its optional texture pair has been read.
 */
#include "scene/PolyLoader.h"

#include "foundation/File.h"
#include "scene/Polygon.h"
#include "scene/TextureServer.h"

namespace Trevalder
{

bool PolyLoader::Load(File* pFile, Polygon* pPolygon, bool hasTexCoords)
{
    if (pFile->GetVersion() <= 6)
    {
        return LoadVersion6(pFile, pPolygon);
    }
    int count = 0;
    if (!LoadVertexCount(pFile, &count))
    {
        return false;
    }
    // With LoadVertexCount rejecting 2 and below, only a count of 3 passes, so the loop reads a
    // fixed three vertices.
    if (count >= 4)
    {
        pFile->ReportError("Bad number of vertices, only 3 is ok");
        return false;
    }
    for (int i = 0; i < 3; ++i)
    {
        if (!LoadVertex(pFile, pPolygon, hasTexCoords))
        {
            return false;
        }
    }
    return true;
}

bool PolyLoader::LoadVersion6(File* pFile, Polygon* pPolygon)
{
    int flag = 0;
    if (!pFile->ExpectInteger(&flag, "Expected texture/colour flag."))
    {
        return false;
    }
    if (flag != 0)
    {
        LoadTexture(pFile, pPolygon);
    }
    int unused = 0;
    // Files of version 3 and earlier lack the ignore-height flag; both flags are read and dropped.
    if (pFile->GetVersion() > 3 && !pFile->ExpectInteger(&unused, "Expected ignore height flag."))
    {
        return false;
    }
    if (!pFile->ExpectInteger(&unused, "Expected normal flag."))
    {
        return false;
    }
    int count = 0;
    if (!LoadVertexCount(pFile, &count))
    {
        return false;
    }
    // Old records take any count of at least 3, each vertex with its texture pair.
    for (int i = 0; i < count; ++i)
    {
        if (!LoadVertex(pFile, pPolygon, true))
        {
            return false;
        }
    }
    return true;
}

bool PolyLoader::LoadVertexCount(File* pFile, int* pCount)
{
    if (!pFile->ExpectInteger(pCount, "Expected number of vertices."))
    {
        return false;
    }
    if (*pCount <= 2)
    {
        pFile->ReportError("Bad number of vertices.");
        return false;
    }
    return true;
}

bool PolyLoader::LoadVertex(File* pFile, Polygon* pPolygon, bool hasTexCoords)
{
    SceneVertex vertex;
    if (!vertex.Load(pFile))
    {
        return false;
    }
    // The texture pair follows the position in the file and is appended before the vertex itself.
    if (hasTexCoords && !LoadTexVert(pFile, pPolygon))
    {
        return false;
    }
    pPolygon->AddVertex(vertex);
    return true;
}

bool PolyLoader::LoadTexVert(File* pFile, Polygon* pPolygon)
{
    float s = 0, t = 0;
    if (!pFile->ExpectFloat(&s, "Expected texture s-coord"))
    {
        return false;
    }
    if (!pFile->ExpectFloat(&t, "Expected texture t-coord"))
    {
        return false;
    }
    pPolygon->AddTexVertex(TexVertex(s, t));
    return true;
}

bool PolyLoader::LoadTexture(File* pFile, Polygon*)
{
    // The texture only warms the cache; the integer after it is not used.
    TextureServer::Instance()->Get(pFile);
    int unused = 0;
    // The read result is not checked; LoadTexture returns true either way.
    pFile->GetInteger(&unused);
    return true;
}

} // namespace Trevalder
