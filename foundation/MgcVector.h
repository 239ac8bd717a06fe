// The geometry kit's vectors: plain 2-D and 3-D float vectors with the few
// operations the distance and intersection routines need.  Normalising a
// zero vector leaves it zero, so no caller ever divides by a zero length.
#ifndef TREVALDER_MGC_VECTOR_H
#define TREVALDER_MGC_VECTOR_H

#include <cmath>

namespace Trevalder
{
namespace Mgc
{

struct Vector2
{
    float x;
    float y;

    Vector2() : x(0), y(0) {}
    Vector2(float x_, float y_) : x(x_), y(y_) {}

    Vector2 operator+(const Vector2& v) const { return Vector2(x + v.x, y + v.y); }
    Vector2 operator-(const Vector2& v) const { return Vector2(x - v.x, y - v.y); }
    Vector2 operator*(float f) const { return Vector2(x * f, y * f); }
    float Dot(const Vector2& v) const { return x * v.x + y * v.y; }
    float Length() const { return static_cast<float>(std::sqrt(double(x) * x + double(y) * y)); }

    // Makes the vector unit length and returns the old length; a zero vector
    // (or one too short to divide by) stays as it is and 0 is returned.
    float Normalize()
    {
        float len = Length();
        if (len > 0.0f && std::isfinite(1.0f / len))
        {
            x /= len;
            y /= len;
            return len;
        }
        return 0.0f;
    }
};

struct Vector3
{
    float x;
    float y;
    float z;

    Vector3() : x(0), y(0), z(0) {}
    Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

    Vector3 operator+(const Vector3& v) const { return Vector3(x + v.x, y + v.y, z + v.z); }
    Vector3 operator-(const Vector3& v) const { return Vector3(x - v.x, y - v.y, z - v.z); }
    Vector3 operator*(float f) const { return Vector3(x * f, y * f, z * f); }
    float Dot(const Vector3& v) const { return x * v.x + y * v.y + z * v.z; }
    Vector3 Cross(const Vector3& v) const
    {
        return Vector3(y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x);
    }
    float SquaredLength() const { return x * x + y * y + z * z; }
    float Length() const
    {
        return static_cast<float>(std::sqrt(double(x) * x + double(y) * y + double(z) * z));
    }

    // As Vector2::Normalize: a zero vector stays zero.
    float Normalize()
    {
        float len = Length();
        if (len > 0.0f && std::isfinite(1.0f / len))
        {
            x /= len;
            y /= len;
            z /= len;
            return len;
        }
        return 0.0f;
    }
};

} // namespace Mgc
} // namespace Trevalder

#endif
