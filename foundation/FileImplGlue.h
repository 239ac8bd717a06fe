// File back end over one item of the open archive.
//
// The program opens its archive once with FileImplGlue::OpenGlueFile; from
// then on every File constructed with useGlue reads archive items.  All items
// share the archive's one read position: each reader saves it when made and
// puts it back when destroyed, so a file read inside another (a scene naming
// further scenes) leaves the outer one's place alone, provided the inner File
// is destroyed before the outer one reads again.
//
// Reads stop at the item's end: GetLine returns false when no byte of the
// item is left and GetBinary never hands out bytes of the next item.
#ifndef TREVALDER_FILE_IMPL_GLUE_H
#define TREVALDER_FILE_IMPL_GLUE_H

#include "foundation/FileImpl.h"
#include "foundation/GlueFile.h"
#include "foundation/SharedPtr.h"

namespace Trevalder
{

class FileImplGlue : public FileImpl
{
public:
    FileImplGlue();
    ~FileImplGlue() override;

    // Makes pArchive the shared archive (a plain GlueFile when null) and opens
    // File::s_root + name read-only; the result is also IsReady().  The
    // program passes "data.glue" and a new GlueFileMem.
    static bool OpenGlueFile(const std::string& name, GlueFile* pArchive);
    static SharedPtr<GlueFile> GetGlueFile();
    static bool IsReady();

    // Forgets the shared archive, so File reads plain files again.  For tools
    // and tests; the game keeps its archive until it exits.
    static void CloseGlueFile();

    // root and binary are not used: the item is looked up by name alone.
    bool OpenRead(const std::string& root, const std::string& name, bool binary) override;
    bool GetLine(std::string* pLine) override;
    unsigned GetBinary(unsigned n, unsigned char* pBytes) override;
    void BinarySeek(unsigned position) override;
    unsigned GetBinaryFileSize() override;

    static SharedPtr<GlueFile> s_pGlueFile;
    static bool s_isReady;

private:
    std::string m_name;
    unsigned m_savedPos;
    // The item's bytes in the archive: [m_start, m_start + m_size).
    unsigned m_start;
    unsigned m_size;
    bool m_isOpen;
};

} // namespace Trevalder

#endif
