/*
 * Drives a path camera from a motion function that the factory makes from a type name. Load feeds
 * that function a separate data file, and Draw lets it write the orientation before the
 * first-person view is set.
 */
#include "engine/CameraPath.h"

#include "foundation/File.h"
#include "world/FunctionFactory.h"

#include <string>

namespace Trevalder
{

void CameraPath::Draw()
{
    if (!m_pFunction)
    {
        return;
    }
    // The function writes the orientation first, so the first-person Draw sets the view from the
    // new position.
    m_pFunction->Recalc(&m_orientation);
    FirstPersonCamera::Draw();
}

void CameraPath::Reset()
{
    if (m_pFunction)
    {
        m_pFunction->SetTime(0.0f);
    }
}

bool CameraPath::Load(File* pFile)
{
    std::string typeName;
    if (!pFile->ExpectDataLine(&typeName, "Expected path function name."))
    {
        return false;
    }
    // An empty name is refused before the factory is asked.
    if (typeName.empty())
    {
        pFile->ReportError("Empty path function name.");
        return false;
    }
    SharedPtr<Function> pFunction = FunctionFactory::Instance()->Create(typeName);
    if (!pFunction)
    {
        pFile->ReportError("Bad path function name.");
        return false;
    }
    m_pFunction = pFunction;

    std::string dataName;
    if (!pFile->ExpectDataLine(&dataName, "Expected file name of camera function data."))
    {
        return false;
    }
    File data;
    if (!data.OpenRead(dataName))
    {
        pFile->ReportError("Couldn't open camera path data file.");
        return false;
    }
    return m_pFunction->Load(&data);
}

} // namespace Trevalder
