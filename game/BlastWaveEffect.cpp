/*
 * Draws a growing square that is spread by the frame step. Load reads the texture, then four
 * floats, then binds the texture and passes everything to Init. Reset arms the wave at a centre,
 * and each Draw grows it until the elapsed time passes the maximum. All state lives in members, so
 * one object replays the same wave for every Reset.
 */
#include "game/BlastWaveEffect.h"

#include "engine/EngineConfig.h"
#include "foundation/File.h"
#include "scene/Polygon.h"
#include "scene/SolidComponent.h"
#include "scene/Texture.h"
#include "scene/TextureServer.h"

#include <GL/gl.h>

namespace Trevalder
{

// Starting done means Draw shows nothing until the first Reset.
BlastWaveEffect::BlastWaveEffect()
    : m_pTexture(0), m_speed(0), m_maxTime(0), m_elapsed(0), m_halfSide(0), m_done(true), m_xTilt(0), m_zTilt(0)
{
}

void BlastWaveEffect::Init(Texture* pTexture, float speed, float maxTime, float xTilt, float zTilt)
{
    m_pTexture = pTexture;
    m_speed = speed;
    m_maxTime = maxTime;
    m_xTilt = xTilt;
    m_zTilt = zTilt;
}

bool BlastWaveEffect::Load(const std::string& fileName)
{
    File file(false, true);
    if (!file.OpenRead(fileName))
    {
        file.ReportError("Couldn't open file.");
        return false;
    }
    Texture* pTexture = TextureServer::Instance()->Get(&file);
    if (!pTexture)
    {
        file.ReportError("Failed to load texture.");
        return false;
    }
    // The file gives max time before speed, unlike Init's argument order; a failed read leaves
    // Init uncalled and the wave unchanged.
    float maxTime = 0, speed = 0, xTilt = 0, zTilt = 0;
    if (!file.ExpectFloats({{&maxTime, "Expected max time."},
                            {&speed, "Expected speed."},
                            {&xTilt, "Expected x tilt."},
                            {&zTilt, "Expected z tilt."}}))
    {
        return false;
    }
    // The binding is made only once every float has been read.
    pTexture->CreateBinding(Texture::NO_GENERATION, true);
    Init(pTexture, speed, maxTime, xTilt, zTilt);
    return true;
}

void BlastWaveEffect::Reset(const VertexBase& centre)
{
    if (!m_done)
    {
        return;
    }
    m_centre = centre;
    m_done = false;
    m_elapsed = 0;
    m_halfSide = 0;
}

void BlastWaveEffect::Draw()
{
    if (m_done)
    {
        return;
    }
    const float dt = FrameStep();
    m_elapsed += dt;
    // The frame that crosses the limit still grows and draws; the next Draw returns at once.
    if (m_elapsed > m_maxTime)
    {
        m_done = true;
    }
    // The growth is linear: at speed 40 for 3 seconds the half side reaches about 120, roughly
    // 0.67 a frame at 60 frames a second.
    m_halfSide += m_speed * dt;
    if (!m_pTexture)
    {
        return;
    }
    const float s = m_halfSide;
    const float x = m_centre.x, y = m_centre.y, z = m_centre.z;
    // The texture's u runs along minus x and v along minus z, each from 0 to 1 across the square
    // at the centre's height.
    Polygon square;
    square.AddVertex(SceneVertex(x + s, y, z + s));
    square.AddTexVertex(TexVertex(0, 0));
    square.AddVertex(SceneVertex(x + s, y, z - s));
    square.AddTexVertex(TexVertex(0, 1));
    square.AddVertex(SceneVertex(x - s, y, z - s));
    square.AddTexVertex(TexVertex(1, 1));
    square.AddVertex(SceneVertex(x - s, y, z + s));
    square.AddTexVertex(TexVertex(1, 0));

    // Pushing these bits lets glPopAttrib restore the caller's lighting and enable state after the
    // unlit draw.
    glPushAttrib(GL_LIGHTING_BIT | GL_ENABLE_BIT);
    glDisable(GL_LIGHTING);
    m_pTexture->Bind();
    square.Draw();
    glPopAttrib();
}

} // namespace Trevalder
