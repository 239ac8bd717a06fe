/*
 * Caches leaf meshes by file name: Get returns the cached mesh or reads the file, enters the mesh
 * and has the installed renderer prepare it. The cache owns every mesh and deletes them all on
 * Clear, on process reset and on destruction, so pointers it handed out go stale then.
 */
#include "scene/LeafServer.h"

#include "foundation/File.h"
#include "foundation/ProcessState.h"
#include "scene/LeafData.h"

namespace Trevalder
{

LeafServer* LeafServer::Instance()
{
    static LeafServer s_server;
    return &s_server;
}

namespace
{
// Holding no mesh, as the program starts (foundation/ProcessState.h).
void Empty()
{
    LeafServer::Instance()->Clear();
}
const bool s_resetRegistered = ProcessState::Register(&Empty);
} // namespace

LeafServer::~LeafServer()
{
    Clear();
}

LeafData* LeafServer::Get(const std::string& fileName)
{
    std::map<std::string, LeafData*>::iterator it = m_meshes.find(fileName);
    if (it != m_meshes.end())
    {
        return it->second;
    }
    File file(true, true);
    if (!file.OpenRead(fileName))
    {
        file.ReportError("Couldn't open file.");
        return 0;
    }
    LeafData* pMesh = new LeafData(fileName);
    // A mesh that fails to read is deleted and not entered, so a later Get tries the file again.
    if (!pMesh->Load(&file))
    {
        delete pMesh;
        return 0;
    }
    m_meshes[fileName] = pMesh;
    // The renderer prepares the mesh only after it is in the cache.
    pMesh->MakeDisplayList();
    return pMesh;
}

void LeafServer::Clear()
{
    for (std::map<std::string, LeafData*>::iterator it = m_meshes.begin(); it != m_meshes.end(); ++it)
    {
        delete it->second;
    }
    m_meshes.clear();
}

} // namespace Trevalder
