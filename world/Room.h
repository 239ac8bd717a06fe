// One playing space of a level: a scene graph loaded from a composite scene
// file, a light, an indoors flag, a fog density, the water level set by a
// water object, and the navigation graphs of characters of each size.
//
// The room file (versioned text) holds the lighting file name, the scene
// file name, the indoors value and the fog density.  The indoors value is
// stored inverted: 1 in the file means outdoors (stored 0: the sky lights
// the room and the running state draws the sky), any other value indoors
// (stored 1: the room's own light).  The scene's spheres and heights are
// computed once, on load.
//
// A room whose scene did not load (the level builder keeps such a room)
// draws nothing, adds no heights, counts no polygons and gives graphs
// without nodes.
//
// The room has its graphs built by the builder the path finding installs
// (world/NavigationGraphBuilder.h); without one it makes no graph.
#ifndef TREVALDER_ROOM_H
#define TREVALDER_ROOM_H

#include "foundation/SharedPtr.h"
#include "scene/SolidComponent.h"
#include "world/Lighting.h"
#include "world/NavigationGraph.h"

#include <map>
#include <string>

namespace Trevalder
{

class BoundingSphere;
class HeightServer;
class Level;

class Room : public Shareable
{
public:
    Room(int id, int levelId);
    ~Room() override;

    // Reads the room file; false after one report (the lighting's or the
    // scene's own lines come first), keeping what was read before.
    bool Load(const std::string& name);

    // Applies the light, clears the water, and turns fog on at the room's
    // density when it is above 0, off otherwise.
    virtual void OnEntry();

    // The room's light, indoors only; outdoors the sky's light stays.
    void DrawLight();
    // Draws the scene culled by the frustum; the number of polygons drawn.
    int Draw();
    // Adds to the height server the triangles of the scene's parts whose
    // spheres meet the sphere.
    void GetHeightServer(HeightServer* pHeightServer, const BoundingSphere& sphere);
    int GetNumberOfPolygons() const;
    // The graph for characters of the radius, built on the first request
    // for that exact radius and kept for the life of the room; null, and
    // nothing kept, while no builder is installed.
    SharedPtr<NavigationGraph> GetVisibilityGraph(float radius);

    int GetId() const { return m_id; }
    int GetLevelId() const { return m_levelId; }
    Level* GetLevel() { return m_pLevel; }
    void SetLevel(Level* pLevel) { m_pLevel = pLevel; }
    const std::string& GetName() const { return m_name; }
    void SetName(const std::string& name) { m_name = name; }
    int IsIndoors() const { return m_indoors; }
    bool HasWater() const { return m_hasWater; }
    void SetHasWater(bool hasWater) { m_hasWater = hasWater; }
    float GetWaterHeight() const { return m_waterHeight; }
    void SetWaterHeight(float height) { m_waterHeight = height; }
    float GetFogDensity() const { return m_fogDensity; }
    SharedPtr<SolidComponent> GetScene() const { return m_pScene; }
    void SetScene(SharedPtr<SolidComponent> pScene) { m_pScene = pScene; }
    Lighting& GetLighting() { return m_lighting; }

private:
    SharedPtr<SolidComponent> m_pScene;
    int m_indoors;
    int m_id;
    int m_levelId;
    Level* m_pLevel;
    Lighting m_lighting;
    bool m_hasWater;
    float m_waterHeight;
    float m_fogDensity;
    std::map<float, SharedPtr<NavigationGraph> > m_graphs;
    std::string m_name;
};

} // namespace Trevalder

#endif
