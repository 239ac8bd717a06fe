// The glare of a camera lens: three faint spots (one billboard, "lensfl.bill",
// drawn three times) on the line from just in front of the eye towards the
// light, over everything else on the screen.  The engine owns one; nothing in
// the game loads or draws it.
#ifndef TREVALDER_LENSFLARE_H
#define TREVALDER_LENSFLARE_H

#include "foundation/SharedPtr.h"

namespace Trevalder
{

class BillBoard;
class VertexBase;

class Lensflare
{
public:
    static const int MAX_FLARES = 20;

    Lensflare();
    ~Lensflare();

    // Loads the flare billboard; false (reported by the scene loader) when
    // it cannot be had.
    bool Init();

    // Draws the spots for a light, the eye and the point the camera looks at,
    // in world coordinates, in white at alpha 0.2 without depth test,
    // lighting or fog.  Nothing before a successful Init.
    void Draw(const VertexBase& light, const VertexBase& eye, const VertexBase& target);

private:
    Lensflare(const Lensflare&);
    Lensflare& operator=(const Lensflare&);

    // Only the first is used.
    SharedPtr<BillBoard> m_flares[MAX_FLARES];
};

} // namespace Trevalder

#endif
