// The special recipient that plays cut scenes: a message's name is the
// cut-scene file to play.  The server loads it, turns the letterbox on,
// hands the sequence to the "cutscene" state and switches to it at once.
//
// The name may come from anywhere a message does, so only a bare file name
// of the data folder is taken (no "/" or "\" in it, and not "." or "..");
// another is reported and refused.  A file that does not load, or holds no clip,
// changes nothing.
#ifndef TREVALDER_CUT_SCENE_SERVER_H
#define TREVALDER_CUT_SCENE_SERVER_H

#include "world/ClipSequence.h"
#include "world/SpecialRecipient.h"

#include <string>

namespace Trevalder
{

class CutSceneServer : public SpecialRecipient
{
public:
    void ReceiveMessage(const Message& message) override;

    // The sequence of the cut-scene file; null after the loader's report.
    static SharedPtr<ClipSequence> GetScene(const std::string& name);
    // True for a name without a folder part or a way out of the data folder.
    static bool IsBareFileName(const std::string& name);
};

} // namespace Trevalder

#endif
