// The falling part of a character's physics.
//
// Stand-in until falling bodies are built: only the class-wide gravity,
// which the engine sets when it loads the data.
#ifndef TREVALDER_BODY_H
#define TREVALDER_BODY_H

namespace Trevalder
{

class Body
{
public:
    // The gravity every falling body uses.
    static float s_g;
};

} // namespace Trevalder

#endif
