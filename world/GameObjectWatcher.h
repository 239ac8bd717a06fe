// Sends its messages when an objective over other objects' states holds:
// on every update while it holds, with no latch, so its messages usually
// move the watched objects, or the watcher itself (code 2, out of play),
// into another state.  A delayed message sent again while the last one
// still waits is queued as a copy (the engine's rule), so every send keeps
// its own due time.  It has no place, sphere or look of its own.
//
// Record: an objective, then a message list whose sender is the watcher.
#ifndef TREVALDER_GAME_OBJECT_WATCHER_H
#define TREVALDER_GAME_OBJECT_WATCHER_H

#include "world/GameObject.h"
#include "world/MessageList.h"
#include "world/Objective.h"

namespace Trevalder
{

class GameObjectWatcher : public GameObject
{
public:
    // A failed objective adds "Failed to load objective." without a file
    // and line.
    bool Load(File* pFile) override;
    bool HasLocation() const override { return false; }
    void Draw() override {}
    const BoundingSphere* GetBoundingSphere() const override { return 0; }
    void CreateBoundingSphere(const Matrix&) override {}
    const char* GetTypeName() const override { return "watcher"; }
    // Sends the messages when the objective holds, unless out of play.
    void Update() override;

private:
    Objective m_objective;
    MessageList m_messages;
};

} // namespace Trevalder

#endif
