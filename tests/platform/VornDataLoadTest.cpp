// Runs the built game with our data as a newcomer would: the executable, the
// archive and the default key map in a folder of their own.  The game opens
// the archive and its window, loads the font, finds no joystick, shows its
// banner, loads the whole of our data without a word and shows its title in
// letterbox; the test then quits as a player would, with Ctrl+Q.
#include "support/NamedPipe.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Last: its macros (None, Bool, Status) would clash with the headers above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

using namespace Trevalder;

namespace
{

const char* const LAST_LINE = "Please quit and check files.";
const char* const TITLE = "Vorn 1.1";

struct GameRun
{
    std::vector<std::string> lines;
    // The size of the game's window while the game waited, 0 x 0 when no
    // window had the game's title.
    int windowWidth = 0;
    int windowHeight = 0;
    Window window = 0;
    // The window showed the letterboxed title.
    bool titleShown = false;
    // The game ended within a few seconds of Ctrl+Q, with this status.
    bool endedWhenAsked = false;
    int exitStatus = -1;
};

// The size of a top-level window with the game's title, and the window
// itself: the newest of them, should another test run the game beside this
// one.
void FindGameWindow(GameRun* pRun)
{
    Display* pDisplay = XOpenDisplay(0);
    if (!pDisplay)
    {
        return;
    }
    Window root = 0;
    Window parent = 0;
    Window* pChildren = 0;
    unsigned count = 0;
    if (XQueryTree(pDisplay, DefaultRootWindow(pDisplay), &root, &parent, &pChildren, &count))
    {
        for (unsigned i = 0; i < count; ++i)
        {
            char* pName = 0;
            XWindowAttributes attributes;
            if (XFetchName(pDisplay, pChildren[i], &pName) && pName && std::string(pName) == TITLE &&
                XGetWindowAttributes(pDisplay, pChildren[i], &attributes))
            {
                pRun->windowWidth = attributes.width;
                pRun->windowHeight = attributes.height;
                pRun->window = pChildren[i];
            }
            if (pName)
            {
                XFree(pName);
            }
        }
        if (pChildren)
        {
            XFree(pChildren);
        }
    }
    XCloseDisplay(pDisplay);
}

// Presses and releases Ctrl+Q in the window, as the keyboard would.
void PressCtrlQ(Window window)
{
    Display* pDisplay = XOpenDisplay(0);
    if (!pDisplay || !window)
    {
        if (pDisplay)
        {
            XCloseDisplay(pDisplay);
        }
        return;
    }
    for (int type : {KeyPress, KeyRelease})
    {
        XEvent event = {};
        event.xkey.type = type;
        event.xkey.display = pDisplay;
        event.xkey.window = window;
        event.xkey.root = DefaultRootWindow(pDisplay);
        event.xkey.same_screen = True;
        event.xkey.state = ControlMask;
        event.xkey.keycode = XKeysymToKeycode(pDisplay, XStringToKeysym("q"));
        XSendEvent(pDisplay, window, True, type == KeyPress ? KeyPressMask : KeyReleaseMask, &event);
    }
    XCloseDisplay(pDisplay);
}

// Waits up to the given time for the child to end; true when it did, with
// its exit status (-1 when a signal ended it).
bool Ended(pid_t pid, int seconds, int* pStatus)
{
    for (int i = 0; i < seconds * 20; ++i)
    {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid)
        {
            *pStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            return true;
        }
        usleep(50000);
    }
    return false;
}

// An X error (a window gone, or not shown yet) makes the answer no, instead
// of ending the test program as Xlib's own handler would.
int IgnoreXError(Display*, XErrorEvent*)
{
    return 0;
}

// Whether the window shows a letterboxed screen: the rows at its top and
// bottom black, its middle not.  The file check's screen is purple and has
// no bars; the title has them.  The pixels are read from the screen, where
// the window may reach past its edge.
bool ShowsLetterbox(Window window)
{
    Display* pDisplay = XOpenDisplay(0);
    if (!pDisplay || !window)
    {
        if (pDisplay)
        {
            XCloseDisplay(pDisplay);
        }
        return false;
    }
    int (*pPrevious)(Display*, XErrorEvent*) = XSetErrorHandler(IgnoreXError);
    Window root = DefaultRootWindow(pDisplay);
    XWindowAttributes attributes;
    int x = 0;
    int y = 0;
    Window child = 0;
    bool shown = false;
    if (XGetWindowAttributes(pDisplay, window, &attributes) && attributes.map_state == IsViewable &&
        attributes.height > 10 && XTranslateCoordinates(pDisplay, window, root, 0, 0, &x, &y, &child))
    {
        auto pixel = [&](int row, unsigned long* pValue) {
            XImage* pImage = XGetImage(pDisplay, root, x + attributes.width / 2, y + row, 1, 1, AllPlanes, ZPixmap);
            if (!pImage)
            {
                return false;
            }
            *pValue = XGetPixel(pImage, 0, 0) & 0xffffff;
            XDestroyImage(pImage);
            return true;
        };
        unsigned long top = 0;
        unsigned long bottom = 0;
        unsigned long middle = 0;
        shown = pixel(2, &top) && pixel(attributes.height - 3, &bottom) && pixel(attributes.height / 2, &middle) &&
                top == 0 && bottom == 0 && middle != 0;
    }
    XSync(pDisplay, False);
    XSetErrorHandler(pPrevious);
    XCloseDisplay(pDisplay);
    return shown;
}

// Starts ./vorn in the folder and collects its standard output until its
// window shows the letterboxed title, the last line of a failed data load,
// the end of the output or the time limit; then quits the game with Ctrl+Q.
GameRun RunUntilTheTitle(const std::string& folder)
{
    GameRun run;
    int fds[2];
    if (pipe(fds) != 0)
    {
        return run;
    }
    pid_t pid = fork();
    if (pid == 0)
    {
        dup2(fds[1], STDOUT_FILENO);
        close(fds[0]);
        close(fds[1]);
        if (chdir(folder.c_str()) != 0)
        {
            _exit(127);
        }
        // The GL driver's own allocations are not the game's leaks.
        setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
        execl("./vorn", "vorn", static_cast<char*>(0));
        _exit(127);
    }
    close(fds[1]);
    std::vector<std::string>& lines = run.lines;
    std::string partial;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(90);
    bool done = pid < 0;
    while (!done && std::chrono::steady_clock::now() < deadline)
    {
        pollfd p = {fds[0], POLLIN, 0};
        if (poll(&p, 1, 250) > 0)
        {
            char buffer[512];
            ssize_t n = read(fds[0], buffer, sizeof(buffer));
            if (n <= 0)
            {
                break;
            }
            partial.append(buffer, static_cast<size_t>(n));
            std::string::size_type end;
            while ((end = partial.find('\n')) != std::string::npos)
            {
                lines.push_back(partial.substr(0, end));
                partial.erase(0, end + 1);
                done = done || lines.back() == LAST_LINE;
            }
            continue;
        }
        if (std::find(lines.begin(), lines.end(), "Loading...") != lines.end())
        {
            FindGameWindow(&run);
            run.titleShown = ShowsLetterbox(run.window);
            done = run.titleShown;
        }
    }
    close(fds[0]);
    if (pid > 0)
    {
        FindGameWindow(&run);
        PressCtrlQ(run.window);
        run.endedWhenAsked = Ended(pid, 10, &run.exitStatus);
        if (!run.endedWhenAsked)
        {
            kill(pid, SIGKILL);
            waitpid(pid, 0, 0);
        }
    }
    return run;
}

// The lines as one text, for a failure's trace.
std::string AllOf(const std::vector<std::string>& lines)
{
    std::string all;
    for (const std::string& line : lines)
    {
        all += line + "\n";
    }
    return all;
}

size_t IndexOf(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) - lines.begin();
}

} // namespace

TEST(VornDataLoad, OurDataLoadsAndTheGameShowsItsTitle)
{
    if (!std::getenv("DISPLAY"))
    {
        GTEST_SKIP() << "no display";
    }
    TempDir dir;
    for (const char* file : {"vorn", "data.glue", "keymap.cfg"})
    {
        std::filesystem::copy_file(std::string(VORN_BUILD_DIR) + "/" + file, dir.Path() + file);
    }
    GameRun run = RunUntilTheTitle(dir.Path());
    const std::vector<std::string>& lines = run.lines;
    SCOPED_TRACE(AllOf(lines));

    std::string root = dir.Path().substr(0, dir.Path().size() - 1);
    const std::vector<std::string> inOrder = {"Root is " + root, "Glue file is enabled.", "Opened glue file ok.",
                                              "VORN version 1.1", "Loading..."};
    size_t previous = 0;
    for (const std::string& line : inOrder)
    {
        size_t at = IndexOf(lines, line);
        ASSERT_LT(at, lines.size()) << line;
        EXPECT_GE(at, previous) << line;
        previous = at;
    }
    EXPECT_EQ(IndexOf(lines, "Couldn't load font."), lines.size());
    // The whole data load passed, every state's own load too, and the
    // title came; nothing was reported on the way.
    EXPECT_EQ(IndexOf(lines, LAST_LINE), lines.size());
    EXPECT_EQ(IndexOf(lines, "Loading..."), lines.size() - 1);
    EXPECT_TRUE(run.titleShown);

    // A machine without a joystick says so, and the game goes on to its
    // banner.
    if (IndexOf(lines, "THIS IS THE JOYSTICK, hopefully...") == lines.size())
    {
        size_t noJoystick = IndexOf(lines, "No joystick found.");
        ASSERT_LT(noJoystick, lines.size());
        EXPECT_LT(noJoystick, IndexOf(lines, "VORN version 1.1"));
    }

    EXPECT_EQ(run.windowWidth, 640);
    EXPECT_EQ(run.windowHeight, 480);
    EXPECT_TRUE(run.endedWhenAsked);
    EXPECT_EQ(run.exitStatus, 0);
}

// A key map that is no plain file (a named pipe here, which a reader would
// wait on for ever) never holds the game at its data load: it is reported,
// left as it is, and the game comes to its title with the default keys.
TEST(VornDataLoad, AKeyMapThatCannotBeOpenedLeavesTheDefaultKeys)
{
    if (!std::getenv("DISPLAY"))
    {
        GTEST_SKIP() << "no display";
    }
    TempDir dir;
    for (const char* file : {"vorn", "data.glue"})
    {
        std::filesystem::copy_file(std::string(VORN_BUILD_DIR) + "/" + file, dir.Path() + file);
    }
    NamedPipe pipe(dir.Path() + "keymap.cfg");
    ASSERT_TRUE(pipe.IsMade());
    GameRun run = RunUntilTheTitle(dir.Path());
    const std::vector<std::string>& lines = run.lines;
    SCOPED_TRACE(AllOf(lines));
    EXPECT_LT(IndexOf(lines, "Couldn't read key config file keymap.cfg (not a plain file): it is kept as it is, "
                             "and the default keys are used without saving."),
              lines.size());
    EXPECT_EQ(IndexOf(lines, LAST_LINE), lines.size());
    EXPECT_TRUE(run.titleShown);
    EXPECT_TRUE(run.endedWhenAsked);
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_FALSE(pipe.WasOpenedForReading());
    EXPECT_TRUE(pipe.IsStillAPipe());
}

