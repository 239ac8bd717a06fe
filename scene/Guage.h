// Base of a bar display: a background and a foreground picture, a value and
// a rectangle in text cells.  The derived gauge gives the value its meaning
// and draws it.
//
// Gauge record in a data file: a textured-quad record for the background, one
// for the foreground, then four float lines: top, left, bottom, right.  A
// derived gauge may read more after it.
#ifndef TREVALDER_GUAGE_H
#define TREVALDER_GUAGE_H

#include "foundation/SharedPtr.h"
#include "scene/TexturedQuad.h"

namespace Trevalder
{

class File;

class Guage : public Shareable
{
public:
    Guage() : m_value(0), m_top(0), m_left(0), m_bottom(0), m_right(0) {}
    virtual ~Guage() {}

    virtual void Draw() = 0;
    virtual bool Load(File* pFile);

    void Set(float value) { m_value = value; }
    float Get() const { return m_value; }

protected:
    TexturedQuad m_background;
    TexturedQuad m_foreground;
    float m_value;
    float m_top;
    float m_left;
    float m_bottom;
    float m_right;
};

} // namespace Trevalder

#endif
