/*
 * Takes a channel tween's start and change from its transform and writes later values back,
 * choosing the getter or setter by channel. An axis tween keeps its one number in x, whichever
 * axis it drives, so writing it first reads the whole vector and replaces that component alone.
 */
#include "engine/tween/tween_clock.h"

namespace engine {

Vector3 TweenClock::ReadVector() const {
    switch (channel) {
        case TweenChannel::Own:
            break;
        case TweenChannel::Position:
            return transform->Position();
        case TweenChannel::LocalPosition:
            return transform->LocalPosition();
        case TweenChannel::LocalScale:
            return transform->LocalScale();
        case TweenChannel::Euler:
            return transform->EulerAngles();
        case TweenChannel::LocalEuler:
            return transform->LocalEulerAngles();
    }
    return {};
}

void TweenClock::WriteVector(Vector3 v) const {
    switch (channel) {
        case TweenChannel::Own:
            break;
        case TweenChannel::Position:
            return transform->SetPosition(v);
        case TweenChannel::LocalPosition:
            return transform->SetLocalPosition(v);
        case TweenChannel::LocalScale:
            return transform->SetLocalScale(v);
        case TweenChannel::Euler:
            return transform->SetEulerAngles(v);
        case TweenChannel::LocalEuler:
            return transform->SetLocalEulerAngles(v);
    }
}

void TweenClock::WriteOther(Vector3 value) const {
    if (axis == TweenAxis::All) return WriteVector(value);
    Vector3 whole = ReadVector();
    (axis == TweenAxis::X ? whole.x : whole.y) = value.x;
    WriteVector(whole);
}

void TweenClock::CaptureChannel(Vector3 to, bool relative) {
    from = ReadVector();
    // A Y tween from (2, 5, 1) to 8 gets from.x = 5 and delta.x = 3; if relative, to.x becomes 13
    // and delta.x 8.
    if (axis != TweenAxis::All) from = {axis == TweenAxis::X ? from.x : from.y, 0, 0};
    if (relative) to = from + to;
    delta = to - from;
}

}  // namespace engine
