// Programs a test runs in processes of their own: started without a shell
// (each argument reaches the program as given), with the test program's
// environment and whatever settings the test puts over it.  A program
// started here never outlives the test program: should the test program end
// first (killed by a time limit, say), the program is killed too.
#ifndef TREVALDER_TEST_CHILD_PROCESS_H
#define TREVALDER_TEST_CHILD_PROCESS_H

#include <string>
#include <sys/types.h>
#include <vector>

namespace Trevalder
{

// How a program is started; the defaults start it as the test program runs.
struct ProgramOptions
{
    // The folder it starts in; empty for the test program's own.
    std::string folder;
    // "NAME=value" settings put over the test program's environment.
    std::vector<std::string> settings;
    // When set, made its standard output.
    int output = -1;
    // When set, handed to it as its descriptor 3 (for a program told to
    // write on descriptor 3, as a display server is).
    int passed = -1;
    // Its standard error, and its standard output unless output is set, go
    // to /dev/null.
    bool quiet = false;
};

// Starts args[0] with the arguments after it (a bare name is looked for on
// the PATH); the process id, or -1 when it could not be started.  The program is tied to the life of the thread that
// starts it, so start it from one that outlives it (the test's own).
pid_t StartProgram(const std::vector<std::string>& args, const ProgramOptions& options = ProgramOptions());

// Waits for a process started here to end; its exit status, or -1 when it
// did not exit (it was killed).
int ExitStatusOf(pid_t pid);

// Runs the program to its end; its exit status, or -1.
int RunProgram(const std::vector<std::string>& args);

} // namespace Trevalder

#endif
