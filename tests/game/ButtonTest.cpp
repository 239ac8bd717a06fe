#include "game/Button.h"

#include "support/ContentFixture.h"
#include "support/ReportCapture.h"
#include "world/Message.h"
#include "world/Player.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Trevalder;

namespace
{

// A game object that notes each message it gets, with the engine time.
class Listener : public GameObject
{
public:
    void ReceiveMessage(const Message& m) override
    {
        heard.push_back(m.GetName() + "@" + std::to_string(static_cast<int>(Engine::Instance()->GetElapsedTime())));
        GameObject::ReceiveMessage(m);
    }
    void Draw() override {}
    const BoundingSphere* GetBoundingSphere() const override { return 0; }
    void CreateBoundingSphere(const Matrix&) override {}
    const char* GetTypeName() const override { return "listener"; }

    std::vector<std::string> heard;
};

const char* const SET_POSE = "0\n1\n0\n0\n90\n0\n";
const char* const UNSET_POSE = "0\n0\n0\n0\n0\n0\n";

class ButtonTest : public ContentFixture
{
protected:
    void SetUp() override
    {
        ContentFixture::SetUp();
        m_files->Write("knob.leaf", LeafFile(8, "4", 2, UpFacingSquare(-0.5f, 0.5f, 0, -0.5f, 0.5f), false));
        for (int id : {7, 8})
        {
            m_listeners.push_back(new Listener);
            m_listeners.back()->SetId(id);
            m_pEngine->HoldGameObject(0, 0, m_listeners.back());
        }
    }
    // A button of id 30 whose messages "open" (to 7) and "close" (to 8) take
    // the delay given.
    SharedPtr<Button> MakeButton(const std::string& delay = "3")
    {
        SharedPtr<Button> pButton(new Button);
        pButton->SetId(30);
        std::string messages = "2\nopen\n" + delay + "\n7\n20\nclose\n" + delay + "\n8\n21\n";
        EXPECT_TRUE(m_files->LoadRecord(std::string("knob.leaf\n") + SET_POSE + UNSET_POSE + messages,
                                       [&](File* pFile) { return pButton->Load(pFile); }));
        return pButton;
    }

    // Frames of dt seconds for the button.
    static void Run(Button* pButton, int frames, float dt = 0.025f)
    {
        for (int i = 0; i < frames; ++i)
        {
            StepFrame(dt);
            pButton->Update();
        }
    }

    float Height(Button* pButton) { return pButton->GetOrientation()->y; }

    std::vector<SharedPtr<Listener>> m_listeners;
};

} // namespace

TEST_F(ButtonTest, TheRecordNamesTheSolidBothPosesAndTheMessages)
{
    SharedPtr<Button> pButton = MakeButton();
    EXPECT_STREQ("button", pButton->GetTypeName());
    ASSERT_EQ(2, pButton->GetMessages().Size());
    EXPECT_EQ(30, pButton->GetMessages().Get(1)->GetSenderId());
    EXPECT_EQ(8, pButton->GetMessages().Get(1)->GetRecipientId());
    EXPECT_EQ(0.0f, Height(pButton.GetPtr())); // resting at the un-set pose

    const struct
    {
        std::string record;
        const char* message;
    } cases[] = {
        {"", "Expected solid name."},
        {"missing.leaf\n", "Bad solid name."},
        {"knob.leaf\n0\n1\n", "Failed to load set position."},
        {std::string("knob.leaf\n") + SET_POSE + "0\n", "Failed to load un-set position."},
        {std::string("knob.leaf\n") + SET_POSE + UNSET_POSE + "1\nopen\n", "Failed to load button messages."},
    };
    for (const auto& c : cases)
    {
        Button button;
        ReportCapture reports;
        EXPECT_FALSE(m_files->LoadRecord(c.record, [&](File* pFile) { return button.Load(pFile); })) << c.message;
        ASSERT_FALSE(reports.Lines().empty()) << c.message;
        EXPECT_EQ(c.message, reports.Lines().back());
    }
}

// Entering the room unsets the button, which travels a second from the set
// pose; touches count only once it rests unset, and set it once.
TEST_F(ButtonTest, ATouchSetsARestingUnsetButtonAndSendsItsListOnce)
{
    SharedPtr<Button> pButton = MakeButton("0");
    CharacterGameObject* pPlayer = m_pEngine->GetPlayer();
    pButton->OnRoomEntry();
    EXPECT_EQ(UNSET, pButton->GetState());
    Run(pButton.GetPtr(), 1);
    EXPECT_NEAR(0.975f, Height(pButton.GetPtr()), 1e-4f); // from the set pose down
    pButton->HandlePlayerCollision(pPlayer);              // moving: ignored
    Run(pButton.GetPtr(), 40);
    EXPECT_EQ(UNSET, pButton->GetState());
    EXPECT_TRUE(m_listeners[0]->heard.empty());
    ASSERT_FALSE(pButton->IsMoving());
    EXPECT_EQ(0.0f, Height(pButton.GetPtr()));

    pButton->HandlePlayerCollision(0);
    EXPECT_EQ(UNSET, pButton->GetState());
    pButton->HandlePlayerCollision(pPlayer);
    EXPECT_EQ(SET, pButton->GetState());
    // Sent at once, a second after the room was entered.
    EXPECT_EQ((std::vector<std::string>{"open@1"}), m_listeners[0]->heard);
    EXPECT_EQ((std::vector<std::string>{"close@1"}), m_listeners[1]->heard);
    EXPECT_EQ(SET, m_listeners[0]->GetState());
    Run(pButton.GetPtr(), 41);
    pButton->HandlePlayerCollision(pPlayer); // set and resting: stays set, sends nothing
    EXPECT_EQ(SET, pButton->GetState());
    EXPECT_EQ(1u, m_listeners[0]->heard.size());
    EXPECT_EQ(*pButton->GetOrientation(), MakeOrientation(0, 1, 0, 0, 90, 0));
}

// Any state but SET unsets; a request while moving, SET included, is
// ignored whichever way the button moves.
TEST_F(ButtonTest, StateRequestsWaitForTheMoveToFinish)
{
    SharedPtr<Button> pButton = MakeButton();
    pButton->SetState(SET);
    Run(pButton.GetPtr(), 10);
    pButton->SetState(UNSET);
    EXPECT_EQ(SET, pButton->GetState());
    Run(pButton.GetPtr(), 31);
    pButton->SetState(OUT_OF_PLAY); // a move to the un-set pose
    EXPECT_EQ(UNSET, pButton->GetState());
    Run(pButton.GetPtr(), 10);
    pButton->SetState(SET);
    EXPECT_EQ(UNSET, pButton->GetState());
    EXPECT_TRUE(pButton->IsMoving());
}

// A long last frame takes the travel past its end: the button stops
// exactly at its pose, and passes its poses in between in proportion.
TEST_F(ButtonTest, AnOvershootingFrameEndsOnThePose)
{
    SharedPtr<Button> pButton = MakeButton();
    pButton->Set(true);
    Run(pButton.GetPtr(), 12); // 0.3 s
    EXPECT_NEAR(0.3f, Height(pButton.GetPtr()), 1e-4f);
    EXPECT_NEAR(27.0f, pButton->GetOrientation()->yRot, 1e-3f);
    Run(pButton.GetPtr(), 27); // 0.975 s
    EXPECT_TRUE(pButton->IsMoving());
    Run(pButton.GetPtr(), 1, 0.033f);
    EXPECT_FALSE(pButton->IsMoving());
    EXPECT_EQ(1.0f, Height(pButton.GetPtr()));
    EXPECT_EQ(90.0f, pButton->GetOrientation()->yRot);
}

// Setting the button again while the messages of the last set still wait
// queues them again: each send is delivered once, at its own time.
TEST_F(ButtonTest, EachSetsMessagesArriveOnceEvenWhenTheLastOnesStillWait)
{
    SharedPtr<Button> pButton = MakeButton("3");
    pButton->Set(true); // at 0: due at 3
    Run(pButton.GetPtr(), 41);
    pButton->Set(false);
    Run(pButton.GetPtr(), 41);
    pButton->Set(true); // at 2.05: due at 5.05
    for (double t : {2.5, 3.5, 4.5, 5.5, 9.0})
    {
        At(t);
    }
    EXPECT_EQ((std::vector<std::string>{"open@3", "open@5"}), m_listeners[0]->heard);
    EXPECT_EQ((std::vector<std::string>{"close@3", "close@5"}), m_listeners[1]->heard);
}
