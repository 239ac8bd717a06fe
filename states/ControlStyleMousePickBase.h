// The mouse style ("mouse"): the player is not steered directly.  A click
// (the left button pressed and released with the last pointer report
// moving at most a pixel) is handled in the next Draw, before the frame is
// drawn:
// - on an object of the room in play (state 0): with a crate to rotate or
//   to drop, that is done as the action button does it, whatever object
//   was clicked; with a crate in reach to take, nothing; otherwise the
//   player walks to the object and takes it ("collect");
// - elsewhere, on the ground: the player runs there ("runto").
// The player then walks paths found over the running state's live graph.
//
// What lies under the pointer is found by drawing into the back buffer and
// reading the one pixel back: the room in black, then each visible object
// in play in a flat colour of seven, read after every seventh object (any
// seven in a row differ, so the colour names the object); with no object
// there, a search of unit boxes over the cube x and z from -64 to 64, y
// from 0 to 128, refining each box whose image covers the pointer.  Of the
// boxes found, the one where the line of sight meets the ground is taken:
// of those whose height range holds the ground under them, the farthest
// from the camera.  Lighting, texturing and fog are off for it, drawing is
// cut to the pixel under the pointer, and that pixel is cleared before and
// after, so nothing of the search reaches the frame.  A pointer outside
// the window picks nothing.
//
// It builds the six behaviours "idle", "collect", "place", "rotate", "jump"
// and "runto" for the player; only "collect" and "runto" are ever run.
#ifndef TREVALDER_CONTROL_STYLE_MOUSE_PICK_BASE_H
#define TREVALDER_CONTROL_STYLE_MOUSE_PICK_BASE_H

#include "foundation/VertexBase.h"
#include "scene/Colour.h"
#include "states/ControlStyleMouseBase.h"
#include "world/Behaviour.h"

#include <map>
#include <string>
#include <vector>

namespace Trevalder
{

class ControlStyleMousePickBase : public ControlStyleMouseBase
{
public:
    static const int NUM_PICK_COLOURS = 7;
    // Red, green, yellow, blue, magenta, cyan, white.  Black, the room's
    // colour, is none of them.
    static const Colour s_colours[NUM_PICK_COLOURS];

    // The six behaviours, none running.
    ControlStyleMousePickBase();

    void MousePos(int x, int y) override;
    // Only the first argument counts.
    void MouseButton(bool down, bool ctrl, bool shift) override;
    // The current behaviour's update.
    void Update() override;
    // No behaviour, nothing selected, no click waiting.
    void Reset() override;
    // Handles a waiting click.
    void Draw() override;

    // The object pick; the selected id is -1 when it finds none, or finds
    // one that is not in state 0.
    void PickDraw();
    void PickDrawScene();
    void PickDrawGameObjects();
    // The next colour of the table, which now names the id.
    Colour GetObjectPickColour(int id);
    bool GetObjectPickId(const Colour& colour, int* pId);
    // The pixel under the pointer (GL row window height - 1 - y); black
    // for a pointer outside the window.
    Colour ReadCursorColour();
    // Whether the pixel under the pointer names an object (then selected).
    bool GetSelectedObject();
    // The space search; true with the target point set to the ground box's
    // lower corner.
    bool PickSpaceDraw();
    void PickSpaceDrawSections(float x, float y, float z, float half);
    void PickSpaceDrawOneSection(float xmin, float xmax, float ymin, float ymax, float zmin, float zmax,
                                 float half);
    void DebugDraw() {}

    int GetSelectedId() const { return m_selectedId; }
    const VertexBase& GetTargetPoint() const { return m_targetPoint; }
    const std::vector<VertexBase>& GetSpaceHits() const { return m_spaceHits; }
    bool IsClicked() const { return m_clicked; }
    Behaviour* GetCurrentBehaviour() const { return m_pCurrentBehaviour; }
    // The behaviour built under the name, or null.
    Behaviour* GetBehaviour(const std::string& name) const;

private:
    bool PointerInWindow() const;
    // Of the space hits, the lower corner of the box where the line of
    // sight meets the ground; false when none holds the ground.
    bool ChooseGroundPoint(VertexBase* pPoint);
    // Makes the named behaviour current on the target; the player moves,
    // so the crate last placed can no longer be rotated.
    void Start(const std::string& name, SharedPtr<GameObject> pTarget);

    int m_selectedId;
    VertexBase m_targetPoint;
    std::map<Colour, int> m_pickColours;
    std::vector<VertexBase> m_spaceHits;
    bool m_clicked;
    Behaviour* m_pCurrentBehaviour;
    std::map<std::string, SharedPtr<Behaviour> > m_behaviours;
};

} // namespace Trevalder

#endif
