/*
 * Keeps the temporary folder of the run in progress at file scope: Begin creates it and makes it
 * the data root, and End restores process and GL state, then destroys it.
 */
#include "bench/BenchmarkRun.h"

#include "foundation/File.h"
#include "foundation/ProcessState.h"
#include "support/GlContext.h"
#include "support/TempDir.h"

#include <memory>

namespace Trevalder
{

namespace
{
std::unique_ptr<TempDir> s_pFolder;
} // namespace

void BenchmarkRun::Begin(const benchmark::State&)
{
    s_pFolder.reset(new TempDir);
    File::SetRoot(s_pFolder->Path(), "/");
}

void BenchmarkRun::End(const benchmark::State&)
{
    ProcessState::ResetAll();
    if (GlContext::IsOpen())
    {
        GlContext::ResetState();
    }
    s_pFolder.reset();
}

const std::string& BenchmarkRun::Folder()
{
    // Needs a run in progress, since s_pFolder is set only from Begin to End.
    return s_pFolder->Path();
}

} // namespace Trevalder
