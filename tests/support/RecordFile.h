// Reads one object's record as a level file hands it over: the lines go to
// a plain file of their own, read apart from the archive (which may be open
// for the scene files the record names), and the object's own Load reads
// them with the data root as it was.  A report names the file "record.txt".
#ifndef TREVALDER_TEST_RECORD_FILE_H
#define TREVALDER_TEST_RECORD_FILE_H

#include "foundation/File.h"
#include "support/LeafFiles.h"
#include "support/TempDir.h"
#include "world/GameObject.h"

#include <string>

namespace Trevalder
{

inline bool LoadRecord(GameObject* pObject, const std::string& record)
{
    TempDir dir;
    dir.Write("record.txt", record);
    const std::string root = File::s_root;
    File::SetRoot(dir.Path(), "/");
    File file(false, false);
    const bool opened = file.OpenRead("record.txt");
    File::s_root = root;
    return opened && pObject->Load(&file);
}

// A fresh object of the class, for tables of records of several kinds.
template <class T>
SharedPtr<GameObject> NewObject()
{
    return new T;
}

// The moving-solid file NAME: the solid, at rest at the origin, moved by
// the motion-function record (its type name line first).
inline void WriteMovingSolid(const SceneFiles& files, const std::string& name, const std::string& solid,
                             const std::string& function)
{
    files.Write(name, "1\n" + solid + "\n0\n0\n0\n0\n0\n0\n" + function);
}

} // namespace Trevalder

#endif
