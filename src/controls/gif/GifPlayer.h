#pragma once

#include "controls/gif/GifAnimation.h"
#include "controls/gif/GifComposer.h"

#include <functional>
#include <memory>

namespace zelvor {

// Plays an animation: which frame is composed, when the next one is due, and when playing stops. It owns
// no timer; whoever runs one mirrors timerEnabled() and timerInterval() (told through `timerChanged`) and
// calls step() on every tick.
//
// Frames are numbered from 1. `nextFrame` is the counter the steps advance: after a step it names the frame
// the next step draws, so the frame shown is usually the one before it. currentFrame() is the frame shown.
class GifPlayer
{
public:
    struct Events
    {
        std::function<void()> changing; // before the frame shown changes
        std::function<void()> changed;  // after it changed
        std::function<void()> repaint;
        std::function<void()> timerChanged;
    };

    explicit GifPlayer(Events events = {});

    void load(std::shared_ptr<const GifAnimation> animation);
    void clear();
    void step();

    // False, changing nothing, for a frame out of range (or when there are no frames).
    bool setCurrentFrame(int frame);
    void setAnimate(bool on);
    void setLoop(bool on);
    void setSpeed(int percent);

    bool animate() const { return m_animate; }
    bool loop() const { return m_loop; }
    int speed() const { return m_speed; }
    int currentFrame() const { return m_shownFrame; }
    int nextFrame() const { return m_nextFrame; }
    int passCount() const { return m_passCount; }
    int repeatCount() const { return m_repeatCount; }
    int frameCount() const;
    bool empty() const { return m_animation == nullptr; }
    bool animated() const { return frameCount() > 1; }
    bool finished() const;

    bool timerEnabled() const { return m_timerEnabled; }
    int timerInterval() const { return m_timerInterval; }

    const GifAnimation* animation() const { return m_animation.get(); }
    const GifComposer& composer() const { return m_composer; }

private:
    void show(int frame);
    int intervalFor(int frame) const;
    void setTimer(bool enabled, int interval);
    void runTimerIfPlaying(int interval);
    void restartAtFirstFrame();
    static void raise(const std::function<void()>& event);

    Events m_events;
    std::shared_ptr<const GifAnimation> m_animation;
    GifComposer m_composer;
    bool m_animate = false;
    bool m_loop = false;
    int m_speed = 100;
    int m_shownFrame = 1;
    int m_nextFrame = 1;
    int m_passCount = 1;
    int m_repeatCount = 1;
    bool m_firstStep = true;
    bool m_timerEnabled = false;
    int m_timerInterval = 1;
};

} // namespace zelvor
