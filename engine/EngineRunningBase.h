// Base of every state that shows a level.  Update is one world step: the
// sky, the current room's objects, the player and its movement, then the
// player's collisions with every object that has a location.  Draw places
// the camera (through the derived state's DoCameraWork), lights the scene
// and draws the player, the level, the opaque objects, the shadows and the
// translucent objects, in that order.  Objects out of play are neither
// updated (when visible), drawn, shadowed nor tested for collision.
#ifndef TREVALDER_ENGINE_RUNNING_BASE_H
#define TREVALDER_ENGINE_RUNNING_BASE_H

#include "engine/EngineState.h"

namespace Trevalder
{

class Camera;
class CharacterGameObject;
class Level;
class Player;
class VisibleGameObject;

class EngineRunningBase : public EngineState
{
public:
    EngineRunningBase() : m_pLevel(0), m_polygonCount(0) {}

    bool Initialise() override;
    void SetActive(bool) override {}
    bool Load() override { return true; }
    void Clear() override {}
    void Draw() override;
    void Update() override;

    // Places the camera; draws the sky box from there with DrawSkybox.
    virtual void DoCameraWork() = 0;
    // The player and the crate it carries.
    virtual void DrawPlayer();

    Player* GetPlayer();
    Level* GetLevel() { return m_pLevel; }
    bool IsUnderwater();
    void DrawSkybox();
    // The camera's rotation alone for the sky box (inside a pushed matrix),
    // then the camera's view: the usual DoCameraWork after any update.
    void ViewThrough(Camera* pCamera);
    // The glare of the sun in the camera's lens: outdoors, while the sky
    // shows its sparkle, when the sun is in view and nothing of the room's
    // scene stands between the camera and the sun.  No state calls it.
    void DrawLensflare();
    void UpdateGameObjects();
    void DrawGameObjects(bool translucent);
    void DrawGameObjectShadows();
    void DrawCharacterShadow(CharacterGameObject* pCharacter);
    void PlayerCollisionTest();
    void UpdateGameObjectHeightServer(VisibleGameObject*) {}
    int GetPolygonCount() const { return m_polygonCount; }
    // Draws what the game's leaf renderer holds (nothing without one); every
    // drawing that goes through it ends with this.
    static void FlushLeafRenderer();

protected:
    Level* m_pLevel;
    int m_polygonCount;
};

} // namespace Trevalder

#endif
