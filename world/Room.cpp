/*
 * Loads a room from its file, applies its fog and lighting on entry, draws its scene and feeds the
 * scene's triangles to height servers. Load reads four entries in a fixed order and stops at the
 * first failure. The scene's sphere and heights are baked at the identity placement as soon as it
 * loads. Navigation graphs are cached by exact radius, so repeated requests for one radius share a
 * graph.
 */
#include "world/Room.h"

#include "foundation/File.h"
#include "foundation/Matrix.h"
#include "scene/Frustum.h"
#include "world/NavigationGraphBuilder.h"

#include <GL/gl.h>

namespace Trevalder
{

namespace
{
// The room file's indoors value for a room under the open sky.
const int FILE_OUTDOORS = 1;
} // namespace

Room::Room(int id, int levelId)
    : m_indoors(0), m_id(id), m_levelId(levelId), m_pLevel(0), m_hasWater(false), m_waterHeight(0),
      m_fogDensity(0)
{
}

Room::~Room() {}

bool Room::Load(const std::string& name)
{
    File file;
    if (!file.OpenRead(name))
    {
        file.ReportError("Couldn't open file.");
        return false;
    }
    m_name = name;
    std::string lightingName;
    if (!file.ExpectDataLine(&lightingName, "Expected lighting file name."))
    {
        return false;
    }
    if (!m_lighting.Load(lightingName))
    {
        file.ReportError("Failed to load lighting for room.");
        return false;
    }
    std::string sceneName;
    if (!file.ExpectDataLine(&sceneName, "Expected composite scene name."))
    {
        return false;
    }
    m_pScene = SolidComponent::LoadSolid(sceneName);
    if (!m_pScene)
    {
        file.ReportError("Failed to load scene.");
        return false;
    }
    Matrix identity;
    identity.identity();
    // Baked once at the identity, so later AddHeights calls see the scene where its file placed
    // it.
    m_pScene->CreateBoundingSphere(identity);
    m_pScene->StoreHeights(identity);
    int indoors = 0;
    if (!file.ExpectInteger(&indoors, "Expected indoors flag."))
    {
        return false;
    }
    // For example, a file value of 1 stores 0 (outdoors), while 0 or 2 both store 1.
    m_indoors = indoors == FILE_OUTDOORS ? 0 : 1;
    // The fog density is the last entry; whether it reads decides the load's result.
    return file.ExpectFloat(&m_fogDensity, "Expected fog density.");
}

void Room::OnEntry()
{
    m_lighting.Init();
    // Each entry starts without water; only SetHasWater and SetWaterHeight bring it back.
    m_hasWater = false;
    m_waterHeight = 0;
    if (m_fogDensity > 0)
    {
        glFogf(GL_FOG_DENSITY, m_fogDensity);
        glEnable(GL_FOG);
    }
    else
    {
        glDisable(GL_FOG);
    }
}

void Room::DrawLight()
{
    if (m_indoors)
    {
        m_lighting.DrawLight();
    }
}

int Room::Draw()
{
    if (!m_pScene)
    {
        return 0;
    }
    glPushMatrix();
    int drawn = m_pScene->CullDraw(*Frustum::Instance());
    glPopMatrix();
    return drawn;
}

void Room::GetHeightServer(HeightServer* pHeightServer, const BoundingSphere& sphere)
{
    if (m_pScene)
    {
        m_pScene->AddHeights(pHeightServer, sphere);
    }
}

int Room::GetNumberOfPolygons() const
{
    return m_pScene ? m_pScene->GetNumberOfPolygons() : 0;
}

SharedPtr<NavigationGraph> Room::GetVisibilityGraph(float radius)
{
    // Keys are exact floats: 0.5 and 0.50001 build and keep separate graphs.
    std::map<float, SharedPtr<NavigationGraph> >::iterator it = m_graphs.find(radius);
    if (it != m_graphs.end())
    {
        return it->second;
    }
    SharedPtr<NavigationGraph> pGraph = NavigationGraphBuilder::BuildGraph(m_pScene, radius);
    // A null graph is not cached, so a later request for the same radius tries the build again.
    if (pGraph)
    {
        m_graphs[radius] = pGraph;
    }
    return pGraph;
}

} // namespace Trevalder
