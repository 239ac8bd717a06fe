/*
 * Drives MacJoystick through a fake joystick back end and checks what reaches the engine's current
 * state. The fixture loads a config that turns the joystick on with a dead zone of 0.2. It makes
 * PadState the engine's state, so each pad call is logged in m_calls, and it installs FakeBackend
 * through the static MacJoystick::SetBackend. FakeBackend lists devices, and each listed device
 * with a FakeDeviceState opens as a FakeDevice; the test sets that state's range, values and read
 * errors and reads back its refresh count. Tests call Connect before Poll, and Poll clears the log
 * each time. The last test swaps the fake for SDL's virtual joystick.
 */
#include "platform/MacJoystick.h"

#include "engine/Engine.h"
#include "engine/EngineState.h"
#include "platform/JoystickBackend.h"
#include "support/FileRoot.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Trevalder
{

namespace
{

// What the pad received, one entry per call, values exact.
struct PadCall
{
    std::string name;
    float value;
    // Exact float equality holds because every expected value in these tests is a multiple of
    // 1/128, such as 0.9921875 = 127/128, which a float holds exactly.
    bool operator==(const PadCall& rhs) const { return name == rhs.name && value == rhs.value; }
};

// Lets gtest print a mismatching PadCall as name(value), for example JoyX(0.203125).
std::ostream& operator<<(std::ostream& os, const PadCall& call)
{
    return os << call.name << "(" << call.value << ")";
}

typedef std::vector<PadCall> PadCalls;

class PadState : public EngineState
{
public:
    explicit PadState(PadCalls* pCalls) : m_pCalls(pCalls) {}
    void Draw() override {}
    // The bool arrives as 1 or 0 in the float value, so button calls compare as {"Blue", 1} or
    // {"Blue", 0}.
    void Red(bool p) override { Add("Red", p); }
    void Blue(bool p) override { Add("Blue", p); }
    void Green(bool p) override { Add("Green", p); }
    void Z(bool p) override { Add("Z", p); }
    void JoyX(float x) override { Add("JoyX", x); }
    void JoyY(float y) override { Add("JoyY", y); }

private:
    // m_pCalls is not owned; it points at the fixture's m_calls, which outlives the registered
    // state only for the length of one test.
    void Add(const char* pName, float value) { m_pCalls->push_back({pName, value}); }
    PadCalls* m_pCalls;
};

// A device whose element values and read failures the test sets.
struct FakeDeviceState
{
    // The defaults are a 0..255 range with both axes at 127, which the pad reads as 0, and three
    // released buttons.
    long min = 0;
    long max = 255;
    std::vector<long> axes = {127, 127};
    std::vector<long> buttons = {0, 0, 0};
    int axisError = 0;   // returned by every axis read when not 0
    int buttonError = 0; // returned by every button read when not 0
    // Counts Refresh calls, which tests use to tell whether this device was polled at all.
    int refreshes = 0;
};

class FakeDevice : public JoystickDevice
{
public:
    explicit FakeDevice(FakeDeviceState* pState) : m_pState(pState) {}
    int GetAxisCount() override { return static_cast<int>(m_pState->axes.size()); }
    int GetButtonCount() override { return static_cast<int>(m_pState->buttons.size()); }
    // Every axis reports the same range, so one min and max per device is enough for these tests.
    void GetAxisRange(int, long* pMin, long* pMax) override
    {
        *pMin = m_pState->min;
        *pMax = m_pState->max;
    }
    void Refresh() override { ++m_pState->refreshes; }
    int GetAxisValue(int axis, long* pValue) override
    {
        return Get(m_pState->axes, axis, m_pState->axisError, pValue);
    }
    int GetButtonValue(int button, long* pValue) override
    {
        return Get(m_pState->buttons, button, m_pState->buttonError, pValue);
    }

private:
    // A set error wins before any read and leaves *pValue alone. An index past the vector fails
    // the test through EXPECT_LT, and at() then throws instead of reading out of bounds.
    static int Get(const std::vector<long>& values, int index, int error, long* pValue)
    {
        if (error != 0)
        {
            return error;
        }
        EXPECT_LT(index, static_cast<int>(values.size())) << "read an element the device lacks";
        *pValue = values.at(static_cast<size_t>(index));
        return 0;
    }
    FakeDeviceState* m_pState;
};

// Devices listed by the test; a device without a state fails to open.
class FakeBackend : public JoystickBackend
{
public:
    struct Listed
    {
        JoystickDeviceInfo info;
        FakeDeviceState* pState;
    };

    // A null pState lists a device that fails to open, which stands for a device that cannot be
    // opened.
    void Add(const std::string& path, const std::string& name, FakeDeviceState* pState)
    {
        Listed listed;
        listed.info.path = path;
        listed.info.name = name;
        listed.info.type = "joystick";
        listed.pState = pState;
        m_devices.push_back(listed);
    }

    // Tests set m_startable to false to model an input layer that cannot start.
    bool Start() override { return m_startable; }
    int GetDeviceCount() override { return static_cast<int>(m_devices.size()); }
    JoystickDeviceInfo Describe(int index) override { return m_devices.at(static_cast<size_t>(index)).info; }
    // Every attempted index is recorded in m_opened, including failures, so tests can see which
    // devices Connect tried and in what order. A device without a state gives the fixed failure
    // code and a null device.
    JoystickDevice* Open(int index, int* pResult) override
    {
        m_opened.push_back(index);
        FakeDeviceState* pState = m_devices.at(static_cast<size_t>(index)).pState;
        *pResult = pState ? 0 : -536870212;
        return pState ? new FakeDevice(pState) : 0;
    }

    bool m_startable = true;
    std::vector<Listed> m_devices;
    std::vector<int> m_opened;
};

class MacJoystickTest : public FileRootTest
{
protected:
    // The config's first line is its version; "joystick y" enables polling and the zero zone of
    // 0.2 is what SmallDeflectionsStayInTheEnginesDeadZone checks. IMMEDIATE makes PadState
    // current before any poll.
    void SetUp() override
    {
        FileRootTest::SetUp();
        m_pEngine = Engine::Instance();
        m_dir.Write("game.cfg", "1\njoystick y\njoystick_zero_zone 0.2\n");
        ASSERT_TRUE(m_pEngine->LoadConfigFile("game.cfg"));
        m_pEngine->RegisterEngineState("joystick_pad", new PadState(&m_calls));
        m_pEngine->ChangeState("joystick_pad", Engine::IMMEDIATE);
        MacJoystick::SetBackend(&m_backend);
    }
    // The backend pointer is static, so it is cleared before m_backend is destroyed with the
    // fixture.
    void TearDown() override
    {
        MacJoystick::SetBackend(0);
        FileRootTest::TearDown();
    }

    // Connects to the one stick of the fake back end.
    void ConnectStick()
    {
        // With nothing listed before it, the stick is device 0. Clearing the log drops anything
        // Connect itself produced.
        m_backend.Add("/dev/input/event7", "Test Stick", &m_stick);
        ASSERT_TRUE(m_joystick.Connect(0));
        m_calls.clear();
    }

    // One poll, returning what reached the pad.
    PadCalls Poll()
    {
        m_calls.clear();
        m_joystick.Poll(m_pEngine);
        return m_calls;
    }

    Engine* m_pEngine = 0;
    PadCalls m_calls;
    FakeBackend m_backend;
    FakeDeviceState m_stick;
    // Members are destroyed in reverse order, so m_joystick goes before m_stick, which the opened
    // FakeDevice points at.
    MacJoystick m_joystick;
};

} // namespace

// Connect skips index 0 because its path holds MOUSE and index 1 because its name says Keyboard.
// It opens index 2, which fails with the fake's code, and then index 3, which opens, so m_opened
// is {2, 3}. Each device's path is printed in brackets, and each attempted device prints the
// joystick line and its Open result.
TEST_F(MacJoystickTest, TakesTheFirstDeviceThatIsNoMouseOrKeyboardAndOpens)
{
    FakeDeviceState mouse;
    FakeDeviceState keyboard;
    m_backend.Add("/devices/usb1/MOUSE@1", "Optical Wheel", &mouse);
    m_backend.Add("", "USB Keyboard", &keyboard);
    m_backend.Add("/dev/input/event5", "Broken Pad", 0);
    m_backend.Add("/dev/input/event7", "Test Stick", &m_stick);
    testing::internal::CaptureStdout();
    EXPECT_TRUE(m_joystick.Connect(0));
    std::string out = testing::internal::GetCapturedStdout();

    EXPECT_TRUE(m_joystick.IsConnected());
    EXPECT_EQ(std::vector<int>({2, 3}), m_backend.m_opened);
    EXPECT_NE(std::string::npos, out.find("[ /devices/usb1/MOUSE@1 ]"));
    EXPECT_NE(std::string::npos, out.find("Product = Test Stick"));
    EXPECT_NE(std::string::npos, out.find("THIS IS THE JOYSTICK, hopefully...\nOpen result = -536870212\n"));
    EXPECT_NE(std::string::npos, out.find("[ /dev/input/event7 ]\nTHIS IS THE JOYSTICK, hopefully...\nOpen result = 0\n"));

    // The device that failed to open is not the one polled.
    Poll();
    // One refresh of m_stick shows that the Test Stick at index 3, not the failed pad, is the
    // polled device.
    EXPECT_EQ(1, m_stick.refreshes);
}

TEST_F(MacJoystickTest, FindsNoJoystickWithoutATakeableDevice)
{
    FakeDeviceState mouse;
    // This mouse is known only by its path, since its name is empty. The broken pad is the only
    // device tried, and it fails.
    m_backend.Add("/dev/input/mouse0", "", &mouse);
    m_backend.Add("/dev/input/event2", "Broken Pad", 0);
    EXPECT_FALSE(m_joystick.Connect(0));
    EXPECT_FALSE(m_joystick.IsConnected());

    // Once Start fails, even a good stick listed afterwards gives no joystick.
    m_backend.m_startable = false;
    m_backend.Add("/dev/input/event7", "Test Stick", &m_stick);
    EXPECT_FALSE(m_joystick.Connect(0)) << "an input layer that cannot start has no joystick";

    Poll();
    // Polling without a connection reads no device.
    EXPECT_EQ(0, m_stick.refreshes);
}

TEST_F(MacJoystickTest, MapsTheAxisRangeOntoThePadWithYPushedForwardPositive)
{
    ConnectStick();
    struct Case
    {
        long min, max, raw;
        float pad;
    };
    // The expected values fit (raw - 127) / 128 for 0..255: 0 gives -127/128 = -0.9921875, 255
    // gives 1, and 160 gives 33/128 = 0.2578125. The 16-bit range maps to the same three points. A
    // raw 2000 beyond the maximum of 1023 stays at 1.0.
    const Case cases[] = {
        {0, 255, 0, -0.9921875f},     {0, 255, 127, 0.0f},      {0, 255, 255, 1.0f},
        {-32768, 32767, -32768, -0.9921875f}, {-32768, 32767, 0, 0.0f}, {-32768, 32767, 32767, 1.0f},
        {0, 255, 160, 0.2578125f},    {0, 1023, 2000, 1.0f}, // outside its range: clamped
    };
    for (const Case& c : cases)
    {
        m_stick.min = c.min;
        m_stick.max = c.max;
        // Both axes get the same raw value, so JoyY is expected as the negation of JoyX; the Y
        // axis is flipped so that pushing forward is positive.
        m_stick.axes = {c.raw, c.raw};
        EXPECT_EQ(PadCalls({{"JoyX", c.pad}, {"JoyY", -c.pad}}), Poll()) << c.raw << " in " << c.min << ".." << c.max;
    }
}

// In 0..255, 150 gives 23/128 = 0.1797, below the zone, so the pad gets 0. The value 153 gives
// 26/128 = 0.203125, which arrives unchanged, so the zone only zeroes small values and does not
// rescale the rest.
TEST_F(MacJoystickTest, SmallDeflectionsStayInTheEnginesDeadZone)
{
    ConnectStick();
    m_stick.axes = {150, 104}; // +-0.18 on the pad, inside the zone of 0.2
    EXPECT_EQ(PadCalls({{"JoyX", 0.0f}, {"JoyY", 0.0f}}), Poll());
    m_stick.axes = {153, 101}; // +-0.2 on the pad: the edge of the zone passes
    EXPECT_EQ(PadCalls({{"JoyX", 0.203125f}, {"JoyY", 0.203125f}}), Poll());
}

TEST_F(MacJoystickTest, SendsButtonsOnlyWhenTheyChangeAndNeverTheThird)
{
    ConnectStick();
    PadCalls sent;
    for (int frame = 0; frame < 10; ++frame)
    {
        // Button 0 is held from the first frame, button 1 from frame 5, and button 2 throughout;
        // the final poll releases all three.
        m_stick.buttons = {1, frame >= 5 ? 1 : 0, 1};
        for (const PadCall& call : Poll())
        {
            if (call.name != "JoyX" && call.name != "JoyY")
            {
                sent.push_back(call);
            }
        }
    }
    m_stick.buttons = {0, 0, 0};
    for (const PadCall& call : Poll())
    {
        if (call.name != "JoyX" && call.name != "JoyY")
        {
            sent.push_back(call);
        }
    }
    // Button 0 drives Blue and button 1 drives Z, each sent once per change, with released as the
    // starting state. Button 2 never reaches the pad, held or released.
    EXPECT_EQ(PadCalls({{"Blue", 1}, {"Z", 1}, {"Blue", 0}, {"Z", 0}}), sent);
}

TEST_F(MacJoystickTest, AFailedReadIsPrintedAndNotPassedOn)
{
    ConnectStick();
    m_stick.axes = {255, 0};
    m_stick.buttons = {1, 0, 0};
    // Every axis read now fails with this code, while the button reads still work.
    m_stick.axisError = 0x2c;
    testing::internal::CaptureStdout();
    PadCalls calls = Poll();
    std::string out = testing::internal::GetCapturedStdout();
    // Both axis values are dropped, but button 0 still arrives as Blue(1).
    EXPECT_EQ(PadCalls({{"Blue", 1}}), calls);
    // One line is printed per failed axis read, with the error in hex.
    EXPECT_EQ("getElementValue error = 2c\ngetElementValue error = 2c\n", out);

    m_stick.axisError = 0;
    // With the button reads failing, button 1 set to 1 sends no Z. The axes come through: 255
    // gives 1.0, and 0 gives -0.9921875, which the Y flip turns positive.
    m_stick.buttonError = 7;
    m_stick.buttons = {0, 1, 0};
    testing::internal::CaptureStdout();
    calls = Poll();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(PadCalls({{"JoyX", 1.0f}, {"JoyY", 0.9921875f}}), calls) << "the buttons keep their last state";
}

TEST_F(MacJoystickTest, ReadsOnlyTheElementsTheDeviceHas)
{
    // The device is set up with one axis and no buttons before Connect, so the counts read at
    // connect time match it.
    m_stick.axes = {255};
    m_stick.buttons = {};
    ConnectStick();
    testing::internal::CaptureStdout();
    EXPECT_EQ(PadCalls({{"JoyX", 1.0f}}), Poll());
    // Empty output shows that no read failed, and the fake's EXPECT_LT never fired, so only
    // existing elements were read.
    EXPECT_EQ("", testing::internal::GetCapturedStdout());
}

TEST_F(MacJoystickTest, PollsNothingWhileTheEnginesJoystickFlagIsOff)
{
    ConnectStick();
    m_pEngine->SetJoystickEnabled(false);
    EXPECT_TRUE(Poll().empty());
    // With the engine's joystick flag off, Poll does not even refresh the device.
    EXPECT_EQ(0, m_stick.refreshes);
}

TEST_F(MacJoystickTest, ReadsARealDeviceThroughSdl)
{
    // With no fake set, Connect goes to the real input layer, which here finds SDL's virtual
    // joystick.
    MacJoystick::SetBackend(0);
    // SDL's virtual joystick stands in for a plugged-in pad.  SDL is kept
    // off the program's signals, as the game keeps it.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    ASSERT_EQ(0, SDL_InitSubSystem(SDL_INIT_JOYSTICK));
    // The virtual joystick has 2 axes, 3 buttons and no hats.
    int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 2, 3, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    testing::internal::CaptureStdout();
    bool connected = m_joystick.Connect(0);
    testing::internal::GetCapturedStdout();
    ASSERT_TRUE(connected);

    SDL_Joystick* pVirtual = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    ASSERT_NE(nullptr, pVirtual);
    SDL_JoystickSetVirtualAxis(pVirtual, 0, SDL_JOYSTICK_AXIS_MAX);
    SDL_JoystickSetVirtualAxis(pVirtual, 1, SDL_JOYSTICK_AXIS_MIN);
    SDL_JoystickSetVirtualButton(pVirtual, 0, SDL_PRESSED);
    // The axis maximum gives 1.0 and the minimum gives -0.9921875, which the Y flip turns
    // positive; button 0 gives Blue.
    EXPECT_EQ(PadCalls({{"JoyX", 1.0f}, {"JoyY", 0.9921875f}, {"Blue", 1}}), Poll());
    // The backend is reset before SDL detaches the device and the subsystem quits.
    MacJoystick::SetBackend(0);
    SDL_JoystickDetachVirtual(index);
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

} // namespace Trevalder
