// The player's points and the high score, drawn as 3-D digits in the top
// left corner of the running state, the high score beneath the score after
// a small "hi".
//
// The high score lives in the saved game state under "hiscore".  A new high
// score is put there at once but not saved: it reaches the file with the
// game state's next save.
//
// Placement (read by Init, with the C library's atof): "score_left",
// "score_top", "score_z" and "score_scale".
#ifndef TREVALDER_SCORE_H
#define TREVALDER_SCORE_H

#include "foundation/SharedPtr.h"
#include "scene/Number.h"
#include "scene/SolidComponent.h"

namespace Trevalder
{

class Score
{
public:
    Score();

    // Reads the placement and makes the "hi" label.
    void Init();
    // Score 0; the high score from the game state's "hiscore" (its integer
    // part, kept within 0 and the largest int), unless the one held is
    // higher: that one is put back into the game state and saved.
    void Reset();
    // Shows n; above the high score it becomes the high score as well.
    void Set(int n);
    int Get() const { return m_score; }
    int GetHighScore() const { return m_highScore; }
    // The score, then "hi" and the high score beneath it, over the scene.
    void Draw();

private:
    Number3d m_scoreDigits;
    Number3d m_highScoreDigits;
    int m_score;
    int m_highScore;
    SharedPtr<SolidComponent> m_pHiLabel;
    float m_left;
    float m_top;
    float m_z;
    float m_scale;
};

} // namespace Trevalder

#endif
