// The frame clock: the toolkit's millisecond clock in engine seconds.  The
// divisor is 1024, so one engine second lasts 1.024 seconds of wall time and
// every duration and speed of the game is measured on this clock.
#ifndef TREVALDER_MAC_TIMER_H
#define TREVALDER_MAC_TIMER_H

namespace Trevalder
{

class MacTimer
{
public:
    // Engine seconds since the toolkit was initialised.
    double GetElapsedTime();
    // The conversion itself: 1024 milliseconds are one engine second.
    static double MillisecondsToSeconds(int milliseconds) { return milliseconds * (1.0 / 1024.0); }
};

} // namespace Trevalder

#endif
