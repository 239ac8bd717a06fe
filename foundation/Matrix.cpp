/*
 * Implements the 4x4 float matrix on a 16-float array in OpenGL order. The setters overwrite every
 * element, the OpenGL calls copy the array to or from the current GL matrix, and the inverse goes
 * through the plain-array helpers at the end, which expand determinants by 3x3 minors.
 */
#include "foundation/Matrix.h"

#include <GL/gl.h>
#include <cmath>
#include <ostream>

namespace Trevalder
{

namespace
{
// Below this a matrix counts as singular.
const float SINGULAR_DETERMINANT = 0.0005f;
} // namespace

Matrix::Matrix()
{
    for (float& e : m_e)
    {
        e = 0.0f;
    }
}

void Matrix::identity()
{
    for (int i = 0; i < 16; ++i)
    {
        // Indices 0, 5, 10 and 15 are the ones divisible by 5, the diagonal of the 4x4 layout.
        m_e[i] = (i % 5 == 0) ? 1.0f : 0.0f;
    }
}

void Matrix::rotatex(float radians)
{
    identity();
    float c = static_cast<float>(std::cos(static_cast<double>(radians)));
    float s = static_cast<float>(std::sin(static_cast<double>(radians)));
    // Column 1 becomes (0, c, s) and column 2 becomes (0, -s, c), so x is left unchanged.
    m_e[5] = c;
    m_e[6] = s;
    m_e[9] = -s;
    m_e[10] = c;
}

void Matrix::rotatey(float radians)
{
    identity();
    float c = static_cast<float>(std::cos(static_cast<double>(radians)));
    float s = static_cast<float>(std::sin(static_cast<double>(radians)));
    m_e[0] = c;
    m_e[2] = -s;
    m_e[8] = s;
    m_e[10] = c;
}

void Matrix::rotatez(float radians)
{
    identity();
    float c = static_cast<float>(std::cos(static_cast<double>(radians)));
    float s = static_cast<float>(std::sin(static_cast<double>(radians)));
    m_e[0] = c;
    m_e[1] = s;
    m_e[4] = -s;
    m_e[5] = c;
}

void Matrix::translate(float x, float y, float z)
{
    identity();
    m_e[12] = x;
    m_e[13] = y;
    m_e[14] = z;
}

void Matrix::Scale(float x, float y, float z)
{
    *this = Matrix();
    m_e[0] = x;
    m_e[5] = y;
    m_e[10] = z;
    m_e[15] = 1.0f;
}

void Matrix::ModelView()
{
    glGetFloatv(GL_MODELVIEW_MATRIX, m_e);
}

void Matrix::Projection()
{
    glGetFloatv(GL_PROJECTION_MATRIX, m_e);
}

void Matrix::LoadMatrix() const
{
    glLoadMatrixf(m_e);
}

bool Matrix::inverse(Matrix* pOut) const
{
    // pOut may be this matrix itself, since m4_inverse builds its result aside.
    return m4_inverse(pOut->m_e, m_e);
}

bool Matrix::operator==(const Matrix& rhs) const
{
    for (int i = 0; i < 16; ++i)
    {
        if (std::fabs(m_e[i] - rhs.m_e[i]) > POINT_TOLERANCE)
        {
            return false;
        }
    }
    return true;
}

Matrix operator*(const Matrix& a, const Matrix& b)
{
    Matrix r;
    for (int i = 0; i < 4; ++i)
    {
        for (int j = 0; j < 4; ++j)
        {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k)
            {
                // Sums a's group i, element k against b's group k, element j; in OpenGL's column
                // order this is the product b.a.
                sum += a[i * 4 + k] * b[k * 4 + j];
            }
            r[i * 4 + j] = sum;
        }
    }
    return r;
}

std::ostream& operator<<(std::ostream& os, const Matrix& m)
{
    for (int row = 0; row < 4; ++row)
    {
        for (int col = 0; col < 4; ++col)
        {
            if (col > 0)
            {
                os << "\t";
            }
            os << m[row * 4 + col];
        }
        os << "\n";
    }
    return os;
}

void m4_submat(const float* m, float* out, int i, int j)
{
    int n = 0;
    for (int group = 0; group < 4; ++group)
    {
        if (group == i)
        {
            continue;
        }
        for (int k = 0; k < 4; ++k)
        {
            if (k != j)
            {
                out[n++] = m[group * 4 + k];
            }
        }
    }
}

float m3_det(const float* m3)
{
    // Cofactor expansion along the first group of a 3x3 array stored as three groups of three.
    return m3[0] * (m3[4] * m3[8] - m3[7] * m3[5]) - m3[1] * (m3[3] * m3[8] - m3[6] * m3[5]) +
           m3[2] * (m3[3] * m3[7] - m3[6] * m3[4]);
}

float m4_det(const float* m)
{
    float det = 0.0f;
    float sign = 1.0f;
    float minor[9];
    for (int j = 0; j < 4; ++j)
    {
        // Expands along group 0 with alternating signs, each minor dropping group 0 and element j.
        m4_submat(m, minor, 0, j);
        det += sign * m[j] * m3_det(minor);
        sign = -sign;
    }
    return det;
}

bool m4_inverse(float* out, const float* m)
{
    float det = m4_det(m);
    if (std::fabs(det) < SINGULAR_DETERMINANT)
    {
        return false;
    }
    // Built aside first, so out may be m itself.
    float result[16];
    float minor[9];
    for (int i = 0; i < 4; ++i)
    {
        for (int j = 0; j < 4; ++j)
        {
            float sign = ((i + j) % 2 == 0) ? 1.0f : -1.0f;
            m4_submat(m, minor, i, j);
            // Storing cofactor (i, j) at index i + 4 * j transposes the cofactors, so result is
            // the adjugate divided by the determinant.
            result[i + 4 * j] = sign * m3_det(minor) / det;
        }
    }
    for (int k = 0; k < 16; ++k)
    {
        out[k] = result[k];
    }
    return true;
}

} // namespace Trevalder
