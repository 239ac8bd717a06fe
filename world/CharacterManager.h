// The character library: every character the game can put in a level, read
// once from the character list, each handed out as a fresh clone.
//
// The list holds the MD2 meshes (shared by every character that names them
// and by every clone) and the characters by ID, in file order; the level
// generator walks that order.  A clone shares its mesh by reference, so it
// stays whole after the library is cleared or reloaded.
//
// Character list (versioned text file, from the archive when it is open):
//   number of meshes, then one MD2 file name a line
//   number of characters, then for each: ID, type ("md2", "md2blinkeyes"
//   or "md2chicken"), mesh name, number of skins and the texture blocks
#ifndef TREVALDER_CHARACTER_MANAGER_H
#define TREVALDER_CHARACTER_MANAGER_H

#include "foundation/SharedPtr.h"
#include "scene/Md2Model.h"
#include "world/Character.h"

#include <map>
#include <string>
#include <vector>

namespace Trevalder
{

class File;

class CharacterManager
{
public:
    typedef std::vector<std::string>::const_iterator IdIterator;

    static CharacterManager* Instance();

    // Empties the library, then reads the list; false after reporting at the
    // first error (what was read before it stays).
    bool LoadCharacters(const std::string& fileName);
    // The mesh count and the mesh file names.
    bool LoadMd2Meshes(File* pFile);

    // A new, empty character of the type, or null for an unknown type.
    SharedPtr<Character> Create(const std::string& type) const;
    SharedPtr<Md2Model> GetMd2Mesh(const std::string& name) const;
    // A new clone of the character with the ID, or null.
    SharedPtr<Character> GetCharacter(const std::string& id) const;

    IdIterator Begin() const { return m_ids.begin(); }
    IdIterator End() const { return m_ids.end(); }
    int NumCharacters() const { return static_cast<int>(m_ids.size()); }

    void Clear();

private:
    bool LoadCharacter(File* pFile);

    std::map<std::string, SharedPtr<Md2Model>> m_meshes;
    std::map<std::string, SharedPtr<Character>> m_characters;
    std::vector<std::string> m_ids;
};

} // namespace Trevalder

#endif
