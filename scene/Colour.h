// An RGBA colour of four floats, as the engine's colour stack and the
// picking colour map hold them.  Equality is tolerant (5e-05 per component);
// the order is exact and strict, so colours can key a map.
#ifndef TREVALDER_COLOUR_H
#define TREVALDER_COLOUR_H

namespace Trevalder
{

class Colour
{
public:
    Colour() : r(0), g(0), b(0), a(0) {}
    Colour(float rr, float gg, float bb, float aa) : r(rr), g(gg), b(bb), a(aa) {}

    float r;
    float g;
    float b;
    float a;
};

// r, then g, then b, then a: the first component that differs decides.
bool operator<(const Colour& lhs, const Colour& rhs);
// Every component within 5e-05.
bool operator==(const Colour& lhs, const Colour& rhs);
inline bool operator!=(const Colour& lhs, const Colour& rhs) { return !(lhs == rhs); }

} // namespace Trevalder

#endif
