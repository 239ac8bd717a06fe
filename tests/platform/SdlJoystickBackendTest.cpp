/*
 * Checks SdlJoystickBackend against SDL's virtual joystick. The backend is started, a virtual pad
 * with known counts, ids and name is attached, and then it is described, opened and read. Values
 * set on the virtual pad become visible only after the device's Refresh. Reads of elements that do
 * not exist, and reads after the pad is detached, return the backend's error codes and leave the
 * output value untouched.
 */
#include "platform/SdlJoystickBackend.h"
#include "support/DefaultSignals.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <memory>

namespace Trevalder
{

namespace
{

// SDL's own virtual joystick stands in for a plugged-in device.
int AttachVirtualPad()
{
    SDL_VirtualJoystickDesc desc;
    // Zeroing the description leaves every field the test does not set at zero.
    SDL_zero(desc);
    // SDL requires the description's version field to be set before it accepts the description.
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = 2;
    desc.nbuttons = 3;
    desc.vendor_id = 0x1234;
    desc.product_id = 0x5678;
    desc.name = "Test Pad";
    return SDL_JoystickAttachVirtualEx(&desc);
}

} // namespace

TEST(SdlJoystickBackendTest, ReadsTheAxesAndButtonsOfAnAttachedDevice)
{
    SdlJoystickBackend backend;
    ASSERT_TRUE(backend.Start());
    ASSERT_TRUE(backend.Start()) << "starting twice is harmless";
    int index = AttachVirtualPad();
    ASSERT_GE(index, 0) << SDL_GetError();
    // The attached pad must fall within the backend's device count, or Describe and Open would be
    // given an index past the list.
    ASSERT_GT(backend.GetDeviceCount(), index);

    JoystickDeviceInfo info = backend.Describe(index);
    EXPECT_EQ("Test Pad", info.name);
    // SDL's game-controller type is reported as "gamepad".
    EXPECT_EQ("gamepad", info.type);
    EXPECT_EQ(0x1234, info.vendor);
    EXPECT_EQ(0x5678, info.product);

    // The -7 is preset so the check below proves that Open wrote 0 on success.
    int result = -7;
    std::unique_ptr<JoystickDevice> pDevice(backend.Open(index, &result));
    ASSERT_TRUE(pDevice);
    EXPECT_EQ(0, result);
    EXPECT_EQ(2, pDevice->GetAxisCount());
    EXPECT_EQ(3, pDevice->GetButtonCount());
    long min = 0;
    long max = 0;
    pDevice->GetAxisRange(0, &min, &max);
    EXPECT_EQ(-32768, min);
    EXPECT_EQ(32767, max);

    SDL_Joystick* pVirtual = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    ASSERT_NE(nullptr, pVirtual);
    SDL_JoystickSetVirtualAxis(pVirtual, 0, 32767);
    SDL_JoystickSetVirtualAxis(pVirtual, 1, -32768);
    SDL_JoystickSetVirtualButton(pVirtual, 1, SDL_PRESSED);
    // Values set on the virtual pad are read only after this Refresh.
    pDevice->Refresh();

    long value = 0;
    EXPECT_EQ(0, pDevice->GetAxisValue(0, &value));
    EXPECT_EQ(32767, value);
    EXPECT_EQ(0, pDevice->GetAxisValue(1, &value));
    EXPECT_EQ(-32768, value);
    EXPECT_EQ(0, pDevice->GetButtonValue(0, &value));
    EXPECT_EQ(0, value);
    EXPECT_EQ(0, pDevice->GetButtonValue(1, &value));
    EXPECT_EQ(1, value);

    // The 99 marks the value, so the check below can show that failed reads do not write it.
    value = 99;
    EXPECT_EQ(SdlJoystickBackend::NO_SUCH_ELEMENT, pDevice->GetAxisValue(2, &value));
    EXPECT_EQ(SdlJoystickBackend::NO_SUCH_ELEMENT, pDevice->GetButtonValue(-1, &value));
    EXPECT_EQ(99, value) << "a failed read leaves the value alone";

    ASSERT_EQ(0, SDL_JoystickDetachVirtual(index));
    // After the detach, the next Refresh makes reads report DEVICE_DETACHED.
    pDevice->Refresh();
    EXPECT_EQ(SdlJoystickBackend::DEVICE_DETACHED, pDevice->GetAxisValue(0, &value));
    EXPECT_EQ(99, value);
}

// Ctrl-C and a polite request to end must still end the game: the joystick
// layer may not take the signals over for events that nobody reads.
TEST(SdlJoystickBackendTest, LeavesTheProgramsSignalsAlone)
{
    // defaults is made before the backend starts and is asked after Start, so any signal handler
    // that Start installed would show.
    DefaultSignals defaults;
    SdlJoystickBackend backend;
    ASSERT_TRUE(backend.Start());
    EXPECT_TRUE(defaults.AllStillDefault());
}

TEST(SdlJoystickBackendTest, NothingCanBeOpenedBeforeItStarts)
{
    SdlJoystickBackend backend;
    // Before Start, no devices are counted, and Open returns null with a nonzero result.
    EXPECT_EQ(0, backend.GetDeviceCount());
    int result = 0;
    EXPECT_EQ(nullptr, backend.Open(0, &result));
    EXPECT_NE(0, result);
}

} // namespace Trevalder
