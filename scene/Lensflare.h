// The lens flare drawn towards the sun.
//
// Stand-in until the flare is built: nothing is loaded or drawn.
#ifndef TREVALDER_LENSFLARE_H
#define TREVALDER_LENSFLARE_H

namespace Trevalder
{

class VertexBase;

class Lensflare
{
public:
    bool Init() { return false; }
    void Draw(const VertexBase&, const VertexBase&, const VertexBase&) {}
};

} // namespace Trevalder

#endif
