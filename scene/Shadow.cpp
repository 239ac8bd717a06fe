#include "scene/Shadow.h"

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "foundation/ProcessState.h"
#include "scene/Texture.h"
#include "scene/TextureServer.h"
#include "world/HeightPoly.h"
#include "world/HeightServer.h"

#include <polyclipping/clipper.hpp>

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

namespace Trevalder
{

const float Shadow::OFFSET = 0.02f;
float Shadow::s_maxHeight = 3.0f;
Texture* BasicShadow::s_pTexture = 0;
bool BasicShadow::s_batchOpen = false;
bool BasicShadow::s_drawing = false;
const bool s_startValuesRegistered =
    RegisterStartValue(&Shadow::s_maxHeight) && RegisterStartValue(&BasicShadow::s_pTexture);

namespace
{

// The clipper works on integers: positions are scaled so that one unit holds
// 2^16 steps, and anything farther out than MAX_COORD is not clipped at all,
// which keeps every scaled value well inside the clipper's range.
const double CLIP_SCALE = 65536.0;
const float MAX_COORD = 1.0e6f;

bool Clippable(float v)
{
    return std::isfinite(v) && std::fabs(v) <= MAX_COORD;
}

ClipperLib::IntPoint ToClip(float x, float z)
{
    return ClipperLib::IntPoint(static_cast<ClipperLib::cInt>(std::llround(x * CLIP_SCALE)),
                                static_cast<ClipperLib::cInt>(std::llround(z * CLIP_SCALE)));
}

} // namespace

bool Shadow::Init()
{
    float h = Engine::Instance()->GetConfigFloat("shadow_max_height");
    // Not above 0 (NaN included): a fade over no height would divide by 0.
    s_maxHeight = h > 0 ? h : 1.0f;
    return true;
}

Shadow::Shadow()
{
    Reset();
}

void Shadow::Reset()
{
    m_x = 1000;
    m_y = 0;
    m_z = 0;
    m_size = -1;
}

void Shadow::Draw(float x, float y, float z, float size, const HeightServer& heightServer)
{
    if (x != m_x || y != m_y || z != m_z || size != m_size)
    {
        m_x = x;
        m_y = y;
        m_z = z;
        m_size = size;
        RecalculateList(x, y, z, size, heightServer);
    }
    DrawList();
}

bool BasicShadow::Init()
{
    Engine* pEngine = Engine::Instance();
    s_pTexture = TextureServer::Instance()->Get(pEngine->GetConfigValue("shadow"),
                                                pEngine->GetConfigValue("shadow_alpha"));
    if (!s_pTexture)
    {
        return false;
    }
    s_pTexture->CreateBinding(Texture::NO_GENERATION, true);
    return Shadow::Init();
}

BasicShadow::BasicShadow() : m_fade(1.0f) {}

void BasicShadow::BindTexture()
{
    if (s_pTexture)
    {
        s_pTexture->Bind();
    }
}

void BasicShadow::RecalculateVerts(float x, float z, float h)
{
    m_corners.clear();
    m_corners.push_back(std::make_pair(x + h, z + h));
    m_corners.push_back(std::make_pair(x + h, z - h));
    m_corners.push_back(std::make_pair(x - h, z - h));
    m_corners.push_back(std::make_pair(x - h, z + h));
}

void BasicShadow::MapST(float cx, float cz, float x, float z, float h, float* pS, float* pT)
{
    *pS = (x - cx + h) / (2 * h);
    *pT = (z - cz + h) / (2 * h);
}

void BasicShadow::RecalculateList(float x, float y, float z, float size, const HeightServer& heightServer)
{
    m_polygons.clear();
    const HeightPoly* pGround = heightServer.GetHeightPoly(x, y, z);
    if (!pGround)
    {
        return;
    }
    float groundY = pGround->GetY(x, z);
    if (y - s_maxHeight > groundY)
    {
        return;
    }
    m_fade = 1.0f - (y - groundY) / s_maxHeight;
    float h = size * m_fade;
    // A square of no size (or a negative or undefined one) covers nothing,
    // and its texture mapping would divide by zero.
    if (!(h > 0) || !std::isfinite(h))
    {
        return;
    }
    RecalculateVerts(x, z, h);

    std::vector<const HeightPoly*> ground;
    heightServer.GetHeightPolysOverlapping(x - h, x + h, y + 0.8f, y - 2.0f, z - h, z + h, &ground);
    for (const HeightPoly* pPoly : ground)
    {
        ClipShadowToHeightPoly(*pPoly, x, y, z, h);
    }
}

void BasicShadow::ClipShadowToHeightPoly(const HeightPoly& triangle, float x, float, float z, float h)
{
    if (m_corners.size() < 3)
    {
        return;
    }
    ClipperLib::Path subject;
    for (const auto& corner : m_corners)
    {
        if (!Clippable(corner.first) || !Clippable(corner.second))
        {
            return;
        }
        subject.push_back(ToClip(corner.first, corner.second));
    }
    ClipperLib::Path clip;
    for (unsigned i = 0; i < 3; ++i)
    {
        const VertexBase& v = triangle.GetVertex(i);
        if (!Clippable(v.x) || !Clippable(v.z))
        {
            return;
        }
        clip.push_back(ToClip(v.x, v.z));
    }

    ClipperLib::Paths result;
    try
    {
        ClipperLib::Clipper clipper;
        clipper.AddPath(subject, ClipperLib::ptSubject, true);
        clipper.AddPath(clip, ClipperLib::ptClip, true);
        clipper.Execute(ClipperLib::ctIntersection, result, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    }
    catch (const ClipperLib::clipperException&)
    {
        return;
    }
    // Two convex outlines meet in one convex piece at most; a piece of
    // fewer than three corners has no area to draw.
    if (result.size() != 1 || result[0].size() < 3)
    {
        return;
    }
    ClipperLib::Path& piece = result[0];
    // Wind the piece counter-clockwise seen from above, as the square is, so
    // that it faces up: culling keeps it and its normal points up.
    if (ClipperLib::Area(piece) > 0)
    {
        std::reverse(piece.begin(), piece.end());
    }

    Polygon polygon;
    for (const ClipperLib::IntPoint& p : piece)
    {
        float vx = static_cast<float>(p.X / CLIP_SCALE);
        float vz = static_cast<float>(p.Y / CLIP_SCALE);
        polygon.AddVertex(SceneVertex(vx, triangle.GetY(vx, vz) + OFFSET, vz));
        float s = 0;
        float t = 0;
        MapST(x, z, vx, vz, h, &s, &t);
        polygon.AddTexVertex(TexVertex(s, t));
    }
    polygon.SetPerpendicularNormals();
    m_polygons.push_back(polygon);
}

void BasicShadow::BeginBatch()
{
    s_batchOpen = true;
}

void BasicShadow::EndBatch()
{
    EndDrawing();
    s_batchOpen = false;
}

void BasicShadow::BeginDrawing(BasicShadow* pShadow)
{
    float lift = 0;
    SharedPtr<Camera> pCamera = Engine::Instance()->GetCamera();
    if (pCamera)
    {
        // Lift the shadow a little more the higher the eye, so that far from
        // the ground it still wins the depth test against its triangle.
        lift = pCamera->GetOrientation()->y * OFFSET * 0.1f;
    }
    pShadow->BindTexture();

    glPushAttrib(GL_ENABLE_BIT);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);

    glPushMatrix();
    glTranslatef(0, lift, 0);
    s_drawing = true;
}

void BasicShadow::EndDrawing()
{
    if (!s_drawing)
    {
        return;
    }
    glPopMatrix();
    glDepthMask(GL_TRUE);
    glPopAttrib();
    s_drawing = false;
}

void BasicShadow::DrawList()
{
    if (m_polygons.empty())
    {
        return;
    }
    const bool shared = s_batchOpen && JoinsBatch();
    if (!shared)
    {
        EndDrawing();
    }
    if (!s_drawing)
    {
        BeginDrawing(this);
    }
    Engine* pEngine = Engine::Instance();
    pEngine->PushColour(1, 1, 1, m_fade);
    for (Polygon& polygon : m_polygons)
    {
        polygon.Draw();
    }
    pEngine->PopColour();
    if (!shared)
    {
        EndDrawing();
    }
}

} // namespace Trevalder
