/*
 * Builds the character library from a character list file: the MD2 meshes come first and are kept
 * by file name, then each character record is made by type, loaded and stored by ID, with the IDs
 * also kept in file order. Character records look up their meshes through Instance(), so the mesh
 * section must be read before any character. Lookups hand out clones, never the stored characters
 * themselves.
 */
#include "world/CharacterManager.h"

#include "foundation/File.h"
#include "foundation/ProcessState.h"
#include "world/CharacterMd2Chicken.h"
#include "world/CharacterMd2Regular.h"

namespace Trevalder
{

CharacterManager* CharacterManager::Instance()
{
    // A function-local static, built on the first call and shared by every caller after that.
    static CharacterManager s_manager;
    return &s_manager;
}

namespace
{
// Holding no character, as the program starts (foundation/ProcessState.h).
void Empty()
{
    CharacterManager::Instance()->Clear();
}
// The registration runs when this file's statics are initialised; the bool exists only so that the
// call is made.
const bool s_resetRegistered = ProcessState::Register(&Empty);
} // namespace

bool CharacterManager::LoadCharacters(const std::string& fileName)
{
    // Emptied first, so IDs from an earlier list do not count as duplicates of this one.
    Clear();
    File file;
    if (!file.OpenRead(fileName))
    {
        file.ReportError("Couldn't open character list file.");
        return false;
    }
    // Meshes before characters: each character record names a mesh that CharacterMd2::Load looks
    // up in the mesh map, so this order in the file is fixed.
    if (!LoadMd2Meshes(&file))
    {
        file.ReportError("Failed to load character meshes.");
        return false;
    }
    int count = 0;
    if (!file.ExpectInteger(&count, "Expected number of characters."))
    {
        return false;
    }
    // A count of zero or less loads no characters and still succeeds.
    for (int i = 0; i < count; ++i)
    {
        if (!LoadCharacter(&file))
        {
            return false;
        }
    }
    return true;
}

bool CharacterManager::LoadMd2Meshes(File* pFile)
{
    int count = 0;
    if (!pFile->ExpectInteger(&count, "Expected number of MD2 meshes."))
    {
        return false;
    }
    for (int i = 0; i < count; ++i)
    {
        std::string name;
        if (!pFile->ExpectDataLine(&name, "Expected MD2 mesh filename."))
        {
            return false;
        }
        // A mesh name given twice loads the file again and replaces the earlier map entry.
        SharedPtr<Md2Model> pMesh = new Md2Model;
        if (!pMesh->Load(name))
        {
            pFile->ReportError("Failed to load MD2 mesh.");
            return false;
        }
        m_meshes[name] = pMesh;
    }
    return true;
}

bool CharacterManager::LoadCharacter(File* pFile)
{
    std::string id;
    if (!pFile->ExpectDataLine(&id, "Expected character ID."))
    {
        return false;
    }
    // IDs must be unique across the whole list; the check comes before the type is read, so a
    // duplicate fails without reading its record.
    if (m_characters.count(id))
    {
        pFile->ReportError("Non-unique character ID " + id);
        return false;
    }
    std::string type;
    if (!pFile->ExpectDataLine(&type, "Expected character type."))
    {
        return false;
    }
    SharedPtr<Character> pCharacter = Create(type);
    if (!pCharacter)
    {
        pFile->ReportError("Bad character type.");
        return false;
    }
    if (!pCharacter->Load(pFile))
    {
        pFile->ReportError("Failed to load character " + id);
        return false;
    }
    // Stored in both the map for lookup and the vector for file order. These two lines are the
    // only place IDs are added, and Clear empties both, so the map and the vector stay in step.
    m_characters[id] = pCharacter;
    m_ids.push_back(id);
    return true;
}

SharedPtr<Character> CharacterManager::Create(const std::string& type) const
{
    // Names are matched whole and case for case; "md2blinkeyes" and "md2chicken" are two names for
    // the same class.
    if (type == "md2")
    {
        return new CharacterMd2Regular;
    }
    if (type == "md2blinkeyes" || type == "md2chicken")
    {
        return new CharacterMd2Chicken;
    }
    return SharedPtr<Character>();
}

SharedPtr<Md2Model> CharacterManager::GetMd2Mesh(const std::string& name) const
{
    std::map<std::string, SharedPtr<Md2Model>>::const_iterator it = m_meshes.find(name);
    return it == m_meshes.end() ? SharedPtr<Md2Model>() : it->second;
}

SharedPtr<Character> CharacterManager::GetCharacter(const std::string& id) const
{
    std::map<std::string, SharedPtr<Character>>::const_iterator it = m_characters.find(id);
    // A clone rather than the stored prototype, so each caller gets its own animation state while
    // the mesh is shared.
    return it == m_characters.end() ? SharedPtr<Character>() : it->second->Clone();
}

void CharacterManager::Clear()
{
    m_meshes.clear();
    m_characters.clear();
    m_ids.clear();
}

} // namespace Trevalder
