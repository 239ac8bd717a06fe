/*
 * Reads the toolkit's millisecond clock as engine seconds.
 */
#include "platform/MacTimer.h"

#include <GL/freeglut.h>

namespace Trevalder
{

double MacTimer::GetElapsedTime()
{
    return MillisecondsToSeconds(glutGet(GLUT_ELAPSED_TIME));
}

} // namespace Trevalder
