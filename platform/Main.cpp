// The game's entry point: brings the engine up in a fixed order and hands
// control to the toolkit's main loop.  The data itself is loaded a few
// frames later by the file-check state.
#include "engine/ConfigHack.h"
#include "engine/Engine.h"
#include "engine/FmodSoundPlayer.h"
#include "foundation/File.h"
#include "foundation/FileImplGlue.h"
#include "foundation/GlueFileMem.h"
#include "foundation/SocketService.h"
#include "foundation/StringUtils.h"
#include "platform/GlDriverPin.h"
#include "platform/MacJoystick.h"
#include "platform/Root.h"
#include "platform/Shell.h"
#include "scene/DrawingStrategies.h"
#include "scene/TextWriter.h"
#include "states/FileCheckState.h"

#include <GL/freeglut.h>

#include <iostream>
#include <string>

using namespace Trevalder;

namespace
{
const std::string GAME_CFG = "./game.cfg";
const char* const GAME_TITLE = "Vorn 1.1";

// Windows narrower or lower than 64 pixels are widened to 64.
int WindowSize(const std::string& value)
{
    int size = StringToInt(value);
    return size <= 63 ? 64 : size;
}
} // namespace

int main(int argc, char** argv)
{
    HoldFreedMemory();
    SocketService socketService;
    engine = Engine::Instance();
    engine->ChangeState(FileCheckState::Name, Engine::IMMEDIATE_INITIALISE);
    ConfigHack();

    std::string root = GetRoot();
    std::cout << "Root is " << root << std::endl;
    File::SetRoot(root, "/");

    engine->LoadConfigFile(GAME_CFG);
    engine->GetTextWriter()->ClearScrollingItems();

    if (engine->GetConfigValue("glue") == "y")
    {
        std::cout << "Glue file is enabled." << std::endl;
        if (!FileImplGlue::OpenGlueFile("data.glue", new GlueFileMem))
        {
            std::cout << "Failed to open glue file." << std::endl;
            return -1;
        }
        std::cout << "Opened glue file ok." << std::endl;
    }
    else
    {
        std::cout << "Glue file is disabled." << std::endl;
    }

    bool fullScreen = engine->GetConfigValue("fullscreen") == "y";
    glutInit(&argc, argv);
    glutInitDisplayMode(GLUT_RGBA | GLUT_DOUBLE | GLUT_DEPTH);
    // Closing the window ends the game: the toolkit closes down and exits
    // with status 0.  Ctrl+Q leaves the main loop, which then does the same.
    glutSetOption(GLUT_ACTION_ON_WINDOW_CLOSE, GLUT_ACTION_EXIT);

    int width = WindowSize(engine->GetConfigValue("game_x"));
    int height = WindowSize(engine->GetConfigValue("game_y"));
    bool inGameMode = false;
    if (fullScreen)
    {
        glutGameModeString("640x480:32@60");
        std::cout << "Width: " << glutGameModeGet(GLUT_GAME_MODE_WIDTH)
                  << " Height: " << glutGameModeGet(GLUT_GAME_MODE_HEIGHT)
                  << " Pixel depth: " << glutGameModeGet(GLUT_GAME_MODE_PIXEL_DEPTH)
                  << " Refresh rate: " << glutGameModeGet(GLUT_GAME_MODE_REFRESH_RATE) << std::endl;
        // Game mode may be refused; a window serves instead.
        inGameMode = glutGameModeGet(GLUT_GAME_MODE_POSSIBLE) && glutEnterGameMode() > 0;
    }
    if (!inGameMode)
    {
        glutInitWindowSize(width, height);
        glutCreateWindow(GAME_TITLE);
    }
    // The driver is loaded now; keep it loaded until the leak check at exit.
    PinGlDrivers();
    // A held key sends one press and one release.
    glutIgnoreKeyRepeat(1);

    glutCloseFunc(closed);
    glutDisplayFunc(draw);
    glutIdleFunc(idle);
    glutReshapeFunc(resize);
    glutKeyboardFunc(keydown);
    glutKeyboardUpFunc(keyup);
    glutSpecialFunc(specialkeydown);
    glutSpecialUpFunc(specialkeyup);
    glutMouseFunc(mousedown);
    glutMotionFunc(mousemove);
    glutPassiveMotionFunc(mousemove);

    if (!engine->LoadFont())
    {
        std::cout << "Couldn't load font." << std::endl;
        return -1;
    }
    engine->SetViewport(width, height);
    engine->InitGl();

    if (engine->IsJoystickEnabled())
    {
        if (joystick.Connect(0))
        {
            joystick.SetSensitivity(StringToInt(engine->GetConfigValue("joystick_sensitive")));
        }
        else
        {
            std::cout << "No joystick found." << std::endl;
            engine->SetJoystickEnabled(false);
        }
    }

    PrepareDrawing(engine->GetConfigValue("sort_textures") == "y" ? LeafRendering::SORTED
                                                                  : LeafRendering::IMMEDIATE);
    engine->SetSoundPlayer(new FmodSoundPlayer);

    glutMainLoop();
    return 0;
}
