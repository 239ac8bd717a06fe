// vorn_glue: packs a folder into the game's archive.
//
//   vorn_glue FOLDER ARCHIVE     pack every file under FOLDER into ARCHIVE
//   vorn_glue --list ARCHIVE     print the items of ARCHIVE, one per line
//
// Item names are the files' paths relative to FOLDER, with "/" between
// folders, lower-cased by the archive writer.  Configuration files are never
// packed: the game reads them as plain files beside the executable.  Two files
// whose names differ only in case are refused, since the archive could hold
// only one of them.  The archive is written to a temporary file beside
// ARCHIVE and renamed into place only when every byte was written, so a
// failed run leaves the old archive untouched.
#include "foundation/File.h"
#include "foundation/GlueFile.h"
#include "foundation/StringUtils.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace Trevalder;
namespace fs = std::filesystem;

namespace
{
// Files the game reads as plain files and the archive must never shadow.
const char* const CONFIG_FILES[] = {"game.cfg", "gs.cfg", "gamedata.cfg", "keymap.cfg"};

bool IsConfigFile(const std::string& relativeName)
{
    std::string base = ToLower(StripPath(relativeName));
    for (const char* pName : CONFIG_FILES)
    {
        if (base == pName)
        {
            return true;
        }
    }
    return false;
}

int Fail(const std::string& message)
{
    std::cerr << "vorn_glue: " << message << std::endl;
    return 1;
}

// Every regular file under folder, as sorted relative names; false (with a
// message) when two names differ only in case.
bool CollectItems(const fs::path& folder, std::vector<std::string>* pNames)
{
    std::error_code error;
    std::map<std::string, std::string> byLowerName;
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
    {
        if (!it->is_regular_file())
        {
            continue;
        }
        std::string name = fs::relative(it->path(), folder).generic_string();
        if (IsConfigFile(name))
        {
            std::cout << "vorn_glue: leaving out configuration file " << name << std::endl;
            continue;
        }
        std::string key = ToLower(name);
        if (byLowerName.count(key))
        {
            std::cerr << "vorn_glue: " << byLowerName[key] << " and " << name
                      << " would have the same name in the archive" << std::endl;
            return false;
        }
        byLowerName[key] = name;
        pNames->push_back(name);
    }
    if (error)
    {
        std::cerr << "vorn_glue: cannot read " << folder << ": " << error.message() << std::endl;
        return false;
    }
    // In order of the archive's names, so the same data gives the same bytes.
    std::sort(pNames->begin(), pNames->end(),
              [](const std::string& a, const std::string& b) { return ToLower(a) < ToLower(b); });
    return true;
}

int Pack(const std::string& folderArg, const std::string& archiveArg)
{
    std::error_code error;
    fs::path folder = fs::absolute(folderArg, error);
    fs::path archive = fs::absolute(archiveArg, error);
    if (error || !fs::is_directory(folder))
    {
        return Fail(folderArg + " is not a folder");
    }
    std::vector<std::string> names;
    if (!CollectItems(folder, &names))
    {
        return 1;
    }

    std::string pattern = archive.parent_path().string() + "/." + archive.filename().string() + ".XXXXXX";
    std::vector<char> tempPath(pattern.begin(), pattern.end());
    tempPath.push_back('\0');
    int fd = mkstemp(&tempPath[0]);
    if (fd < 0)
    {
        return Fail("cannot create a temporary file beside " + archiveArg);
    }
    // The archive is an ordinary data file: readable by everyone.
    mode_t mask = umask(0);
    umask(mask);
    fchmod(fd, 0644 & ~mask);
    close(fd);
    std::string temp = &tempPath[0];

    // The writer takes item paths as given: work from inside the folder.
    fs::path here = fs::current_path(error);
    fs::current_path(folder, error);
    bool ok = !error;
    unsigned long long total = 0;
    std::string failed;
    {
        GlueFile writer;
        ok = ok && writer.CreateGlueFile(temp);
        for (std::size_t i = 0; ok && i < names.size(); ++i)
        {
            ok = writer.AddItem(names[i]);
            if (!ok)
            {
                failed = names[i];
            }
            total += writer.GetSize(names[i]);
        }
        ok = writer.Close() && ok;
    }
    fs::current_path(here, error);
    if (!ok || std::rename(temp.c_str(), archive.c_str()) != 0)
    {
        std::remove(temp.c_str());
        return Fail("could not write " + archiveArg + (failed.empty() ? "" : " (at " + failed + ")") +
                    "; the old archive is kept");
    }
    std::cout << "vorn_glue: packed " << names.size() << " items, " << total << " bytes, into " << archiveArg
              << std::endl;
    return 0;
}

int List(const std::string& archiveArg)
{
    GlueFile archive;
    std::streambuf* pOut = std::cout.rdbuf();
    std::ostringstream quiet;
    // Opening prints a line per item; the list below is the useful form.
    std::cout.rdbuf(quiet.rdbuf());
    bool opened = archive.OpenGlueFile(archiveArg, true);
    std::cout.rdbuf(pOut);
    if (!opened)
    {
        return Fail("cannot open " + archiveArg);
    }
    std::vector<std::string> names;
    archive.Dir(&names);
    for (const std::string& name : names)
    {
        std::cout << name << "  " << archive.GetSize(name) << " bytes" << std::endl;
    }
    return 0;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::string(argv[1]) == "--list")
    {
        return List(argv[2]);
    }
    if (argc == 3 && argv[1][0] != '-')
    {
        return Pack(argv[1], argv[2]);
    }
    std::cerr << "usage: vorn_glue FOLDER ARCHIVE\n       vorn_glue --list ARCHIVE" << std::endl;
    return 2;
}
