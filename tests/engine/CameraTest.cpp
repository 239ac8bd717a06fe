/*
 * Exercises the Camera base's mouse and player handling through DragRecorder, whose drawing does
 * nothing and whose OnMouseDrag logs each reported (dx, dy). With the button up MousePos only
 * remembers the point; with it down, moves of at most one pixel on both axes are ignored and the
 * old point kept, so drags are measured from the last reported position.
 */
#include "engine/Camera.h"

#include "world/CharacterGameObject.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace Trevalder;

namespace
{

// Records the drags the base reports.
class DragRecorder : public Camera
{
public:
    void Draw() override {}
    void DrawRotation() override {}
    void OnMouseDrag(int dx, int dy) override { drags.push_back(std::make_pair(dx, dy)); }

    std::vector<std::pair<int, int> > drags;
};

} // namespace

TEST(Camera, DragsAreReportedOnlyWithTheButtonDownAndPastOnePixel)
{
    DragRecorder camera;
    camera.MousePos(100, 100); // button up: remembered, no drag
    camera.MousePos(150, 150);
    EXPECT_TRUE(camera.drags.empty());

    camera.MouseButton(true, false, false);
    camera.MousePos(151, 149); // one pixel on each axis: nothing, position kept
    EXPECT_TRUE(camera.drags.empty());
    camera.MousePos(152, 150); // two pixels from the remembered (150, 150)
    ASSERT_EQ(1u, camera.drags.size());
    EXPECT_EQ(std::make_pair(2, 0), camera.drags[0]);
    camera.MousePos(152, 140); // moving up gives a positive dy
    ASSERT_EQ(2u, camera.drags.size());
    EXPECT_EQ(std::make_pair(0, 10), camera.drags[1]);

    camera.MouseButton(false, false, false);
    camera.MousePos(0, 0);
    EXPECT_EQ(2u, camera.drags.size());
}

TEST(Camera, ResetReleasesTheButton)
{
    DragRecorder camera;
    camera.MouseButton(true, true, false);
    // Reset drops the pressed button, so the later 20-pixel move reports nothing.
    camera.Reset();
    camera.MousePos(10, 10);
    camera.MousePos(30, 30);
    EXPECT_TRUE(camera.drags.empty());
}

TEST(Camera, HoldsItsPlayerUntilGivenAnotherOrGone)
{
    // The SharedPtr holds one reference; SetPlayer takes another, SetPlayer(0) gives it back, and
    // destroying the camera gives back the one it holds.
    SharedPtr<CharacterGameObject> pPlayer = new CharacterGameObject;
    {
        DragRecorder camera;
        camera.SetPlayer(pPlayer.GetPtr());
        EXPECT_EQ(2, pPlayer->GetRefCount());
        EXPECT_EQ(pPlayer.GetPtr(), camera.GetPlayer());
        camera.SetPlayer(0);
        EXPECT_EQ(1, pPlayer->GetRefCount());
        camera.SetPlayer(pPlayer.GetPtr());
    }
    EXPECT_EQ(1, pPlayer->GetRefCount());
}
