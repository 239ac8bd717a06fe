// Runs the built game with our data as a newcomer would: the executable, the
// archive and the default key map in a folder of their own.  The game opens
// the archive and its window, loads the font, finds no joystick, shows its
// banner, loads the whole of our data without a word and shows its title in
// letterbox; the test then quits as a player would, with Ctrl+Q.  Each game
// runs on a display of its own test's, so the window looked at and sent the
// keys is that game's, whatever else runs beside it.
#include "support/GameProcess.h"
#include "support/NamedPipe.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

// Last: its macros (None, Bool, Status) would clash with the headers above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

using namespace Trevalder;

namespace
{

const char* const LAST_LINE = "Please quit and check files.";
const char* const TITLE = "Vorn 1.1";

// How long the game may take to show its title, and to end once asked:
// bounds for a game that has stopped making progress, far above the slowest
// runs seen on a machine busy with other work (about two minutes for the
// title, a few seconds for the end), so that a slow machine makes the test
// slow, never failed.
const int TITLE_LIMIT_SECONDS = 600;
const int END_LIMIT_SECONDS = 300;

struct GameRun
{
    std::vector<std::string> lines;
    std::string allLines;
    // The display and the game were started.
    bool started = false;
    // The size of the game's window when last found, 0 x 0 when no window
    // had the game's title.
    int windowWidth = 0;
    int windowHeight = 0;
    // The window showed the letterboxed title.
    bool titleShown = false;
    // The game ended when asked with Ctrl+Q, with this status.
    bool endedWhenAsked = false;
    int exitStatus = -1;
};

// An X error (a window gone between the listing and the look at it, or not
// shown yet) makes the answer no, instead of ending the test program as
// Xlib's own handler would.
int IgnoreXError(Display*, XErrorEvent*)
{
    return 0;
}

// A connection to the game's display, with X errors taken for answers.
class DisplayConnection
{
public:
    explicit DisplayConnection(const std::string& name)
        : m_pDisplay(XOpenDisplay(name.c_str())), m_pPrevious(XSetErrorHandler(IgnoreXError))
    {
    }
    ~DisplayConnection()
    {
        if (m_pDisplay)
        {
            XSync(m_pDisplay, False);
            XCloseDisplay(m_pDisplay);
        }
        XSetErrorHandler(m_pPrevious);
    }
    Display* Get() const { return m_pDisplay; }

private:
    DisplayConnection(const DisplayConnection&);
    DisplayConnection& operator=(const DisplayConnection&);
    Display* m_pDisplay;
    int (*m_pPrevious)(Display*, XErrorEvent*);
};

// The top-level window with the game's title on the game's own display, and
// its size; 0 when there is none.  A window that closes during the look is
// passed over.
Window FindGameWindow(Display* pDisplay, GameRun* pRun)
{
    Window found = 0;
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
                found = pChildren[i];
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
    return found;
}

// Presses and releases Ctrl+Q in the window, as the keyboard would.
void PressCtrlQ(Display* pDisplay, Window window)
{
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
    XFlush(pDisplay);
}

// Whether the window shows a letterboxed screen: the rows at its top and
// bottom black, its middle not.  The file check's screen is purple and has
// no bars; the title has them.  The pixels are read from the screen, where
// the window may reach past its edge.
bool ShowsLetterbox(Display* pDisplay, Window window)
{
    Window root = DefaultRootWindow(pDisplay);
    XWindowAttributes attributes;
    int x = 0;
    int y = 0;
    Window child = 0;
    if (!window || !XGetWindowAttributes(pDisplay, window, &attributes) || attributes.map_state != IsViewable ||
        attributes.height <= 10 || !XTranslateCoordinates(pDisplay, window, root, 0, 0, &x, &y, &child))
    {
        return false;
    }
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
    return pixel(2, &top) && pixel(attributes.height - 3, &bottom) && pixel(attributes.height / 2, &middle) &&
           top == 0 && bottom == 0 && middle != 0;
}

// Starts ./vorn in the folder and collects its standard output until its
// window shows the letterboxed title, the last line of a failed data load,
// or the end of the output; then quits the game with Ctrl+Q.
GameRun RunUntilTheTitle(const std::string& folder)
{
    GameRun run;
    GameProcess game(folder);
    run.started = game.IsStarted();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(TITLE_LIMIT_SECONDS);
    while (run.started && !run.titleShown && !game.HasLine(LAST_LINE) &&
           std::chrono::steady_clock::now() < deadline && game.ReadOutput(250))
    {
        if (game.HasLine("Loading..."))
        {
            DisplayConnection display(game.GetDisplay().Name());
            run.titleShown = display.Get() && ShowsLetterbox(display.Get(), FindGameWindow(display.Get(), &run));
        }
    }
    if (run.started)
    {
        DisplayConnection display(game.GetDisplay().Name());
        Window window = display.Get() ? FindGameWindow(display.Get(), &run) : 0;
        if (window)
        {
            PressCtrlQ(display.Get(), window);
        }
        run.endedWhenAsked = window && game.EndsWithin(END_LIMIT_SECONDS, &run.exitStatus);
    }
    run.lines = game.Lines();
    run.allLines = game.AllLines();
    return run;
}

size_t IndexOf(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) - lines.begin();
}

} // namespace

TEST(VornDataLoad, OurDataLoadsAndTheGameShowsItsTitle)
{
    TempDir dir;
    for (const char* file : {"vorn", "data.glue", "keymap.cfg"})
    {
        std::filesystem::copy_file(std::string(VORN_BUILD_DIR) + "/" + file, dir.Path() + file);
    }
    GameRun run = RunUntilTheTitle(dir.Path());
    const std::vector<std::string>& lines = run.lines;
    SCOPED_TRACE(run.allLines);
    ASSERT_TRUE(run.started) << "the virtual display or the game did not start";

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
    TempDir dir;
    for (const char* file : {"vorn", "data.glue"})
    {
        std::filesystem::copy_file(std::string(VORN_BUILD_DIR) + "/" + file, dir.Path() + file);
    }
    NamedPipe pipe(dir.Path() + "keymap.cfg");
    ASSERT_TRUE(pipe.IsMade());
    GameRun run = RunUntilTheTitle(dir.Path());
    const std::vector<std::string>& lines = run.lines;
    SCOPED_TRACE(run.allLines);
    ASSERT_TRUE(run.started) << "the virtual display or the game did not start";
    EXPECT_LT(IndexOf(lines, "Couldn't read key config file keymap.cfg (not a plain file): it is kept as it is, "
                             "and the default keys are used without saving."),
              lines.size());
    EXPECT_EQ(IndexOf(lines, LAST_LINE), lines.size());
    EXPECT_TRUE(run.titleShown);
    EXPECT_TRUE(run.endedWhenAsked);
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_TRUE(pipe.IsUntouched());
}

