#include "foundation/GlueFileMem.h"

#include <cstring>
#include <iostream>
#include <new>

namespace Trevalder
{

GlueFileMem::GlueFileMem() : m_pBytes(0), m_size(0), m_pos(0)
{
}

GlueFileMem::~GlueFileMem()
{
    delete[] m_pBytes;
}

bool GlueFileMem::OpenGlueFile(std::string name, bool readOnly)
{
    if (!readOnly)
    {
        std::cout << "Glue file mem: read-only flag is false" << std::endl;
        return false;
    }
    if (!SimpleOpen(name, readOnly))
    {
        return false;
    }
    // The size the open stream sees, so the array matches what is read.
    unsigned size = m_fileSize;
    delete[] m_pBytes;
    m_pBytes = new (std::nothrow) unsigned char[size > 0 ? size : 1];
    if (!m_pBytes)
    {
        std::cout << "Failed to allocate memory: " << size << " bytes" << std::endl;
        return false;
    }
    m_size = size;
    m_pos = 0;
    // Read through the base class's stream, from the start of the file.
    GlueFile::SetPos(0);
    unsigned got = GlueFile::GetBinary(size, m_pBytes);
    if (got == size)
    {
        std::cout << "Read all of file apparently." << std::endl;
    }
    else
    {
        std::cout << "Read " << got << " bytes!" << std::endl;
        // Only the bytes actually read exist; the table check sees the rest
        // as missing.
        m_size = got;
        m_fileSize = got;
    }
    return ReadTable();
}

unsigned GlueFileMem::GetPos()
{
    return m_pos;
}

void GlueFileMem::SetPos(unsigned position)
{
    m_pos = position;
}

unsigned GlueFileMem::GetBinary(unsigned n, unsigned char* pBytes)
{
    unsigned count = GetBinary(m_pos, n, pBytes);
    m_pos += count;
    return count;
}

unsigned GlueFileMem::GetBinary(unsigned position, unsigned n, unsigned char* pBytes)
{
    if (!m_pBytes || position >= m_size)
    {
        return 0;
    }
    unsigned count = m_size - position;
    if (n < count)
    {
        count = n;
    }
    std::memcpy(pBytes, m_pBytes + position, count);
    return count;
}

} // namespace Trevalder
