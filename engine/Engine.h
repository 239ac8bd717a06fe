// The engine: the one central object of the game, reached through
// Engine::Instance().
//
// It keeps the configuration values, the registry of named engine states and
// the switching between them (at once, or after a two-second fade to black),
// the frame clock and the per-frame Draw and Update, the colour stack, the
// letterbox, timed messages and their routing by recipient id, the registry
// of game objects by id and by level and room, the player, the special
// recipients, the saved progress, the key map, sounds and songs, and the
// scrolling report lines.  Everything runs on the windowing toolkit's main
// thread.
//
// The engine is built during static initialisation (the first state that
// registers itself builds it), so nothing its constructor builds reads a
// configuration value, makes a GL call or calls Engine::Instance().
#ifndef TREVALDER_ENGINE_H
#define TREVALDER_ENGINE_H

#include "engine/Pad.h"
#include "foundation/ReportError.h"
#include "foundation/SharedPtr.h"

#include <atomic>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Trevalder
{

class Camera;
class ClientReceiveThread;
class ClientSocket;
class ConfigFile;
class DayNightSky;
class Earthquake;
class EngineState;
class GameObject;
class GameState;
class Keymap;
class Lensflare;
class Message;
class MessageQueue;
class MessageSerializer;
class Mutex;
class Player;
class SoundPlayer;
class SpecialRecipient;
class TextWriter;
class TexturedQuad;

class Engine
{
public:
    enum ChangeMethod
    {
        FADE = 0,
        IMMEDIATE = 1,
        IMMEDIATE_INITIALISE = 2
    };

    typedef std::map<int, SharedPtr<GameObject>> GameObjectMap;
    typedef std::map<int, SharedPtr<SpecialRecipient>> SpecialRecipientMap;

    static Engine* Instance();

    // Configuration.  A switch is on only when its value is exactly "y".
    std::string GetConfigValue(const std::string& key) const;
    float GetConfigFloat(const std::string& key) const;
    void SetConfigValue(const char* key, const char* value);
    // Merges a configuration file over the values present; see the source.
    bool LoadConfigFile(const std::string& name);

    // States.
    bool RegisterEngineState(const std::string& name, EngineState* pState);
    SharedPtr<EngineState> GetEngineState(const std::string& name);
    SharedPtr<EngineState> GetCurrentState() const;
    bool LoadEngineStates();
    // A name that is not registered is reported and ignored, so the engine is
    // never left without a current state.
    void ChangeState(const std::string& name, ChangeMethod method);
    void ChangeState(SharedPtr<EngineState> pState, ChangeMethod method);
    bool IsFading() const { return m_fading != 0; }
    void PushState(const std::string& name);
    void PopState();

    // Frame.
    void SetElapsedTime(double seconds);
    double GetElapsedTime() const { return m_time; }
    float GetDeltaTime() const { return m_deltaTime; }
    void Freeze(bool freeze);
    bool IsFrozen() const { return m_frozen != 0; }
    void Draw();
    void Update();
    void SetViewport(int width, int height);
    int GetWindowX() const { return m_windowX; }
    int GetWindowY() const { return m_windowY; }
    void InitGl();
    void SetClearColour(float r, float g, float b);
    void SetLetterbox(bool on);
    bool IsLetterboxOn() const { return m_letterbox != 0; }
    void PushColour(float r, float g, float b, float a);
    void PushAbsColour(float r, float g, float b, float a);
    void PopColour();
    void Fps();

    // Messages.
    void SendGameMessage(SharedPtr<Message> pMessage);
    void UpdateMessageQueue();
    void ProcessMessage(SharedPtr<Message> pMessage);
    void ClearMessages(int id);
    void ClearMessageQueue();
    void ForEachSpecialRecipient(void (SpecialRecipient::*pOperation)());
    const SpecialRecipientMap& GetSpecialRecipients() const { return m_specialRecipients; }

    // Game objects.
    Player* GetPlayer();
    GameObjectMap& GetGameObjects() { return m_gameObjects; }
    GameObjectMap& GetGameObjects(int levelId, int roomId);
    SharedPtr<GameObject> GetGameObject(int id);
    void HoldGameObject(int levelId, int roomId, SharedPtr<GameObject> pObject);
    void GameObjectChangeRoom(int id, int roomId);
    // Lets go of the object of the id: out of the map of all objects and
    // out of its room's map.
    void RemoveGameObject(int id);
    void ClearGameObjects();
    // Counts every hold, room change and clearing of game objects, so that
    // a reader may keep what it found in a room until the count moves.
    int GetGameObjectsChangeCount() const { return m_gameObjectsChangeCount; }

    // The network client, which no path of the game starts: connects to
    // "servername" and "serverport" and starts the receive thread.  False,
    // and nothing changed, while the thread started before still runs.
    bool NetworkInit();
    // Safe on any thread: the message waits until the main thread's next
    // delivery, which sends it on as SendGameMessage would.  The peer is not
    // trusted: at most MAX_NETWORK_MESSAGES wait (later ones are dropped),
    // the main thread drops every message that IsAcceptedFromNetwork
    // refuses, and at most MAX_NETWORK_MESSAGES_QUEUED of the peer's delayed
    // messages wait in the queue at once (later ones are dropped).  Every
    // message dropped, at any of the three, is counted.  The game's own
    // messages are never limited.
    void NetworkReceiveMessage(SharedPtr<Message> pMessage);
    // True while the receive thread that NetworkInit started still runs.
    bool IsNetworkReceiving();
    // How many messages from the network wait for the main thread.
    int NetworkMessagesWaiting();
    // How many delayed messages from the network wait in the queue, and how
    // many messages from the network were dropped during the run: while
    // MAX_NETWORK_MESSAGES waited, refused, or while the queue held its share.
    int NetworkMessagesQueued() const;
    int NetworkMessagesDropped() const { return m_networkMessagesDropped; }
    static const int MAX_NETWORK_MESSAGES = 1000;
    static const int MAX_NETWORK_MESSAGES_QUEUED = 1000;
    // The longest delay a network message may ask for, in seconds: an hour.
    static constexpr float MAX_NETWORK_DELAY = 3600.0f;

    // Loading.
    bool LoadFont();
    bool Load();
    bool ReLoad();
    bool LoadMinimum();
    bool LoadCharacters(const std::string& name);

    // Game flow.
    void StartGame(const std::string& unused);
    void GameOver();
    void LevelCompleted();
    // The game is about to end (Ctrl+Q, the window closed): the current state
    // keeps what it would have saved had it run its course.
    void Quit();
    void FinishCutScene();
    void PlayCutScene(int);
    SharedPtr<Camera> GetCamera();

    // Sound.
    bool PlayWav(const std::string& name, float volume);
    bool PlaySong(const std::string& name);
    void StopSong(const std::string& name);
    void CallbackSongFinished(const std::string& name);
    void SetSoundPlayer(SharedPtr<SoundPlayer> pPlayer);

    // Text and reports: a report scrolls on screen and goes to standard output.
    void ReportError(const std::string& message) const;
    void ClearText();
    TextWriter* GetTextWriter() { return m_pTextWriter; }
    void SetTextWriter(TextWriter* pWriter);
    void SetShowStats(bool on);

    // Maintenance.
    void Clear();
    void CleanUp();

    // The pad (engine/Pad.h): each goes to the current state.  The twelve
    // buttons and the stick are dropped while a fade runs; PlusLeft and
    // PlusRight pass only a change from pressed to released or back, and
    // the stick reads 0 inside the dead zone ("joystick_zero_zone").
    TREVALDER_PAD_DECLARED
    void MousePos(int x, int y);
    void MouseButton(bool down, bool ctrl, bool shift);
    bool OnKey(char key, bool down);
    bool IsMouseEnabled() const { return true; }

    // Members other parts reach.
    GameState* GetGameState() { return m_pGameState; }
    Keymap* GetKeymap() { return m_pKeymap.get(); }
    DayNightSky* GetDayNightSky() { return m_pSky.get(); }
    Lensflare* GetLensflare() { return m_pLensflare.get(); }
    Earthquake* GetEarthquake() { return m_pEarthquake.get(); }
    // The quad behind a cut-scene caption; the engine neither loads nor draws it.
    TexturedQuad* GetCaptionQuad() { return m_pCaptionQuad.get(); }
    bool IsJoystickEnabled() const { return m_joystickEnabled != 0; }
    void SetJoystickEnabled(bool enabled) { m_joystickEnabled = enabled; }
    // Whether the key help is drawn over states that show controls.
    void SetShowKeys(bool show) { m_showKeys = show; }
    bool GetShowKeys() const { return m_showKeys != 0; }
    bool IsLevelCompleted() const { return m_levelCompleted != 0; }

    ~Engine();

private:
    // The process state's reset of the engine (foundation/ProcessState.h):
    // everything back as the engine was made, with the states made at
    // start-up.  The game never calls it.
    static void ResetToStartUp();

    // A network message may reach only the player or a held game object
    // (never a special recipient: those open files, set the timer and the
    // speed, shake the view), with a state for its code and a finite delay
    // of at most MAX_NETWORK_DELAY.
    bool IsAcceptedFromNetwork(const Message& message);
    Engine();
    Engine(const Engine&);
    Engine& operator=(const Engine&);

    // Every report made anywhere reaches the engine through this sink.
    class Sink : public ErrorSink
    {
    public:
        void Report(const std::string& message) override;
    };

    struct Colour
    {
        float r, g, b, a;
    };

    // Scrolls the report on screen and writes it to standard output.
    void ShowReport(const std::string& message) const;
    // Every held game object back to state 0, for a new game or its end.
    void ResetGameObjects();
    // Ends a completed level: empties the message queue, plays the
    // completion sound and switches to the level-completed state.
    void ShowLevelCompleted();
    void SetState(SharedPtr<EngineState> pState);
    void Fade();
    void DoLetterbox();
    void UndoLetterbox();
    void InitFrame();
    void ClearScrollingLines();
    // A pad button, or an axis (0 inside the dead zone), to the current
    // state unless a fade runs.
    void ForwardButton(void (EngineState::*pButton)(bool), bool pressed);
    void ForwardAxis(void (EngineState::*pAxis)(float), float value);

    SharedPtr<Player> m_pPlayer;
    double m_time;
    float m_deltaTime;
    float m_maxDeltaTime;
    TextWriter* m_pTextWriter;
    std::map<std::string, SharedPtr<EngineState>> m_states;
    SharedPtr<EngineState> m_pCurrentState;
    SharedPtr<EngineState> m_pPendingState;
    std::deque<SharedPtr<EngineState>> m_stateStack;
    SharedPtr<SoundPlayer> m_pSoundPlayer;
    int m_fading;
    float m_fadeLevel;
    std::unique_ptr<ConfigFile> m_pConfig;
    std::string m_configFileName;
    float m_clearR, m_clearG, m_clearB;
    GameState* m_pGameState;
    GameObjectMap m_gameObjects;
    std::map<std::pair<int, int>, GameObjectMap> m_roomObjects;
    int m_gameObjectsChangeCount = 0;
    std::unique_ptr<TexturedQuad> m_pCaptionQuad;
    std::unique_ptr<MessageQueue> m_pMessageQueue;
    int m_windowX, m_windowY;
    float m_letterbox;
    float m_fadeR, m_fadeG, m_fadeB;
    int m_joystickEnabled;
    int m_lastPlusLeft, m_lastPlusRight;
    float m_joystickZeroZone;
    std::unique_ptr<Keymap> m_pKeymap;
    std::vector<Colour> m_colours;
    int m_frozen;
    float m_freezeTime;
    int m_showKeys;
    int m_showStats;
    std::unique_ptr<DayNightSky> m_pSky;
    std::unique_ptr<Lensflare> m_pLensflare;
    SpecialRecipientMap m_specialRecipients;
    SharedPtr<ClientSocket> m_pClientSocket;
    SharedPtr<MessageSerializer> m_pMessageSerializer;
    SharedPtr<ClientReceiveThread> m_pReceiveThread;
    // Messages from the receive thread, waiting for the main thread.
    std::unique_ptr<Mutex> m_pNetworkLock;
    std::vector<SharedPtr<Message>> m_networkMessages;
    // Counted on the receive thread and the main thread.
    std::atomic<int> m_networkMessagesDropped{0};
    std::unique_ptr<Earthquake> m_pEarthquake;
    int m_levelCompleted;
    Sink m_sink;

    // The frame-rate counter of Fps().
    static int s_intSec, s_oldIntSec, s_frames, s_fps;
};

} // namespace Trevalder

#endif
