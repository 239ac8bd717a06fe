// A blast wave: a flat textured square that spreads over the ground from a
// point, its half side growing at its speed, until its time has passed.
// A bomb's explosion draws one.
//
// Reset starts the wave only when the last one has run its course: a wave
// that is still spreading keeps its centre and its time.  The frame in which
// the time passes is still drawn; after it the wave waits, done, for the next
// Reset.  Without a texture it draws nothing.
//
// Blast-wave file (text data file without a version line):
//   texture block      image file name (no alpha flag without a version)
//   max time           seconds the wave spreads
//   speed              units a second the half side grows
//   x tilt, z tilt     read and kept; the drawing does not use them
#ifndef TREVALDER_BLAST_WAVE_EFFECT_H
#define TREVALDER_BLAST_WAVE_EFFECT_H

#include "game/Effect.h"

namespace Trevalder
{

class Texture;

class BlastWaveEffect : public Effect
{
public:
    BlastWaveEffect();

    // Reads a blast-wave file; false after one report.
    bool Load(const std::string& fileName) override;
    // Spreads the wave by the frame step and draws it, unlit.
    void Draw() override;
    // Starts the wave at the point, unless one is running.
    void Reset(const VertexBase& centre) override;
    // The texture is the cache's; the wave never frees it.
    void Init(Texture* pTexture, float speed, float maxTime, float xTilt, float zTilt);

    bool IsDone() const { return m_done; }
    float GetHalfSide() const { return m_halfSide; }
    float GetElapsed() const { return m_elapsed; }
    float GetSpeed() const { return m_speed; }
    float GetMaxTime() const { return m_maxTime; }
    float GetXTilt() const { return m_xTilt; }
    float GetZTilt() const { return m_zTilt; }
    const VertexBase& GetCentre() const { return m_centre; }
    Texture* GetTexture() const { return m_pTexture; }

private:
    Texture* m_pTexture;
    float m_speed;
    float m_maxTime;
    float m_elapsed;
    float m_halfSide;
    bool m_done;
    VertexBase m_centre;
    float m_xTilt;
    float m_zTilt;
};

} // namespace Trevalder

#endif
