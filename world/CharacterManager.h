// The character list: every character the game can put in a level, each
// handed out as a fresh clone.
//
// Stand-in until characters are built: loading says so and fails.
#ifndef TREVALDER_CHARACTER_MANAGER_H
#define TREVALDER_CHARACTER_MANAGER_H

#include "foundation/ReportError.h"

#include <string>

namespace Trevalder
{

class CharacterManager
{
public:
    static CharacterManager* Instance()
    {
        static CharacterManager s_manager;
        return &s_manager;
    }
    bool LoadCharacters(const std::string&)
    {
        ReportError("Characters are not built yet.");
        return false;
    }
    void Clear() {}
};

} // namespace Trevalder

#endif
