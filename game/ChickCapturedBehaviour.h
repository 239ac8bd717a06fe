// A captured chick riding above its capturer (the target): it stands on the
// capturer's position raised by its height, turning 45 degrees a second.
// Without a capturer it only stands.
#ifndef TREVALDER_CHICK_CAPTURED_BEHAVIOUR_H
#define TREVALDER_CHICK_CAPTURED_BEHAVIOUR_H

#include "world/Behaviour.h"

namespace Trevalder
{

class ChickCapturedBehaviour : public Behaviour
{
public:
    // Degrees a second.
    static const float TURN_RATE;

    ChickCapturedBehaviour() : m_height(0) {}

    void Update() override;

    void SetHeight(float height) { m_height = height; }
    float GetHeight() const { return m_height; }

private:
    float m_height;
};

} // namespace Trevalder

#endif
