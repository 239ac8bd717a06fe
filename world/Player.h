// The player character, held by the engine and the recipient of messages
// to id 0.
//
// Stand-in until the player is built: loading says so and fails, so the
// data load stops there; messages set its state as for any recipient.
#ifndef TREVALDER_PLAYER_H
#define TREVALDER_PLAYER_H

#include "world/CharacterGameObject.h"
#include "world/PieceMover.h"

#include <string>

namespace Trevalder
{

class Player : public CharacterGameObject, public PieceMover
{
public:
    using CharacterGameObject::Load;
    // Reads the player file; false after reporting when it is bad.
    bool Load(const std::string& name);
    void Update() override {}
    const char* GetTypeName() const override { return "player"; }
};

} // namespace Trevalder

#endif
