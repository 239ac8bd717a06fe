// A 4x4 transform in OpenGL element order: element [c * 4 + r] is row r of
// column c, and elements 12, 13 and 14 hold the translation.  The rotation
// setters take radians.  A default-constructed matrix is all zero, not the
// identity.
//
// Products read left to right: a * b transforms a point by a first and then
// by b (in OpenGL's column-vector view it is the matrix b.a).
#ifndef TREVALDER_MATRIX_H
#define TREVALDER_MATRIX_H

#include "foundation/VertexBase.h"

#include <iosfwd>

namespace Trevalder
{

class Matrix
{
public:
    Matrix();

    // Each of these overwrites the whole matrix.
    void identity();
    void rotatex(float radians);
    void rotatey(float radians);
    void rotatez(float radians);
    void translate(float x, float y, float z);
    void Scale(float x, float y, float z);

    // Reads the current OpenGL model-view or projection matrix.
    void ModelView();
    void Projection();
    // Makes this the current OpenGL matrix.
    void LoadMatrix() const;

    // True with the inverse in *pOut; false, leaving *pOut alone, when the
    // determinant is below 0.0005 in magnitude.
    bool inverse(Matrix* pOut) const;

    // Every element within 5e-05.
    bool operator==(const Matrix& rhs) const;

    float& operator[](int i) { return m_e[i]; }
    float operator[](int i) const { return m_e[i]; }
    const float* Data() const { return m_e; }
    float* Data() { return m_e; }

private:
    float m_e[16];
};

Matrix operator*(const Matrix& a, const Matrix& b);

// The point transformed by the matrix (elements 3, 7, 11, 15 are not used).
// Inline: every placed mesh vertex goes through it.
inline VertexBase operator*(const VertexBase& p, const Matrix& m)
{
    return VertexBase(m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12],
                      m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
                      m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]);
}

// Four lines of four tab-separated elements, in storage order.
std::ostream& operator<<(std::ostream& os, const Matrix& m);

// Helpers of the inverse, over plain arrays of floats.
// The 3x3 minor leaving out elements i*4 .. i*4+3 and the j-th element of
// every other group of four, in order.
void m4_submat(const float* m, float* out, int i, int j);
float m3_det(const float* m3);
float m4_det(const float* m);
bool m4_inverse(float* out, const float* m);

} // namespace Trevalder

#endif
