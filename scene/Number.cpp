/*
 * Holds the shared digit tables for both number kinds, fills them from configuration in Init,
 * turns a value into a row of table entries through MakeDigits, and draws that row. ForgetDigits,
 * registered with ProcessState during static initialisation, empties the tables again.
 */
#include "scene/Number.h"

#include "engine/EngineConfig.h"
#include "foundation/ProcessState.h"
#include "scene/SolidComponent.h"
#include "scene/TexturedQuad.h"

#include <GL/gl.h>

#include <cstdio>
#include <string>

namespace Trevalder
{

SharedPtr<SolidComponent> Number3d::s_digits[10];
float Number3d::s_digitWidth = 0;
TexturedQuad* Number2d::s_digits[10] = {};
const bool Number3d::s_startRegistered = ProcessState::Register(&Number3d::ForgetDigits);
const bool Number2d::s_startRegistered = ProcessState::Register(&Number2d::ForgetDigits);

void Number3d::ForgetDigits()
{
    for (SharedPtr<SolidComponent>& pDigit : s_digits)
    {
        // Dropping the references lets the solids go once no number's digit list still holds them.
        pDigit = SharedPtr<SolidComponent>();
    }
    s_digitWidth = 0;
}

void Number2d::ForgetDigits()
{
    for (TexturedQuad*& pDigit : s_digits)
    {
        delete pDigit;
        pDigit = 0;
    }
}

namespace
{

std::string DigitKey(const char* format, int digit)
{
    char key[32];
    // snprintf truncates to the 32-byte buffer; e.g. "num_%d" with 7 gives "num_7".
    std::snprintf(key, sizeof key, format, digit);
    return key;
}

} // namespace

bool Number3d::Init()
{
    for (int i = 0; i < 10; ++i)
    {
        s_digits[i] = SolidComponent::LoadSolid(ConfigValue(DigitKey("num_%d", i)));
        if (!s_digits[i])
        {
            // Digits loaded before the failing one stay in the table, and the width is not read.
            return false;
        }
    }
    s_digitWidth = ConfigFloat("num_width");
    return true;
}

void Number3d::SetNumber(int n)
{
    MakeDigits(n, s_digits, &m_digits);
}

void Number3d::Draw()
{
    float k = static_cast<float>(m_digits.size());
    glPushMatrix();
    if (m_justification == CENTRE)
    {
        // E.g. three digits shift the row left by 1.0 and four digits by 1.5, whatever
        // s_digitWidth is.
        glTranslatef(-(k - 1) * 0.5f, 0, 0);
    }
    else if (m_justification == RIGHT)
    {
        glTranslatef(-(k - 1), 0, 0);
    }
    glTranslatef(0, -0.5f, 0);
    glRotatef(90, 1, 0, 0);
    for (const SharedPtr<SolidComponent>& digit : m_digits)
    {
        if (digit)
        {
            digit->Draw();
        }
        glTranslatef(s_digitWidth, 0, 0);
    }
    glPopMatrix();
}

bool Number2d::Init()
{
    for (int i = 0; i < 10; ++i)
    {
        // A quad already made by an earlier Init is reloaded rather than replaced.
        if (!s_digits[i])
        {
            s_digits[i] = new TexturedQuad;
        }
        if (!s_digits[i]->Load(ConfigValue(DigitKey("num2d_%d", i)),
                               ConfigValue(DigitKey("num2d_%d_alpha", i))))
        {
            return false;
        }
    }
    return true;
}

void Number2d::SetNumber(int n)
{
    MakeDigits(n, s_digits, &m_digits);
}

void Number2d::Draw()
{
    // The row starts at the number's own column every time it is drawn.
    float left = m_left;
    for (TexturedQuad* pDigit : m_digits)
    {
        if (pDigit)
        {
            pDigit->Draw(m_top, left, m_top + m_digitHeight, left + m_digitWidth);
        }
        // The column advances even past a missing picture, so the other digits keep their places.
        left += m_digitWidth;
    }
}

} // namespace Trevalder
