// A camera that stays where its owner puts it (SetOrientation) and looks at
// a game object: the level-completed screen's camera.  Without a target, or
// with a target that has no orientation, Draw sets no view.
#ifndef TREVALDER_SIMPLE_TARGET_CAMERA_H
#define TREVALDER_SIMPLE_TARGET_CAMERA_H

#include "engine/Camera.h"

namespace Trevalder
{

class GameObject;

class SimpleTargetCamera : public Camera
{
public:
    SimpleTargetCamera();
    ~SimpleTargetCamera() override;

    // Looks from the position at the target's position.
    void Draw() override;
    // Turns by the negated Y rotation about the Y axis.
    void DrawRotation() override;
    virtual void Recalc() {}

    // Holds the new target and releases the old.
    void SetTarget(GameObject* pTarget);

private:
    SharedPtr<GameObject> m_pTarget;
};

} // namespace Trevalder

#endif
