// The archive held whole in memory: one allocation and one read when it is
// opened, then every item read is a memory copy.  The game opens its archive
// this way; it is read-only.
#ifndef TREVALDER_GLUE_FILE_MEM_H
#define TREVALDER_GLUE_FILE_MEM_H

#include "foundation/GlueFile.h"

namespace Trevalder
{

class GlueFileMem : public GlueFile
{
public:
    GlueFileMem();
    ~GlueFileMem() override;

    // Refuses readOnly false ("Glue file mem: read-only flag is false").
    bool OpenGlueFile(std::string name, bool readOnly) override;

    unsigned GetPos() override;
    void SetPos(unsigned position) override;

    // Reads stop at the end of the archive; the number of bytes copied.
    unsigned GetBinary(unsigned n, unsigned char* pBytes) override;
    unsigned GetBinary(unsigned position, unsigned n, unsigned char* pBytes) override;

private:
    unsigned char* m_pBytes;
    unsigned m_size;
    unsigned m_pos;
};

} // namespace Trevalder

#endif
