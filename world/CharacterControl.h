// Moving characters against walls, floors and the play-area boundary.
//
// Stand-in until character movement is built: nothing moves.
#ifndef TREVALDER_CHARACTER_CONTROL_H
#define TREVALDER_CHARACTER_CONTROL_H

namespace Trevalder
{

class CharacterGameObject;

class CharacterControl
{
public:
    // Reads the movement settings.
    static bool Init() { return false; }
    static void UpdateCharacter(CharacterGameObject*, float) {}
    // The step height the player uses.
    static float s_stepHeight;
};

} // namespace Trevalder

#endif
