// Shadows cast by game objects on the ground below them.
//
// Shadow caches the position and size it was last drawn at and rebuilds its
// geometry only when one of them changes (or after Reset); otherwise a frame
// costs only the drawing of the stored polygons.
//
// BasicShadow is the soft blob under every visible object: a textured square
// around the caster, cut to the walkable triangles beneath it (one polygon
// per triangle, each lying OFFSET above its own triangle, the texture
// continuous across the pieces), fading and shrinking as the caster rises
// and gone once it is s_maxHeight above the ground.  The square's half side
// is size * fade; a caster with no ground below it, or with nothing left of
// its square, draws nothing.
//
// Blob shadows drawn between BeginBatch and EndBatch share one set-up of
// texture, blending, depth mask and lift, so that the driver gets them as one
// draw rather than one each: the same pixels as drawn one by one, each still
// in its own fade.  A shadow with another texture, drawn inside a batch, gets
// a set-up of its own.
//
// Init runs in the data load; the textures belong to the texture cache.
#ifndef TREVALDER_SHADOW_H
#define TREVALDER_SHADOW_H

#include "foundation/SharedPtr.h"
#include "scene/Polygon.h"

#include <utility>
#include <vector>

namespace Trevalder
{

class HeightPoly;
class HeightServer;
class Texture;
class VisibleGameObject;

class Shadow : public Shareable
{
public:
    // Height of a shadow above the ground it lies on.
    static const float OFFSET;
    // Height above the ground at which a blob shadow has faded out.
    static float s_maxHeight;

    // Reads "shadow_max_height"; a value that is not above 0 counts as 1.
    // Always true.
    static bool Init();

    Shadow();
    ~Shadow() override {}

    // Forgets the cached position, so the next Draw rebuilds.
    void Reset();

    virtual void SetCaster(VisibleGameObject*) {}
    // Rebuilds (RecalculateList) unless x, y, z and size all equal the cached
    // values exactly, then draws (DrawList).
    virtual void Draw(float x, float y, float z, float size, const HeightServer& heightServer);
    virtual void BindTexture() = 0;
    virtual void DrawList() = 0;
    virtual void RecalculateList(float x, float y, float z, float size, const HeightServer& heightServer) = 0;

protected:
    float m_x;
    float m_y;
    float m_z;
    float m_size;
};

class BasicShadow : public Shadow
{
public:
    // The blob texture: image "shadow" with alpha "shadow_alpha".
    static Texture* s_pTexture;

    // Gets and binds the blob texture (repeat wrapping, no coordinate
    // generation), then Shadow::Init.  False when the texture cannot be had.
    static bool Init();

    BasicShadow();

    void BindTexture() override;
    void DrawList() override;
    void RecalculateList(float x, float y, float z, float size, const HeightServer& heightServer) override;

    // The corners become the square of half side h around (x, z):
    // (x + h, z + h), (x + h, z - h), (x - h, z - h), (x - h, z + h).
    virtual void RecalculateVerts(float x, float z, float h);
    // Texture coordinates of (x, z) for the square of half side h around
    // (cx, cz), which the texture spans exactly.
    virtual void MapST(float cx, float cz, float x, float z, float h, float* pS, float* pT);

    int GetNumShadowVerts() const { return static_cast<int>(m_corners.size()); }
    float GetShadowX(int i) const { return m_corners[i].first; }
    float GetShadowZ(int i) const { return m_corners[i].second; }

    const std::vector<Polygon>& GetPolygons() const { return m_polygons; }
    float GetFade() const { return m_fade; }

    static void BeginBatch();
    static void EndBatch();

protected:
    // True for the shadows drawn with the blob texture, which share a batch.
    virtual bool JoinsBatch() const { return true; }

    // Appends the part of the corners' outline that lies over the triangle,
    // as a polygon OFFSET above the triangle; nothing when they do not
    // overlap in an area.
    void ClipShadowToHeightPoly(const HeightPoly& triangle, float x, float y, float z, float h);

    std::vector<Polygon> m_polygons;
    float m_fade;
    std::vector<std::pair<float, float> > m_corners;

private:
    // Binds pShadow's texture, turns blending on, depth writes off and lifts
    // the model-view matrix; EndDrawing undoes all of it.
    static void BeginDrawing(BasicShadow* pShadow);
    static void EndDrawing();

    static bool s_batchOpen;
    static bool s_drawing;
};

} // namespace Trevalder

#endif
