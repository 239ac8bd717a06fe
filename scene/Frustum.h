// The view frustum: six planes (a, b, c, d), a*x + b*y + c*z + d >= 0 on the
// inner side, shared by the whole program.  The frame's draw calls Create()
// once the camera's view is on the model-view stack, so the planes are in
// world coordinates and test the world-space spheres of nodes and objects.
#ifndef TREVALDER_FRUSTUM_H
#define TREVALDER_FRUSTUM_H

namespace Trevalder
{

class BoundingSphere;

class Frustum
{
public:
    static Frustum* Instance();

    // Extracts the planes from the current projection and model-view matrices.
    void Create();

    // Whether the sphere is at least partly inside; a sphere of radius
    // exactly 0 is always inside.
    bool Contains(const BoundingSphere& sphere) const;
};

// The planes in the order right, left, bottom, top, far, near, each scaled
// so that (a, b, c) has unit length.
void ExtractFrustum();
// False as soon as the sphere lies wholly behind one plane (touching counts
// as behind).
bool SphereInFrustum(float x, float y, float z, float radius);
// Plane i (0 to 5) as four floats, for tests and debugging views.
const float* GetFrustumPlane(int i);

} // namespace Trevalder

#endif
