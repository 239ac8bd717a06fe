/*
 * Turns an animation number and a frame index into a joint pose for one of three body plans. Each
 * Make call starts from an empty Pose, puts every joint it knows at rest, reads the frame's
 * Timing, then sets or adds angles and a root offset for the requested animation. Joints are named
 * by string, so the names must match those of the figure's parts. Helpers such as Kneel, Stride,
 * Splay and FallOver build the recurring movements, and Keys turns short keyframe lists into
 * smooth curves. Each exported factory wraps a build in an Animator closure that makes a fresh
 * walker for every frame, so nothing carries over from one frame to the next.
 */
#include "Motions.h"

#include "scene/Md2Model.h"

#include <cmath>
#include <vector>

namespace Trevalder
{

namespace
{

const float PI = 3.14159265359f;

// Linear interpolation through evenly spaced keys, u from 0 to 1.
float Keys(const std::vector<float>& keys, float u)
{
    // keys must hold at least one value; a single key gives a constant, and a u outside 0 to 1 is
    // held at the end keys.
    if (keys.size() == 1 || u <= 0)
    {
        return keys.front();
    }
    if (u >= 1)
    {
        return keys.back();
    }
    // Example: six keys and u = 0.9 give f = 4.5, so k = 4 and r = 0.5, halfway between the fifth
    // and sixth keys; with the envelope keys {0, 1, 1, 1, 1, 0.4} that is 0.7.
    float f = u * (keys.size() - 1);
    int k = static_cast<int>(f);
    float r = f - k;
    return keys[k] + (keys[k + 1] - keys[k]) * r;
}

float Radians(float degrees)
{
    return degrees * PI / 180;
}

// The timing of one frame: w is the phase of a looping animation (0 to 2 pi,
// the first frame again after the last), u the progress of a one-shot one
// (0 at the first frame, 1 at the last), e an envelope that raises a gesture
// and lowers it again at the end, and flinch the strength of a pain, sharp
// at once and easing off.
struct Timing
{
    // For n = 6 and i = 3: w = pi, u = 0.6, e = 1 (key 3 exactly) and flinch = 0.68 (f = 1.8,
    // between keys 1 and 0.6). A one-frame animation takes u = 1 and so gets its last pose instead
    // of dividing by zero. w never reaches 2 pi, so a loop's last frame stops one step short of
    // the first. e ends at 0.4, not 0.
    Timing(int i, int n)
        : w(2 * PI * i / n), u(n > 1 ? static_cast<float>(i) / (n - 1) : 1.0f), e(Keys({0, 1, 1, 1, 1, 0.4f}, u)),
          flinch(Keys({0.7f, 1, 0.6f, 0.2f}, u))
    {
    }
    float w, u, e, flinch;
};

// A shortens the Md2Model animation constants used in the switch statements.
typedef Md2Model A;

// ---------------------------------------------------------------- people

struct Biped
{
    // The body measurements, copied from the factory; Kneel and Fall read them to keep the feet on
    // the ground.
    BipedBuild b;
    // The pose being built; Make resets it, so each call yields one frame.
    Pose p;

    // Sets every biped joint, so later code may Add to any of them. The arms start 6 degrees out
    // from the sides and the forearms 12 degrees bent, values that Punch and the gestures restore
    // when they Set those joints.
    void Rest()
    {
        p.Set("hips", 0, 0, 0);
        p.Set("torso", 0, 0, 0);
        p.Set("head", 0, 0, 0);
        p.Set("armL", 0, 0, 6);
        p.Set("armR", 0, 0, -6);
        p.Set("forearmL", -12, 0, 0);
        p.Set("forearmR", -12, 0, 0);
        for (const char* leg : {"thighL", "thighR", "shinL", "shinR"})
        {
            p.Set(leg, 0, 0, 0);
        }
    }

    // Bends both legs (thigh forward, knee back) and lowers the hips so the
    // feet stay on the ground.
    void Kneel(float thigh, float knee)
    {
        p.Set("thighL", -thigh, 0, 0);
        p.Set("thighR", -thigh, 0, 0);
        p.Set("shinL", knee, 0, 0);
        p.Set("shinR", knee, 0, 0);
        // A segment of length L turned a degrees from vertical rises by L(1 - cos a), and the
        // shin's angle from vertical is knee minus thigh. With the crouch values 80 and 110 the
        // hips drop by about 0.83 thigh lengths plus 0.13 shin lengths.
        p.offset.y -= b.thigh * (1 - std::cos(Radians(thigh))) + b.shin * (1 - std::cos(Radians(knee - thigh)));
    }

    // Legs and arms swinging in opposition, amplitude in degrees.
    void Stride(float w, float legs, float arms, float knees, float bob)
    {
        // The legs are Set, overriding any earlier leg pose. The arms are Added, so the resting 6
        // degree spread stays.
        const float s = std::sin(w);
        p.Set("thighL", -legs * s, 0, 0);
        p.Set("thighR", legs * s, 0, 0);
        // Each knee bends between 0.2 and 1.0 times the given amount; the two knees are out of
        // phase and lead the thigh swing by 2.2 radians.
        p.Set("shinL", knees * (0.6f + 0.4f * std::sin(w + 2.2f)), 0, 0);
        p.Set("shinR", knees * (0.6f - 0.4f * std::sin(w + 2.2f)), 0, 0);
        p.Add("armL", arms * s, 0, 0);
        p.Add("armR", -arms * s, 0, 0);
        // |cos w| peaks twice per cycle, at w = 0 and pi, where sin w = 0 and the legs pass each
        // other.
        p.offset.y += bob * std::fabs(std::cos(w));
    }

    // k is the one-shot progress. Over eight keys the strike is held at keys 3 and 4, about k =
    // 0.43 to 0.57, and the arm is back at rest by the end.
    void Punch(float k)
    {
        // Wind up behind, then strike forward with the right arm.
        p.Set("armR", Keys({0, 40, 40, -95, -95, -40, -10, 0}, k), 0, -6);
        p.Set("forearmR", Keys({-12, -100, -110, -5, -5, -40, -20, -12}, k), 0, 0);
        p.Add("torso", 0, Keys({0, 15, 15, -25, -25, -10, 0, 0}, k), 0);
    }

    // Variant 0 rocks back and throws the arms out, variant 1 twists and lifts the right arm, and
    // any other value doubles forward. Make passes flinch times energy as k, so livelier figures
    // recoil further.
    void Recoil(int variant, float k)
    {
        if (variant == 0)
        {
            p.Add("torso", -25 * k, 0, 0);
            p.Add("head", -20 * k, 0, 0);
            p.Add("armL", 0, 0, 50 * k);
            p.Add("armR", 0, 0, -50 * k);
            p.offset.z -= 0.08f * k;
        }
        else if (variant == 1)
        {
            p.Add("torso", 0, 35 * k, 10 * k);
            p.Add("head", 0, 0, -20 * k);
            p.Add("armR", -60 * k, 0, 0);
        }
        else
        {
            p.Add("torso", 35 * k, 0, 0);
            p.Add("head", 20 * k, 0, 0);
            p.Add("armL", -40 * k, 0, 0);
            p.Add("armR", -40 * k, 0, 0);
        }
    }

    // Falls over: forward (1), backward (-1) or sideways (0), f from 0 to 1.
    void Fall(int direction, float f)
    {
        const float g = f * f; // falling speeds up
        // Sideways falls roll the hips about z. Forward and backward falls pitch about x by 90
        // degrees times the direction.
        if (direction == 0)
        {
            p.Add("hips", 0, 0, -90 * g);
        }
        else
        {
            p.Add("hips", 90 * direction * g, 0, 0);
        }
        // At f = 1 the hip joint has come down from hipHeight to lieHeight; at f = 0.5 it has come
        // only a quarter of the way, since g = 0.25.
        p.offset.y -= (b.hipHeight - b.lieHeight) * g;
        p.offset.z += direction * 0.15f * g;
        // sin(pi f) is zero at both ends, so the knees buckle mid-fall and straighten again as the
        // body lands.
        p.Add("shinL", 40 * std::sin(PI * f), 0, 0);
        p.Add("shinR", 30 * std::sin(PI * f), 0, 0);
        // Only a forward fall throws the arms up over the head; every fall spreads them out
        // sideways, from 20 to 70 degrees.
        p.Add("armL", direction > 0 ? -150 * f : 0, 0, 20 + 50 * f);
        p.Add("armR", direction > 0 ? -150 * f : 0, 0, -20 - 50 * f);
        p.Add("head", -20 * direction * f, 0, 0);
    }

    // Energy scales the strides and the pains only; the gestures and deaths ignore it.
    Pose Make(int animation, int i, int n)
    {
        p = Pose();
        Rest();
        const Timing t(i, n);
        const float k = b.energy;
        switch (animation)
        {
        case A::STAND:
            // The breathing uses 2w, two breaths per loop, while the head turns once from side to
            // side.
            p.Add("torso", 2 * std::sin(2 * t.w), 0, 0);
            p.Add("head", -2 * std::sin(2 * t.w), 18 * std::sin(t.w), 0);
            p.Add("armL", 0, 0, 2 * std::sin(2 * t.w));
            p.Add("armR", 0, 0, -2 * std::sin(2 * t.w));
            p.offset.y += 0.006f * std::sin(2 * t.w);
            break;
        case A::RUN:
            // Energy scales the swing of the legs and arms; the knee bend and bob are fixed.
            Stride(t.w, 45 * k, 40 * k, 70, 0.05f);
            p.Set("forearmL", -75, 0, 0);
            p.Set("forearmR", -75, 0, 0);
            p.Add("torso", 12, 8 * std::sin(t.w), 0);
            p.Add("head", -8, 0, 0);
            break;
        case A::WALK:
            Stride(t.w, 28 * k, 24 * k, 30, 0.02f);
            p.Add("torso", 3, 5 * std::sin(t.w), 0);
            break;
        case A::ATTACK:
            Punch(t.u);
            break;
        case A::PAIN_A:
        case A::PAIN_B:
        case A::PAIN_C:
            // Needs PAIN_A, PAIN_B and PAIN_C to be consecutive, so that the difference is the
            // Recoil variant 0, 1 or 2.
            Recoil(animation - A::PAIN_A, t.flinch * k);
            break;
        case A::JUMP:
            // The six keys run through a crouch, a push-off with straight legs, legs tucked while
            // airborne and a landing crouch. Kneel lowers the hips, and the offset keys below then
            // raise them.
            Kneel(Keys({50, 5, 70, 60, 25, 35}, t.u), Keys({80, 5, 100, 90, 30, 60}, t.u));
            p.offset.y += Keys({0, 0.25f, 0.35f, 0.35f, 0.2f, 0}, t.u);
            p.Add("torso", Keys({20, -5, 10, 10, 0, 10}, t.u), 0, 0);
            p.Add("armL", Keys({30, -160, -120, -100, -60, -20}, t.u), 0, 0);
            p.Add("armR", Keys({30, -160, -120, -100, -60, -20}, t.u), 0, 0);
            break;
        case A::FLIP_OFF:
            // A dismissive flick of the hand.
            p.Set("armR", -100 * t.e, 0, -10);
            p.Set("forearmR", -60 * t.e, 0, 35 * std::sin(2 * t.w) * t.e);
            p.Add("head", 0, 20 * t.e, 0);
            break;
        case A::SALUTE:
            p.Set("armR", -30 * t.e, 0, -80 * t.e - 6);
            p.Set("forearmR", -130 * t.e - 12, 0, 0);
            p.Add("torso", -4 * t.e, 0, 0);
            break;
        case A::TAUNT:
            // A little dance with the arms up.
            p.Add("torso", 0, 0, 15 * std::sin(2 * t.w));
            p.Set("armL", 0, 0, 100 + 40 * std::sin(2 * t.w));
            p.Set("armR", 0, 0, -100 + 40 * std::sin(2 * t.w));
            p.offset.y += 0.05f * std::fabs(std::sin(2 * t.w));
            break;
        case A::WAVE:
            // At full envelope the right arm swings 150 degrees further out beyond its rest, up
            // beside the head, and the hand shakes three times per cycle.
            p.Set("armR", 0, 0, -150 * t.e - 6);
            p.Set("forearmR", -12, 0, 30 * std::sin(3 * t.w) * t.e);
            p.Add("head", 0, -10 * t.e, 8 * t.e);
            break;
        case A::POINT:
            p.Set("armR", -90 * t.e, 0, -6 - 10 * t.e);
            // The forearm straightens as e rises, from the resting 12 degree bend to none.
            p.Set("forearmR", -12 * (1 - t.e), 0, 0);
            p.Add("torso", 0, -10 * t.e, 0);
            p.Add("head", 0, -15 * t.e, 0);
            break;
        case A::CROUCH_STAND:
            // CROUCH_ATTACK and CROUCH_PAIN use the same kneel values, so the three crouch poses
            // share one height.
            Kneel(80, 110);
            p.Add("torso", 25 + 2 * std::sin(t.w), 0, 0);
            p.Add("head", -15, 10 * std::sin(t.w), 0);
            p.Add("armL", -30, 0, 0);
            p.Add("armR", -30, 0, 0);
            break;
        case A::CROUCH_ATTACK:
            Kneel(80, 110);
            p.Add("torso", 25, 0, 0);
            Punch(t.u);
            break;
        case A::CROUCH_PAIN:
            Kneel(80, 110);
            p.Add("torso", 25, 0, 0);
            Recoil(0, t.flinch * k);
            break;
        case A::CROUCH_DEATH:
            // The kneel unwinds while the forward fall grows, both driven by the same progress.
            Kneel(80 * (1 - t.u), 110 * (1 - t.u));
            Fall(1, t.u);
            break;
        case A::DEATH_A:
            Fall(-1, t.u);
            break;
        case A::DEATH_B:
            Fall(1, t.u);
            break;
        case A::DEATH_C:
            // Spins up to 120 degrees in the first half, then falls sideways in the second. At u =
            // 0.75 the spin is complete at 120 and Fall gets f = 0.5.
            p.Add("hips", 0, 120 * std::min(1.0f, 2 * t.u), 0);
            Fall(0, std::max(0.0f, 2 * t.u - 1));
            break;
        default:
            break;
        }
        return p;
    }
};

// --------------------------------------------------------------- animals

struct Quadruped
{
    // Splay and RollOver read these to keep the paws, or the side, on the ground.
    QuadrupedBuild b;
    Pose p;

    void Legs(float fl, float fr, float bl, float br)
    {
        p.Set("legFL", fl, 0, 0);
        p.Set("legFR", fr, 0, 0);
        p.Set("legBL", bl, 0, 0);
        p.Set("legBR", br, 0, 0);
    }

    // Front legs reach forward and back legs back by the angle; the body
    // sinks so the paws stay on the ground.
    void Splay(float angle)
    {
        Legs(-angle, -angle, angle, angle);
        // Example: an angle of 35 lowers the body by about 0.18 leg lengths.
        p.offset.y -= b.leg * (1 - std::cos(Radians(angle)));
    }

    void RollOver(float f)
    {
        const float g = f * f;
        // Rolls 90 degrees about z onto the side. The body joint drops from bodyHeight to
        // halfWidth, so at f = 1 the lying side touches the ground.
        p.Add("body", 0, 0, 90 * g);
        p.offset.y -= (b.bodyHeight - b.halfWidth) * g;
        Legs(-20 * f, 10 * f, 20 * f, -10 * f);
        p.Add("head", 15 * f, 0, -25 * f);
        p.Set("tail", -10 * f, 20 * f, 0);
        p.Set("tail2", -10 * f, 0, 0);
    }

    Pose Make(int animation, int i, int n)
    {
        p = Pose();
        // Every quadruped joint starts at zero, so the helpers may Add to any of them.
        Legs(0, 0, 0, 0);
        p.Set("body", 0, 0, 0);
        p.Set("head", 0, 0, 0);
        p.Set("tail", 0, 0, 0);
        p.Set("tail2", 0, 0, 0);
        const Timing t(i, n);
        switch (animation)
        {
        case A::STAND:
            p.Set("tail", 0, 25 * std::sin(t.w), 0);
            p.Set("tail2", 0, 20 * std::sin(t.w - 0.8f), 0);
            p.Set("head", 4 * std::sin(2 * t.w), 20 * std::sin(t.w + 1), 6 * std::sin(t.w));
            p.Set("body", 1.5f * std::sin(2 * t.w), 0, 0);
            break;
        case A::RUN:
        {
            // The left legs swing on sin w and the right ones 0.6 radians behind, with the front
            // and back legs of each side opposite.
            const float s = std::sin(t.w), s2 = std::sin(t.w - 0.6f);
            Legs(-50 * s, -50 * s2, 50 * s, 50 * s2);
            p.Set("body", 7 * std::cos(t.w), 0, 0);
            p.Set("head", -7 * std::cos(t.w), 0, 0);
            p.Set("tail", 15 + 10 * std::sin(t.w), 0, 0);
            p.offset.y += 0.05f * std::fabs(std::sin(t.w));
            break;
        }
        case A::WALK:
        {
            const float s = std::sin(t.w);
            // Diagonal pairs move together: front-left with back-right, front-right with
            // back-left.
            Legs(-25 * s, 25 * s, 25 * s, -25 * s);
            p.Set("head", 3 * std::sin(2 * t.w), 6 * s, 0);
            p.Set("tail", 0, 15 * s, 0);
            p.offset.y += 0.015f * std::fabs(std::cos(t.w));
            break;
        }
        case A::JUMP:
            Legs(Keys({-20, -70, -80, -60, -20, -5}, t.u), Keys({-20, -70, -80, -60, -20, -5}, t.u),
                 Keys({20, 50, 70, 40, 20, 5}, t.u), Keys({20, 50, 70, 40, 20, 5}, t.u));
            p.Set("body", Keys({5, -30, -10, 10, 20, 5}, t.u), 0, 0);
            p.Set("head", Keys({-10, 10, 5, -5, -10, 0}, t.u), 0, 0);
            p.Set("tail", Keys({0, -20, 10, 20, 10, 0}, t.u), 0, 0);
            // Starts and ends a little below rest height for the crouch and the landing; BuildMesh
            // lifts any pose whose corners go below the ground.
            p.offset.y += Keys({-0.06f, 0.1f, 0.25f, 0.25f, 0.06f, -0.02f}, t.u);
            break;
        case A::PAIN_A:
        case A::PAIN_B:
        case A::PAIN_C:
        {
            // The animals flinch by the timing alone; QuadrupedBuild has no energy.
            const float k = t.flinch;
            if (animation == A::PAIN_A)
            {
                Splay(25 * k);
                p.Set("head", 25 * k, 0, 0);
                p.Set("tail", -30 * k, 0, 0);
                p.Add("body", 0, 0, 8 * k);
            }
            else if (animation == A::PAIN_B)
            {
                p.Set("head", 0, 40 * k, 0);
                p.Set("body", 0, -15 * k, 0);
            }
            else
            {
                p.Set("body", -15 * k, 0, 0);
                p.Set("head", -30 * k, 0, 0);
            }
            break;
        }
        case A::ATTACK:
        case A::CROUCH_ATTACK:
        {
            if (animation == A::CROUCH_ATTACK)
            {
                // Splay runs first, so the legFL Set below overrides its front-left angle while
                // the other three legs stay splayed.
                Splay(35);
            }
            // The swipe is held at full from about u = 0.29 to 0.43 and is back at rest from u =
            // 0.71 on.
            const float swipe = Keys({0, 0.6f, 1, 1, 0.3f, 0, 0, 0}, t.u);
            p.Set("legFL", -110 * swipe, 0, 10 * swipe);
            p.Set("head", -10 * swipe, 0, 0);
            p.Add("body", -10 * swipe, 0, 0);
            break;
        }
        case A::FLIP_OFF:
            p.Set("head", 0, 40 * std::sin(2 * t.w) * t.e, 0);
            break;
        case A::SALUTE:
            p.Set("legFR", -70 * t.e, 0, 0);
            break;
        case A::TAUNT:
            p.Set("tail", 10, 45 * std::sin(3 * t.w), 0);
            p.Set("head", 0, 0, 20 * t.e);
            // The max keeps each paw from swinging backward: the left paw lifts in the half-cycle
            // where sin 2w is positive, the right paw in the other half.
            p.Set("legFL", -20 * std::max(0.0f, std::sin(2 * t.w)), 0, 0);
            p.Set("legFR", -20 * std::max(0.0f, -std::sin(2 * t.w)), 0, 0);
            break;
        case A::WAVE:
            p.Set("legFL", -80 * t.e, 0, 20 * std::sin(3 * t.w) * t.e);
            break;
        case A::POINT:
            // The hunter's point: one paw up, tail straight out.
            p.Set("legFR", -60 * t.e, 0, 0);
            p.Set("head", -15 * t.e, 0, 0);
            p.Set("tail", -20 * t.e, 0, 0);
            break;
        case A::CROUCH_STAND:
            Splay(35);
            p.Set("head", 10, 10 * std::sin(t.w), 0);
            p.Set("tail", -10, 10 * std::sin(t.w), 0);
            break;
        case A::CROUCH_PAIN:
            Splay(35);
            p.Set("head", 25 * t.flinch, 0, 0);
            break;
        case A::CROUCH_DEATH:
            // The crouch unwinds while the roll grows.
            Splay(35 * (1 - t.u));
            RollOver(t.u);
            break;
        case A::DEATH_A:
            RollOver(t.u);
            break;
        case A::DEATH_B:
            // Splaying to 80 degrees lays the animal flat on its belly, lowering the body by about
            // 0.83 leg lengths.
            Splay(80 * t.u);
            p.Set("head", 30 * t.u, 0, -20 * t.u);
            p.Set("tail", -15 * t.u, 0, 0);
            break;
        case A::DEATH_C:
            // Half a turn about y during the first half. RollOver gets 0 until u = 0.5 and reaches
            // 1 at the end.
            p.Add("body", 0, 180 * std::min(1.0f, 2 * t.u), 0);
            RollOver(std::max(0.0f, 2 * t.u - 1));
            break;
        default:
            break;
        }
        return p;
    }
};

// ----------------------------------------------------------------- birds

struct Bird
{
    // Only FallOver reads these.
    BirdBuild b;
    Pose p;

    void Wings(float left, float right)
    {
        // The right wing's angle is negated, so equal arguments raise both wings alike.
        p.Set("wingL", 0, 0, left);
        p.Set("wingR", 0, 0, -right);
    }

    void FallOver(float f, float pitch)
    {
        const float g = f * f;
        // A pitch of 0 rolls the bird 90 degrees about z onto its side; any other pitch tips the
        // body about x by that many degrees, without a roll.
        p.Add("body", pitch * g, 0, pitch == 0 ? -90 * g : 0);
        // At f = 1 the body joint has come down from bodyHeight to halfWidth.
        p.offset.y -= (b.bodyHeight - b.halfWidth) * g;
        p.Set("legL", -60 * f, 0, 0);
        p.Set("legR", -40 * f, 0, 0);
        Wings(5 * f, 25 * f); // the lower wing folded, the upper one limp
        p.Set("head", 0, 0, 30 * f);
    }

    Pose Make(int animation, int i, int n)
    {
        p = Pose();
        p.Set("body", 0, 0, 0);
        p.Set("head", 0, 0, 0);
        p.Set("tail", 0, 0, 0);
        p.Set("legL", 0, 0, 0);
        p.Set("legR", 0, 0, 0);
        Wings(0, 0);
        const Timing t(i, n);
        switch (animation)
        {
        case A::STAND:
        {
            // Two pecks at the ground in the cycle, and a look round.
            const float u = static_cast<float>(i) / n;
            // u here is i / n, the loop's own phase, rather than t.u. The sixteen keys peak at u =
            // 4/15 and 11/15, about 0.27 and 0.73, and return to 0 before the loop wraps to the
            // first frame.
            const float peck = Keys({0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0}, u);
            // The look round fades out while the head is down pecking.
            p.Set("head", 50 * peck, 35 * std::sin(t.w) * (1 - peck), 0);
            p.Set("body", 15 * peck, 0, 0);
            p.Set("tail", 8 * std::sin(2 * t.w) - 10 * peck, 0, 0);
            Wings(3 * std::sin(2 * t.w), 3 * std::sin(2 * t.w));
            break;
        }
        case A::RUN:
        {
            const float s = std::sin(t.w);
            p.Set("legL", -40 * s, 0, 0);
            p.Set("legR", 40 * s, 0, 0);
            // The wings are held out between 10 and 60 degrees, flapping twice per stride.
            Wings(35 + 25 * std::sin(2 * t.w), 35 + 25 * std::sin(2 * t.w));
            p.Set("body", 10, 0, 0);
            p.Set("head", -10, 0, 0);
            p.offset.y += 0.05f * std::fabs(s);
            break;
        }
        case A::WALK:
        {
            const float s = std::sin(t.w);
            p.Set("legL", -25 * s, 0, 0);
            p.Set("legR", 25 * s, 0, 0);
            p.Set("head", 12 * std::sin(2 * t.w), 0, 0);
            p.Set("body", 0, 5 * s, 0);
            p.Set("tail", 6 * std::sin(2 * t.w), 0, 0);
            p.offset.y += 0.02f * std::fabs(std::cos(t.w));
            break;
        }
        case A::JUMP:
        {
            // The wings beat twice during the jump, up to 110 degrees at u = 0.2 and 0.6.
            const float wing = Keys({10, 110, 20, 110, 40, 10}, t.u);
            Wings(wing, wing);
            p.offset.y += Keys({-0.03f, 0.08f, 0.16f, 0.2f, 0.1f, 0}, t.u);
            p.Set("legL", Keys({0, 30, 40, 40, 20, 0}, t.u), 0, 0);
            p.Set("legR", Keys({0, 30, 40, 40, 20, 0}, t.u), 0, 0);
            p.Set("tail", Keys({0, -20, 10, -20, 0, 0}, t.u), 0, 0);
            break;
        }
        case A::PAIN_A:
        case A::PAIN_B:
        case A::PAIN_C:
        {
            const float k = t.flinch;
            if (animation == A::PAIN_A)
            {
                Wings(70 * k, 70 * k);
                p.Set("head", -30 * k, 0, 0);
                p.Set("tail", -20 * k, 0, 0);
            }
            else if (animation == A::PAIN_B)
            {
                p.Set("body", 0, 30 * k, 0);
                Wings(40 * k, 0);
            }
            else
            {
                p.Set("body", 20 * k, 0, 0);
                p.Set("head", 30 * k, 0, 0);
            }
            break;
        }
        case A::ATTACK:
        case A::CROUCH_ATTACK:
        {
            // The keys start negative, so the head draws back before it strikes; fabs lifts the
            // wings both for the draw-back and for the strike.
            const float peck = Keys({0, -0.3f, 1, 1, 0.2f, 0, 0, 0}, t.u);
            p.Set("head", 60 * peck, 0, 0);
            p.Set("body", 20 * peck, 0, 0);
            Wings(15 * std::fabs(peck), 15 * std::fabs(peck));
            break;
        }
        case A::FLIP_OFF:
            Wings(0, 100 * t.e + 15 * std::sin(3 * t.w) * t.e);
            break;
        case A::SALUTE:
            Wings(120 * t.e, 0);
            break;
        case A::TAUNT:
        {
            const float flap = 50 + 40 * std::sin(2 * t.w);
            Wings(flap * t.e, flap * t.e);
            p.offset.y += 0.04f * std::fabs(std::sin(2 * t.w));
            p.Set("head", 0, 25 * std::sin(t.w), 0);
            break;
        }
        case A::WAVE:
            Wings(100 * t.e + 20 * std::sin(3 * t.w) * t.e, 0);
            break;
        case A::POINT:
            Wings(0, 90 * t.e);
            p.Set("head", 0, -30 * t.e, 0);
            break;
        case A::CROUCH_STAND:
            p.Set("head", 20, 10 * std::sin(t.w), 0);
            Wings(8, 8);
            p.Set("tail", -10, 0, 0);
            break;
        case A::CROUCH_PAIN:
            p.Set("head", 20 - 30 * t.flinch, 0, 0);
            Wings(40, 40);
            break;
        case A::CROUCH_DEATH:
        case A::DEATH_A:
            // The crouching death and the first death share the same roll onto the side.
            FallOver(t.u, 0);
            break;
        case A::DEATH_B:
            FallOver(t.u, 70);
            break;
        case A::DEATH_C:
            // A full turn about y in the first half, then a fall onto the side in the second.
            p.Add("body", 0, 360 * std::min(1.0f, 2 * t.u), 0);
            FallOver(std::max(0.0f, 2 * t.u - 1), 0);
            break;
        default:
            break;
        }
        return p;
    }
};

} // namespace

// The build is captured by value in the closure. Each call makes a new Biped with an empty Pose,
// so frames can be made in any order.
Animator BipedMotion(BipedBuild build)
{
    return [build](int animation, int i, int n) { return Biped{build, Pose()}.Make(animation, i, n); };
}

Animator QuadrupedMotion(QuadrupedBuild build)
{
    return [build](int animation, int i, int n) { return Quadruped{build, Pose()}.Make(animation, i, n); };
}

Animator BirdMotion(BirdBuild build)
{
    return [build](int animation, int i, int n) { return Bird{build, Pose()}.Make(animation, i, n); };
}

} // namespace Trevalder
