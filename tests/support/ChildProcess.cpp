#include "support/ChildProcess.h"

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace Trevalder
{

namespace
{
// The test program's environment with the settings put over it.
std::vector<std::string> EnvironmentWith(const std::vector<std::string>& settings)
{
    std::vector<std::string> environment;
    for (char** pEntry = environ; *pEntry; ++pEntry)
    {
        const std::string entry(*pEntry);
        bool replaced = false;
        for (const std::string& setting : settings)
        {
            const std::string::size_type equals = setting.find('=');
            replaced = replaced || (equals != std::string::npos && entry.compare(0, equals + 1, setting, 0, equals + 1) == 0);
        }
        if (!replaced)
        {
            environment.push_back(entry);
        }
    }
    environment.insert(environment.end(), settings.begin(), settings.end());
    return environment;
}

// The program's path: a name with a slash as it is, a bare name the first
// file by that name that may be run in a folder of the PATH.
std::string OnThePath(const std::string& name)
{
    const char* pPath = std::getenv("PATH");
    if (name.find('/') != std::string::npos || !pPath)
    {
        return name;
    }
    const std::string folders(pPath);
    std::string::size_type start = 0;
    while (start <= folders.size())
    {
        std::string::size_type end = folders.find(':', start);
        if (end == std::string::npos)
        {
            end = folders.size();
        }
        const std::string folder = end > start ? folders.substr(start, end - start) : ".";
        const std::string path = folder + "/" + name;
        if (access(path.c_str(), X_OK) == 0)
        {
            return path;
        }
        start = end + 1;
    }
    return name;
}

// Pointers to the strings, ended by a null, as exec takes them.
std::vector<char*> Pointers(std::vector<std::string>* pStrings)
{
    std::vector<char*> pointers;
    for (std::string& text : *pStrings)
    {
        pointers.push_back(&text[0]);
    }
    pointers.push_back(0);
    return pointers;
}
} // namespace

pid_t StartProgram(const std::vector<std::string>& args, const ProgramOptions& options)
{
    if (args.empty())
    {
        return -1;
    }
    // Everything the child needs is made before the fork: after it, the
    // child calls only what is safe in a copy of a threaded process.
    std::vector<std::string> arguments(args);
    arguments[0] = OnThePath(args[0]);
    std::vector<std::string> environment = EnvironmentWith(options.settings);
    std::vector<char*> argv = Pointers(&arguments);
    std::vector<char*> envp = Pointers(&environment);
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid != 0)
    {
        return pid;
    }
    // Killed should the test program end first, even before this line.
    if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != parent)
    {
        _exit(127);
    }
    if (options.output >= 0 && dup2(options.output, STDOUT_FILENO) < 0)
    {
        _exit(127);
    }
    // A descriptor that is 3 already only loses its close-on-exec flag.
    if (options.passed >= 0 &&
        (options.passed == 3 ? fcntl(3, F_SETFD, 0) : dup2(options.passed, 3)) < 0)
    {
        _exit(127);
    }
    if (options.quiet)
    {
        const int null = open("/dev/null", O_WRONLY);
        if (null < 0 || dup2(null, STDERR_FILENO) < 0 || (options.output < 0 && dup2(null, STDOUT_FILENO) < 0))
        {
            _exit(127);
        }
    }
    if (!options.folder.empty() && chdir(options.folder.c_str()) != 0)
    {
        _exit(127);
    }
    execve(argv[0], &argv[0], &envp[0]);
    _exit(127);
}

int ExitStatusOf(pid_t pid)
{
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
    {
        return -1;
    }
    return WEXITSTATUS(status);
}

int RunProgram(const std::vector<std::string>& args)
{
    return ExitStatusOf(StartProgram(args));
}

} // namespace Trevalder
