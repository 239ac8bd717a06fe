// The leaf cache: each leaf file is read once, into one LeafData that every
// leaf node naming the file shares.  Meshes live until Clear or program
// exit; a file that failed to load is not remembered, so a later request
// reads it again.
#ifndef TREVALDER_LEAF_SERVER_H
#define TREVALDER_LEAF_SERVER_H

#include <map>
#include <string>

namespace Trevalder
{

class LeafData;

class LeafServer
{
public:
    static LeafServer* Instance();

    // The mesh of the file (loaded, entered and given its display list on
    // first request), or null after a report ("Couldn't open file." or the
    // reader's own messages).
    LeafData* Get(const std::string& fileName);
    // Deletes every mesh.
    void Clear();
    int GetNumMeshes() const { return static_cast<int>(m_meshes.size()); }

    ~LeafServer();

private:
    LeafServer() {}
    LeafServer(const LeafServer&);
    LeafServer& operator=(const LeafServer&);

    std::map<std::string, LeafData*> m_meshes;
};

} // namespace Trevalder

#endif
