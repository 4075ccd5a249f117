/*
 * Turns a queue of events into the state of one frame. Queue only stores; BeginFrame forgets what
 * happened in the last frame and applies events in order, leaving some for later frames if need
 * be. The pointer's position and whether it is down carry over from frame to frame.
 */
#include "engine/system/Input.h"

#include <deque>
#include <utility>

namespace brimvale::Input {
namespace {

struct Changes {
    bool wentDown = false;
    bool wentUp = false;
    bool back = false;
    float wheel = 0;
};

std::deque<Event> queued;
Vec2 position{0};
bool down = false;
Changes thisFrame;

void Apply(const Event& event) {
    switch (event.kind) {
        case Event::Kind::Move: position = event.position; break;
        case Event::Kind::Press:
        case Event::Kind::Release: {
            const bool pressed = event.kind == Event::Kind::Press;
            position = event.position;
            // Only a change counts: a second press while the pointer is down moves it but sets
            // neither flag, so BeginFrame reads on.
            thisFrame.wentDown = pressed && !down;
            thisFrame.wentUp = !pressed && down;
            down = pressed;
            break;
        }
        case Event::Kind::Wheel: thisFrame.wheel += event.wheel; break;
        case Event::Kind::Back: thisFrame.back = true; break;
    }
}

} // namespace

Vec2 PointerPosition() {
    return position;
}

bool IsPointerDown() {
    return down;
}

bool PointerWentDown() {
    return thisFrame.wentDown;
}

bool PointerWentUp() {
    return thisFrame.wentUp;
}

bool BackWentDown() {
    return thisFrame.back;
}

bool TakeBack() {
    return std::exchange(thisFrame.back, false);
}

float Wheel() {
    return thisFrame.wheel;
}

void Queue(const Event& event) {
    queued.push_back(event);
}

void BeginFrame() {
    thisFrame = {};
    while (!queued.empty() && !thisFrame.wentDown && !thisFrame.wentUp) {
        // A second back stays queued for the next frame, since one flag could not tell two from
        // one.
        if (thisFrame.back && queued.front().kind == Event::Kind::Back) return;
        Apply(queued.front());
        queued.pop_front();
    }
}

} // namespace brimvale::Input
