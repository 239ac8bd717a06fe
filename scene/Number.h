// On-screen numbers: a non-negative integer shown as a row of digits, most
// significant first.  SetNumber(305) shows 3, 0, 5; 0 shows one digit 0.  A
// negative value is refused: the number keeps what it showed.
//
// Number3d draws each digit as a 3-D solid from one shared table of ten
// digit solids, loaded once by Init from the scene files named by
// configuration keys "num_0" .. "num_9"; the digits stand s_digitWidth apart
// ("num_width").  Draw lowers the row by 0.5 and stands the digits up (they
// lie flat facing up), and places it by its justification: centred shifts
// the first digit's origin left by half a unit per digit after the first,
// right-aligned by a whole unit per digit after the first (units, whatever
// the digit width), left-aligned not at all.
//
// Number2d draws each digit as a flat picture on the text-cell grid, from
// ten textured quads loaded by Init from the images named by configuration
// keys "num2d_0" .. "num2d_9" with the alpha images "num2d_0_alpha" ..
// "num2d_9_alpha".  The game itself uses only Number3d.
#ifndef TREVALDER_NUMBER_H
#define TREVALDER_NUMBER_H

#include "foundation/SharedPtr.h"
#include "scene/SolidComponent.h"

#include <vector>

namespace Trevalder
{

class TexturedQuad;

class Number
{
public:
    enum Justification
    {
        CENTRE = 0,
        LEFT = 1,
        RIGHT = 2
    };

    Number() : m_value(-1), m_justification(CENTRE) {}
    virtual ~Number() {}

    virtual void Draw() = 0;
    // Shows n; nothing changes when n is what is shown already or negative.
    virtual void SetNumber(int n) = 0;

    // The value shown; -1 before the first SetNumber.
    int GetNumber() const { return m_value; }
    void SetJustify(Justification justification) { m_justification = justification; }
    Justification GetJustify() const { return m_justification; }

protected:
    // The decimal digits of n, most significant first, each as its table
    // entry; false (nothing changes) for a negative n or n already shown.
    template <class T>
    bool MakeDigits(int n, T* const table, std::vector<T>* pDigits);

    int m_value;
    Justification m_justification;
};

class Number3d : public Number
{
public:
    // Loads the ten digit solids and the digit width; false at the first
    // solid that cannot be loaded (its loader has reported why).
    static bool Init();

    void Draw() override;
    void SetNumber(int n) override;

    const std::vector<SharedPtr<SolidComponent>>& GetDigits() const { return m_digits; }
    static SharedPtr<SolidComponent> GetDigitSolid(int digit) { return s_digits[digit]; }
    static float GetDigitWidth() { return s_digitWidth; }

private:
    std::vector<SharedPtr<SolidComponent>> m_digits;

    static SharedPtr<SolidComponent> s_digits[10];
    static float s_digitWidth;
    // Back to no digits, as the program starts (foundation/ProcessState.h).
    static void ForgetDigits();
    static const bool s_startRegistered;
};

class Number2d : public Number
{
public:
    Number2d() : m_top(0), m_left(0), m_digitWidth(1), m_digitHeight(1) {}

    // Loads the ten digit pictures; false at the first that cannot be read.
    static bool Init();

    // Each digit from its left column onwards, digit width by digit height
    // cells; the justification is not used.
    void Draw() override;
    void SetNumber(int n) override;

    void SetPosition(float top, float left)
    {
        m_top = top;
        m_left = left;
    }
    void SetDigitSize(float width, float height)
    {
        m_digitWidth = width;
        m_digitHeight = height;
    }

private:
    std::vector<TexturedQuad*> m_digits;
    float m_top;
    float m_left;
    float m_digitWidth;
    float m_digitHeight;

    // Made by Init, kept to the end of the program.
    static TexturedQuad* s_digits[10];
    // Back to no digits, as the program starts (foundation/ProcessState.h).
    static void ForgetDigits();
    static const bool s_startRegistered;
};

template <class T>
bool Number::MakeDigits(int n, T* const table, std::vector<T>* pDigits)
{
    if (n < 0 || n == m_value)
    {
        return false;
    }
    m_value = n;
    pDigits->clear();
    do
    {
        pDigits->insert(pDigits->begin(), table[n % 10]);
        n /= 10;
    } while (n != 0);
    return true;
}

} // namespace Trevalder

#endif
