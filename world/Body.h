// The vertical half of a character's physics: whether it is falling, how
// fast it moves down (positive is down), and how it bounces on landing.  It
// knows nothing of ground or walls; the character movement decides when a
// fall starts, lands or bounces, and the owner advances the fall each frame
// with RecalcHeight.  Characters and explosion particles are bodies.
//
// Gravity is one value for every body; the engine's load sets it from the
// configuration key "gravity".
#ifndef TREVALDER_BODY_H
#define TREVALDER_BODY_H

namespace Trevalder
{

class Orientation;

class Body
{
public:
    Body();
    virtual ~Body() {}

    // A change of the flag resets the velocity and the fall time; setting the
    // flag it already has changes nothing.
    virtual void SetFalling(bool falling);
    bool IsFalling() const { return m_falling; }

    // One frame of a fall: the fall time grows by dt, the velocity by the
    // fall time times gravity, and o's y drops by dt times the velocity.
    // Nothing while not falling.
    void RecalcHeight(float dt, Orientation* pO);

    // Landing: above 0.1 downward the body rises again at k times its speed
    // (still falling, fall time reset); otherwise it stops falling.
    void BounceWithDamping(float k);
    void Bounce() { BounceWithDamping(m_bounceDampen); }

    void SetVerticalVel(float velocity) { m_verticalVel = velocity; }
    float GetVerticalVel() const { return m_verticalVel; }
    void SetGroundHeight(float height) { m_groundHeight = height; }
    float GetGroundHeight() const { return m_groundHeight; }
    void SetBounceDampen(float k) { m_bounceDampen = k; }

    static void SetGravity(float g) { s_g = g; }
    static float GetGravity() { return s_g; }

    // Gravity for every body; 3.0 until the engine's load sets it.
    static float s_g;

private:
    float m_verticalVel;
    bool m_falling;
    float m_fallTime;
    float m_groundHeight;
    float m_bounceDampen;
};

} // namespace Trevalder

#endif
