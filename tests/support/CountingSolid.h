// Test doubles for what game objects draw: a solid that counts its draws and
// has a unit sphere at its placement but no triangles, and a shadow that
// counts its draws.
#ifndef TREVALDER_TEST_COUNTING_SOLID_H
#define TREVALDER_TEST_COUNTING_SOLID_H

#include "foundation/Matrix.h"
#include "scene/Shadow.h"
#include "scene/SolidComponent.h"

namespace Trevalder
{

class CountingSolid : public SolidComponent
{
public:
    SharedPtr<SolidComponent> Clone() const override { return new CountingSolid(*this); }
    void Draw() override { ++draws; }
    int CullDraw(const Frustum&) override
    {
        ++draws;
        return 0;
    }
    bool Load(const std::string&) override { return true; }
    int GetNumberOfPolygons() const override { return 0; }
    void CreateBoundingSphere(const Matrix& m) override { m_boundingSphere = BoundingSphere(VertexBase() * m, 1); }

    int draws = 0;
};

class CountingShadow : public Shadow
{
public:
    void Draw(float, float, float, float, const HeightServer&) override { ++draws; }
    void BindTexture() override {}
    void DrawList() override {}
    void RecalculateList(float, float, float, float, const HeightServer&) override {}

    int draws = 0;
};

// A game object of class Base whose shadow is a counting one.
template <class Base>
class WithCountingShadow : public Base
{
public:
    WithCountingShadow() : shadow(new CountingShadow) { this->m_pShadow = shadow; }

    CountingShadow* shadow;
};

} // namespace Trevalder

#endif
