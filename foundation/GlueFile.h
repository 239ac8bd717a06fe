// The archive "data.glue": every data file of the game (all but the
// configuration files) packed into one file.
//
// Format, every number a 32-bit unsigned little-endian integer:
//   0          item count N
//   4          table offset T = 8 + the total size of all items
//   8 .. T     the items' bytes, back to back in table order
//   T ..       N entries: name length L, L bytes of name, item size S
// An item's start is not stored: item i starts at 8 plus the sizes of the
// items before it.  Names are lower case; a "/" in them is an ordinary
// character.
//
// Reading: OpenGlueFile reads and checks the table; a count, offset, name
// length or size that does not fit the file, or item sizes whose sum is not
// T - 8, make it fail with one "Bad glue file table: " report and no item
// taken.  Lookups lower-case the requested name and compare it whole.  The archive has one read
// position shared by all readers.
//
// Writing (the archive tool): CreateGlueFile, AddItem for each file,
// WriteTable after each item, then Close to learn whether every byte reached
// the disk.
#ifndef TREVALDER_GLUE_FILE_H
#define TREVALDER_GLUE_FILE_H

#include "foundation/SharedPtr.h"

#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Trevalder
{

class GlueFile : public Shareable
{
public:
    GlueFile();
    ~GlueFile() override;

    // Opens File::s_root + name and reads its table.
    virtual bool OpenGlueFile(std::string name, bool readOnly);

    // The read position, from the start of the archive file.
    virtual unsigned GetPos();
    virtual void SetPos(unsigned position);

    // Reads n bytes at the current position, which advances; the number read.
    virtual unsigned GetBinary(unsigned n, unsigned char* pBytes);

    // Reads n bytes at position, leaving the current position alone.
    virtual unsigned GetBinary(unsigned position, unsigned n, unsigned char* pBytes);

    // Opens the archive file only ("Glue file: " and the path on standard
    // output).
    bool SimpleOpen(std::string name, bool readOnly);

    // Reads the header and the table ("name  start: N" per item on standard
    // output).  False, with a report, when the table does not fit the file
    // or the item sizes do not add up to the items' bytes.
    bool ReadTable();

    // The item's size; 0 when there is no such item.
    unsigned GetSize(const std::string& name) const;

    // The item's start offset in *pStart; false when there is no such item.
    // A found item is struck off the unused names.
    bool GetSeekBase(const std::string& name, unsigned* pStart);

    // Writer.  CreateGlueFile opens (truncating) the file name as given,
    // without the data root.  AddItem appends the file at path (as given) under
    // its lower-cased path; false for a name already present, a file that
    // cannot be read, or an archive that would pass 4 GiB.
    bool CreateGlueFile(std::string name);
    bool AddItem(const std::string& path);
    bool WriteTable();

    // Closes the archive stream; false when any write to it failed.
    bool Close();

    // Writes "unused.txt" and "del_unused.bat" in the current folder, listing
    // the items never looked up; nothing when every item was looked up.  Only
    // names made of letters, digits and . _ - / go into the script.
    void PrintUnused();

    // Appends every item name, in table order, to *pNames.
    bool Dir(std::vector<std::string>* pNames);

protected:
    // The size of the open archive file in bytes, learnt by SimpleOpen.
    unsigned m_fileSize;

private:
    GlueFile(const GlueFile&);
    GlueFile& operator=(const GlueFile&);

    bool ReadNumber(unsigned position, unsigned* pValue);
    bool BadTable(const std::string& why);

    std::fstream m_stream;
    // Lower-case name -> (size, start).
    std::map<std::string, std::pair<unsigned, unsigned> > m_table;
    std::vector<std::string> m_names;
    unsigned m_tableOffset;
    std::vector<std::string> m_unused;
    bool m_writeFailed;
};

// The size of the plain file File::s_root + name; 0 when it cannot be
// examined.
unsigned FileSize(const char* name);

} // namespace Trevalder

#endif
