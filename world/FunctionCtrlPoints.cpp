/*
 * Drives an orientation along timed control points. Load reads at least four points. Each Recalc
 * advances the clock, finds the first point from index 2 onward whose time is still ahead, and
 * interpolates within the segment before it using the four points around that segment. Angles move
 * linearly, while the position follows a cubic Hermite curve.
 */
#include "world/FunctionCtrlPoints.h"

#include "foundation/File.h"

namespace Trevalder
{

const std::string FunctionCtrlPoints::Name = "points";

void Interpolate(float time, TimedPoint* points, Orientation* pOut)
{
    const TimedPoint& p0 = points[0];
    const TimedPoint& p1 = points[1];
    const TimedPoint& p2 = points[2];
    const TimedPoint& p3 = points[3];

    // Before p1's time the output is left untouched.
    if (time < p1.first)
    {
        return;
    }
    float span = p2.first - p1.first;
    // t runs from 0 at p1 to 1 at p2, and a zero span gives 1 instead of a division by zero.
    // Example: p1 at 2 s, p2 at 4 s and a time of 3 give t = 0.5.
    float t = span > 0 ? (time - p1.first) / span : 1.0f;

    const Orientation& a = p1.second;
    const Orientation& b = p2.second;
    pOut->SetXRot(a.xRot + t * (b.xRot - a.xRot));
    pOut->SetYRot(a.yRot + t * (b.yRot - a.yRot));
    pOut->SetZRot(a.zRot + t * (b.zRot - a.zRot));

    VertexBase v0 = p0.second.GetVertex();
    VertexBase v1 = p1.second.GetVertex();
    VertexBase v2 = p2.second.GetVertex();
    VertexBase v3 = p3.second.GetVertex();

    // The tangents lean on the segment itself: half the incoming chord plus
    // the whole outgoing one.
    VertexBase m1 = v1;
    m1 -= v0;
    m1 *= 0.5f;
    m1 += v2;
    m1 -= v1;
    VertexBase m2 = v2;
    m2 -= v1;
    m2 *= 0.5f;
    m2 += v3;
    m2 -= v2;

    float t2 = t * t;
    float t3 = t2 * t;
    // Hermite basis: at t = 0 only h00 is 1, so the position is v1; at t = 1 only h01 is 1, so it
    // is v2.
    float h00 = 2 * t3 - 3 * t2 + 1;
    float h10 = t3 - 2 * t2 + t;
    float h11 = t3 - t2;
    float h01 = -2 * t3 + 3 * t2;

    pOut->x = v1.x * h00 + m1.x * h10 + m2.x * h11 + v2.x * h01;
    pOut->y = v1.y * h00 + m1.y * h10 + m2.y * h11 + v2.y * h01;
    pOut->z = v1.z * h00 + m1.z * h10 + m2.z * h11 + v2.z * h01;
}

bool FunctionCtrlPoints::Load(File* pFile)
{
    // Cleared first, so a load that fails partway leaves only the points read before the failure.
    m_points.clear();
    int count = 0;
    if (!pFile->ExpectInteger(&count, "Expected number of control points."))
    {
        return false;
    }
    if (count < 4)
    {
        pFile->ReportError("Required at least four control points.");
        return false;
    }
    for (int i = 0; i < count; ++i)
    {
        TimedPoint point(0.0f, Orientation());
        if (!pFile->ExpectFloat(&point.first, "Expected control point time value."))
        {
            return false;
        }
        // A nonzero first time is reported, forced to 0, and loading continues.
        if (i == 0 && point.first != 0)
        {
            pFile->ReportError("Warning: first control point time should be 0.");
            point.first = 0;
        }
        if (!point.second.Load(pFile))
        {
            pFile->ReportError("Failed to load orientation for control point.");
            return false;
        }
        m_points.push_back(point);
    }
    return true;
}

bool FunctionCtrlPoints::Load(const std::string& fileName)
{
    File file(true, true);
    if (!file.OpenRead(fileName))
    {
        return false;
    }
    return Load(&file);
}

void FunctionCtrlPoints::Recalc(Orientation* pO)
{
    m_time += FrameStep();
    int n = GetNumPoints();
    if (n < 4)
    {
        return;
    }
    // Example with points at 0, 1, 2, 3 and 4 s (n = 5) and a clock of 1.5: point 2 lies at 2 >
    // 1.5, so points 0 to 3 are passed and the segment from 1 s to 2 s is interpolated.
    for (int i = 2; i <= n - 2; ++i)
    {
        if (m_points[i].first > m_time)
        {
            Interpolate(m_time, &m_points[i - 2], pO);
            return;
        }
    }
    // The clock has reached point n - 2: start again next frame.
    m_time = 0;
}

void FunctionCtrlPoints::GetPoint(int i, float* pTime, Orientation* pO) const
{
    *pTime = m_points[i].first;
    *pO = m_points[i].second;
}

// Interpolates at the current clock, reading four consecutive points from four.
void FunctionCtrlPoints::Interp(TimedPoint* four, Orientation* pO) const
{
    Interpolate(m_time, four, pO);
}

} // namespace Trevalder
