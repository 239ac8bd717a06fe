// A first-person camera moved along a motion function: the camera of a cut
// scene's clip.  Each Draw lets the function advance and write the
// orientation, then sets the first-person view; without a function no view
// is set.
//
// Its record in a data file: the function's type name, then the name of the
// versioned data file that holds the function's own record.
#ifndef TREVALDER_CAMERA_PATH_H
#define TREVALDER_CAMERA_PATH_H

#include "engine/FirstPersonCamera.h"
#include "world/Function.h"

namespace Trevalder
{

class File;

class CameraPath : public FirstPersonCamera
{
public:
    void Draw() override;
    // Rewinds the function to time 0; the first-person offsets stay.
    void Reset() override;
    // Reads the record from an open text data file.  A function made from a
    // good type name is kept even when its data then fails to load.
    virtual bool Load(File* pFile);

    void SetFunction(SharedPtr<Function> pFunction) { m_pFunction = pFunction; }
    SharedPtr<Function> GetFunction() { return m_pFunction; }

private:
    SharedPtr<Function> m_pFunction;
};

} // namespace Trevalder

#endif
