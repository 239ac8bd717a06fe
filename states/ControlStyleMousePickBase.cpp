/*
 * Turns a mouse click into a player behaviour by colour picking. A click, a button release with no
 * move of more than a pixel in the last pointer report, is stored, and the next Draw redraws into
 * the single pixel under the pointer. First the level is drawn in black and each visible game
 * object in one of seven pick colours, with the pixel read back after every seven objects; a hit
 * makes the player drop or rotate its crate or start collecting the object, as its piece mover
 * allows. Otherwise the space around the origin is split into ever smaller white boxes, the unit
 * boxes on the line of sight are kept, and the farthest one with ground in it becomes a run-to
 * target. Behaviours are built once and looked up by name; Update drives whichever one was started
 * last.
 */
#include "states/ControlStyleMousePickBase.h"

#include "ai/AiCollectBehaviour.h"
#include "ai/AiJumpDownBehaviour.h"
#include "ai/AiPlaceBehaviour.h"
#include "ai/AiRotateBehaviour.h"
#include "ai/AiRunToBehaviour.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "foundation/ProcessState.h"
#include "game/IdleBehaviour.h"
#include "scene/BoundingBox.h"
#include "scene/BoundingSphere.h"
#include "scene/Frustum.h"
#include "states/EngineRunning.h"
#include "world/HeightServer.h"
#include "world/Level.h"
#include "world/Player.h"
#include "world/Target.h"
#include "world/VisibleGameObject.h"

#include <GL/gl.h>

#include <cmath>

namespace Trevalder
{

// Black is not among these: the cleared pixel and the level are drawn black, and that colour must
// name no object.
const Colour ControlStyleMousePickBase::s_colours[NUM_PICK_COLOURS] = {
    Colour(1, 0, 0, 1), Colour(0, 1, 0, 1), Colour(1, 1, 0, 1), Colour(0, 0, 1, 1),
    Colour(1, 0, 1, 1), Colour(0, 1, 1, 1), Colour(1, 1, 1, 1)};

namespace
{

const Colour WHITE(1, 1, 1, 1);

// The button's last state, and whether any button event was seen yet: the
// first event of the run always counts as a change.
bool s_buttonSeen = false;
bool s_lastDown = false;
// The pick colour the next object gets.
int s_nextPickColour = 0;

// Registered with ProcessState; it clears the button memory and restarts the colour cycle.
void ResetPicking()
{
    s_buttonSeen = false;
    s_lastDown = false;
    s_nextPickColour = 0;
}
const bool s_resetRegistered = ProcessState::Register(&ResetPicking);
// The searched cube: centred at (0, 64, 0), half side 64.
const float SPACE_CENTRE_Y = 64;
// Space picking covers x and z from -64 to 64 and y from 0 to 128; halving the side of 64 six
// times reaches the unit boxes that are kept.
const float SPACE_HALF = 64;
// The run-to target's radius.
const float TARGET_RADIUS = 1.0f;

// One drawing for picking: the running state's view and frustum, with
// lighting, texturing and fog off and every draw cut to the pixel under
// the pointer, which starts black with its depth cleared.  When it ends
// that pixel is cleared again as the frame cleared it and every GL state
// and matrix is as before, so nothing of the pick reaches the frame.
class PickPass
{
public:
    PickPass(int x, int glY)
    {
        // Saved here because the destructor must clear with these values while the pass's black
        // clear values are still set, before the attribute pop.
        glGetFloatv(GL_COLOR_CLEAR_VALUE, m_clearColour);
        glGetFloatv(GL_DEPTH_CLEAR_VALUE, &m_clearDepth);
        glMatrixMode(GL_PROJECTION);
        glPushMatrix();
        glMatrixMode(GL_MODELVIEW);
        glPushMatrix();
        glPushAttrib(GL_ALL_ATTRIB_BITS);
        glEnable(GL_SCISSOR_TEST);
        // The scissor confines draws and clears to the one pixel, so the pass's clears leave the
        // rest of the frame as it was.
        glScissor(x, glY, 1, 1);
        // The camera work comes after the pushes so the pass sees the running state's view, and
        // the frustum is rebuilt from that view for the culled draws.
        ER()->DoCameraWork();
        Frustum::Instance()->Create();
        glDisable(GL_LIGHTING);
        glDisable(GL_TEXTURE_2D);
        glDisable(GL_FOG);
        glClearColor(0, 0, 0, 1);
        glClearDepth(1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    ~PickPass()
    {
        glClearColor(m_clearColour[0], m_clearColour[1], m_clearColour[2], m_clearColour[3]);
        glClearDepth(m_clearDepth);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glPopAttrib();
        glMatrixMode(GL_PROJECTION);
        glPopMatrix();
        glMatrixMode(GL_MODELVIEW);
        glPopMatrix();
    }

    PickPass(const PickPass&) = delete;
    PickPass& operator=(const PickPass&) = delete;

private:
    GLfloat m_clearColour[4];
    GLfloat m_clearDepth;
};

} // namespace

ControlStyleMousePickBase::ControlStyleMousePickBase()
{
    // Reset runs first so the selection and click fields hold their start values; each behaviour
    // is then owned by the map and drives the player found now.
    Reset();
    Player* pPlayer = GetPlayer();
    const std::pair<const char*, Behaviour*> behaviours[] = {
        {"idle", new IdleBehaviour},          {"collect", new AiCollectBehaviour}, {"place", new AiPlaceBehaviour},
        {"rotate", new AiRotateBehaviour},    {"jump", new AiJumpDownBehaviour},  {"runto", new AiRunToBehaviour}};
    for (const std::pair<const char*, Behaviour*>& entry : behaviours)
    {
        entry.second->SetCharacter(pPlayer);
        m_behaviours[entry.first] = entry.second;
    }
}

Behaviour* ControlStyleMousePickBase::GetBehaviour(const std::string& name) const
{
    std::map<std::string, SharedPtr<Behaviour> >::const_iterator it = m_behaviours.find(name);
    // Null for an unknown name; the map keeps ownership.
    return it == m_behaviours.end() ? 0 : it->second.GetPtr();
}

void ControlStyleMousePickBase::Reset()
{
    m_pCurrentBehaviour = 0;
    m_selectedId = -1;
    // False here means the first release after a reset counts as a click even before any pointer
    // report.
    m_moved = false;
    m_clicked = false;
}

void ControlStyleMousePickBase::MousePos(int x, int y)
{
    // Only the last report decides: from (10, 10), a move to (12, 10) counts as a move, but a move
    // to (11, 11) does not.
    m_moved = std::abs(static_cast<double>(x) - m_mouseX) > 1 || std::abs(static_cast<double>(y) - m_mouseY) > 1;
    m_mouseX = x;
    m_mouseY = y;
}

void ControlStyleMousePickBase::MouseButton(bool down, bool, bool)
{
    // A repeat of the last button state is ignored, except for the very first event seen.
    if (s_buttonSeen && down == s_lastDown)
    {
        return;
    }
    s_buttonSeen = true;
    s_lastDown = down;
    // Only a release counts, and picking waits for Draw, which runs before the scene is drawn.
    if (!down && !m_moved)
    {
        m_clicked = true;
    }
}

void ControlStyleMousePickBase::Update()
{
    if (m_pCurrentBehaviour)
    {
        m_pCurrentBehaviour->Update();
    }
}

void ControlStyleMousePickBase::Draw()
{
    if (!m_clicked)
    {
        return;
    }
    // Cleared before picking, so each click is handled once whatever the pick finds.
    m_clicked = false;
    Player* pPlayer = GetPlayer();
    PickDraw();
    if (m_selectedId != -1)
    {
        switch (pPlayer->GetCurrentAction())
        {
        case PieceMover::ACTION_ROTATE:
        case PieceMover::ACTION_DROP:
            // Whatever object was clicked.
            DoAction(true);
            break;
        case PieceMover::ACTION_TAKE:
            break;
        case PieceMover::ACTION_NONE:
            // Collect goes for the clicked object itself.
            Start("collect", Engine::Instance()->GetGameObject(m_selectedId));
            break;
        }
        // An object hit never falls through to space picking, even when the offered action does
        // nothing.
        return;
    }
    if (PickSpaceDraw())
    {
        SharedPtr<Target> pTarget(new Target);
        pTarget->SetSphere(BoundingSphere(m_targetPoint, TARGET_RADIUS));
        Start("runto", SharedPtr<GameObject>(pTarget.GetPtr()));
    }
}

void ControlStyleMousePickBase::Start(const std::string& name, SharedPtr<GameObject> pTarget)
{
    // Both names used here, collect and runto, are built in the constructor.
    Behaviour* pBehaviour = GetBehaviour(name);
    pBehaviour->SetTarget(pTarget);
    m_pCurrentBehaviour = pBehaviour;
    pBehaviour->OnActivated();
    // Starting a behaviour ends the chance to rotate the crate last placed, as a joystick move
    // does.
    GetPlayer()->ResetPieceCanRotate();
}

bool ControlStyleMousePickBase::PointerInWindow() const
{
    const Engine* pEngine = Engine::Instance();
    // Pixel coordinates with y from the top, checked against the window size before any pixel is
    // read.
    return m_mouseX >= 0 && m_mouseX < pEngine->GetWindowX() && m_mouseY >= 0 && m_mouseY < pEngine->GetWindowY();
}

void ControlStyleMousePickBase::PickDraw()
{
    m_selectedId = -1;
    EngineRunning* pRunning = ER();
    if (!pRunning || !pRunning->GetLevel() || !PointerInWindow())
    {
        return;
    }
    {
        // GL counts rows from the bottom: in a 480-row window, pointer y 0 becomes row 479.
        PickPass pass(m_mouseX, Engine::Instance()->GetWindowY() - 1 - m_mouseY);
        // The level goes first, in black, which matches no pick colour, so a click on the level
        // alone selects nothing.
        PickDrawScene();
        PickDrawGameObjects();
    }
    if (m_selectedId == -1)
    {
        return;
    }
    SharedPtr<GameObject> pObject = Engine::Instance()->GetGameObject(m_selectedId);
    const Orientation* pOrientation = pObject ? pObject->GetOrientation() : 0;
    // Only an object with an orientation and in the UNKNOWN state stays selected, and its position
    // becomes the target point.
    if (!pOrientation || pObject->GetState() != UNKNOWN)
    {
        m_selectedId = -1;
        return;
    }
    m_targetPoint = pOrientation->GetVertex();
}

void ControlStyleMousePickBase::PickDrawScene()
{
    Engine::Instance()->PushAbsColour(0, 0, 0, 1);
    ER()->GetLevel()->Draw();
    EngineRunningBase::FlushLeafRenderer();
    Engine::Instance()->PopColour();
}

void ControlStyleMousePickBase::PickDrawGameObjects()
{
    Engine* pEngine = Engine::Instance();
    Level* pLevel = ER()->GetLevel();
    int drawn = 0;
    for (const Engine::GameObjectMap::value_type& entry : pEngine->GetGameObjects(pLevel->GetId(), pLevel->GetRoomId()))
    {
        VisibleGameObject* pObject = dynamic_cast<VisibleGameObject*>(entry.second.GetPtr());
        if (!pObject || !pObject->IsVisible() || pObject->GetState() == OUT_OF_PLAY)
        {
            continue;
        }
        // An entry is overwritten when its colour comes round again, so it names the latest object
        // drawn in that colour.
        const Colour colour = GetObjectPickColour(entry.first);
        pEngine->PushAbsColour(colour.r, colour.g, colour.b, colour.a);
        glPushMatrix();
        pObject->CullDraw(Frustum::Instance());
        glPopMatrix();
        pEngine->PopColour();
        // Any seven in a row have seven colours: the pixel names one of them.
        if (++drawn % NUM_PICK_COLOURS == 0)
        {
            // The flush makes the batched draws reach the pixel before it is read; a hit stops the
            // loop before the eighth object reuses red.
            EngineRunningBase::FlushLeafRenderer();
            if (GetSelectedObject())
            {
                return;
            }
        }
    }
    // The last, partial group is flushed and read as well; a miss leaves no stale id behind.
    EngineRunningBase::FlushLeafRenderer();
    if (!GetSelectedObject())
    {
        m_selectedId = -1;
    }
}

Colour ControlStyleMousePickBase::GetObjectPickColour(int id)
{
    // The index is file-wide, so the cycle carries over between picks; at index 6 white is handed
    // out and the index wraps to 0.
    const Colour colour = s_colours[s_nextPickColour];
    m_pickColours[colour] = id;
    s_nextPickColour = (s_nextPickColour + 1) % NUM_PICK_COLOURS;
    return colour;
}

bool ControlStyleMousePickBase::GetObjectPickId(const Colour& colour, int* pId)
{
    std::map<Colour, int>::const_iterator it = m_pickColours.find(colour);
    // Black has no entry, so an empty pixel returns false and leaves *pId unchanged.
    if (it == m_pickColours.end())
    {
        return false;
    }
    *pId = it->second;
    return true;
}

Colour ControlStyleMousePickBase::ReadCursorColour()
{
    if (!PointerInWindow())
    {
        // Off-window reads as black, which names no object and fails the white test.
        return Colour(0, 0, 0, 1);
    }
    GLfloat rgb[3] = {0, 0, 0};
    // Alpha is fixed at 1, as in every pick colour.
    glReadPixels(m_mouseX, Engine::Instance()->GetWindowY() - 1 - m_mouseY, 1, 1, GL_RGB, GL_FLOAT, rgb);
    return Colour(rgb[0], rgb[1], rgb[2], 1.0f);
}

bool ControlStyleMousePickBase::GetSelectedObject()
{
    return GetObjectPickId(ReadCursorColour(), &m_selectedId);
}

bool ControlStyleMousePickBase::PickSpaceDraw()
{
    m_spaceHits.clear();
    EngineRunning* pRunning = ER();
    if (!pRunning || !pRunning->GetLevel() || !PointerInWindow())
    {
        return false;
    }
    {
        PickPass pass(m_mouseX, Engine::Instance()->GetWindowY() - 1 - m_mouseY);
        // Every box the line of sight passes through, near or far; boxes are
        // seen from inside too.
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        // The search starts with the eight boxes of side 64 around (0, 64, 0).
        PickSpaceDrawSections(0, SPACE_CENTRE_Y, 0, SPACE_HALF);
    }
    VertexBase point;
    if (!ChooseGroundPoint(&point))
    {
        return false;
    }
    m_targetPoint = point;
    return true;
}

void ControlStyleMousePickBase::PickSpaceDrawSections(float x, float y, float z, float h)
{
    PickSpaceDrawOneSection(x - h, x, y, y + h, z, z + h, h);
    PickSpaceDrawOneSection(x, x + h, y, y + h, z, z + h, h);
    PickSpaceDrawOneSection(x - h, x, y - h, y, z, z + h, h);
    PickSpaceDrawOneSection(x, x + h, y - h, y, z, z + h, h);
    PickSpaceDrawOneSection(x - h, x, y, y + h, z - h, z, h);
    PickSpaceDrawOneSection(x, x + h, y, y + h, z - h, z, h);
    PickSpaceDrawOneSection(x - h, x, y - h, y, z - h, z, h);
    PickSpaceDrawOneSection(x, x + h, y - h, y, z - h, z, h);
}

void ControlStyleMousePickBase::PickSpaceDrawOneSection(float xmin, float xmax, float ymin, float ymax, float zmin,
                                                        float zmax, float h)
{
    Engine* pEngine = Engine::Instance();
    pEngine->PushAbsColour(1, 1, 1, 1);
    BoundingBox(xmin, xmax, ymin, ymax, zmin, zmax).DrawSolid();
    pEngine->PopColour();
    // With the depth test off, the pixel turns white exactly when this box covers it, so it is
    // read straight after each box.
    const Colour seen = ReadCursorColour();
    // The pixel is black again for the next box.
    glClear(GL_COLOR_BUFFER_BIT);
    if (seen != WHITE)
    {
        return;
    }
    if (h > 1)
    {
        // For example, a hit box from (0, 64, 0) to (64, 128, 64) recurses at its centre (32, 96,
        // 32) with h 32, drawing its eight octants.
        PickSpaceDrawSections((xmin + xmax) / 2, (ymin + ymax) / 2, (zmin + zmax) / 2, h / 2);
    }
    else
    {
        // A unit box on the line of sight is kept by its minimum corner.
        m_spaceHits.push_back(VertexBase(xmin, ymin, zmin));
    }
}

bool ControlStyleMousePickBase::ChooseGroundPoint(VertexBase* pPoint)
{
    Level* pLevel = ER()->GetLevel();
    SharedPtr<Camera> pCamera = ER()->GetCamera();
    if (!pCamera)
    {
        return false;
    }
    const VertexBase eye = pCamera->GetOrientation()->GetVertex();
    float farthest = -1;
    for (const VertexBase& corner : m_spaceHits)
    {
        // The centre of the unit box whose minimum corner was kept.
        const VertexBase centre(corner.x + 0.5f, corner.y + 0.5f, corner.z + 0.5f);
        HeightServer ground;
        pLevel->GetHeightServer(&ground, BoundingSphere(centre, 1.0f));
        // The box counts only when the height query at its centre, between its bottom and top,
        // finds a polygon.
        if (!ground.GetHeightPoly(centre.x, corner.y + 1, corner.y, centre.z))
        {
            continue;
        }
        // Squared distances are enough for the comparison; any kept box beats the start value of
        // -1, and the farthest box with ground wins.
        const float squareDistance = SquareDist(eye, centre);
        if (squareDistance > farthest)
        {
            farthest = squareDistance;
            *pPoint = corner;
        }
    }
    // False when no kept box had ground, in which case *pPoint is left unchanged.
    return farthest >= 0;
}

} // namespace Trevalder
