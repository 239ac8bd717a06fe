// An invisible sphere in a level that other objects aim at (a shed's home
// target, for instance).  It is never drawn and its update does nothing; its
// record in a data file is a bounding-sphere record.
#ifndef TREVALDER_TARGET_H
#define TREVALDER_TARGET_H

#include "scene/BoundingSphere.h"
#include "world/GameObject.h"

namespace Trevalder
{

class Target : public GameObject
{
public:
    // Reads the sphere record, which reports its own errors.
    bool Load(File* pFile) override;
    void Draw() override {}
    const BoundingSphere* GetBoundingSphere() const override { return &m_sphere; }
    void CreateBoundingSphere(const Matrix&) override {}
    const char* GetTypeName() const override { return "target"; }

    void SetSphere(const BoundingSphere& sphere) { m_sphere = sphere; }

private:
    BoundingSphere m_sphere;
};

} // namespace Trevalder

#endif
