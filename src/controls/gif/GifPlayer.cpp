/*
 * Steps an animation frame by frame through a GifComposer, tracking the frame shown, the next
 * frame, and passes against the file's repeat count. It drives no timer itself: setTimer records
 * the wanted state and raises timerChanged, and the owner calls step on each tick. The changing
 * event is raised before the composer draws and changed after it. load, step, setAnimate, setLoop
 * and setSpeed all route timer changes through setTimer.
 */
#include "GifPlayer.h"

#include <algorithm>

namespace zelvor {

GifPlayer::GifPlayer(Events events) : m_events(std::move(events)) {}

int GifPlayer::frameCount() const
{
    return m_animation ? static_cast<int>(m_animation->frames.size()) : 0;
}

bool GifPlayer::finished() const
{
    // A repeat count of 0 never finishes; otherwise play is over once the pass count exceeds it,
    // so a count of 2 ends in pass 3.
    return !m_loop && m_repeatCount > 0 && m_passCount > m_repeatCount;
}

void GifPlayer::load(std::shared_ptr<const GifAnimation> animation)
{
    clear();
    if (!animation || animation->frames.empty())
        return;
    m_animation = std::move(animation);
    m_repeatCount = m_animation->repeatCount;
    m_composer = GifComposer(m_animation);
    raise(m_events.changing);
    m_composer.draw(0);
    raise(m_events.changed);
    raise(m_events.repaint);
    // Frame 1 is drawn already; the first tick, at once, only schedules frame 2 after frame 1's delay.
    runTimerIfPlaying(1);
}

void GifPlayer::clear()
{
    m_animation.reset();
    m_composer = GifComposer();
    m_shownFrame = 1;
    m_nextFrame = 1;
    m_passCount = 1;
    m_repeatCount = 1;
    m_firstStep = true;
    setTimer(false, m_timerInterval);
    raise(m_events.repaint);
}

void GifPlayer::step()
{
    if (empty() || finished())
        return;
    if (m_nextFrame > frameCount())
        m_nextFrame = 1;
    raise(m_events.changing);
    // The first step after load only schedules: frame 1 was drawn by load, so this step takes
    // frame 1's delay.
    if (m_firstStep) {
        m_firstStep = false;
    } else {
        show(m_nextFrame);
        raise(m_events.repaint);
    }
    const int interval = intervalFor(m_nextFrame);
    ++m_nextFrame;
    // The pass count rises when a pass wraps; with repeat count 2 and 3 frames, the step drawing
    // frame 3 in pass 2 makes it 3 and stops.
    if (!m_loop && m_repeatCount > 0 && m_nextFrame > frameCount() && ++m_passCount > m_repeatCount) {
        // Stopped on the last frame, which stays shown.
        setTimer(false, interval);
        raise(m_events.changed);
        return;
    }
    if (m_nextFrame > frameCount())
        m_nextFrame = 1;
    setTimer(m_timerEnabled, interval);
    raise(m_events.changed);
}

bool GifPlayer::setCurrentFrame(int frame)
{
    if (frame == m_shownFrame)
        return true;
    if (frame < 1 || frame > frameCount())
        return false;
    raise(m_events.changing);
    show(frame);
    m_nextFrame = frame;
    raise(m_events.repaint);
    raise(m_events.changed);
    return true;
}

void GifPlayer::setAnimate(bool on)
{
    if (on == m_animate)
        return;
    m_animate = on;
    m_passCount = 1;
    if (on) {
        runTimerIfPlaying(animated() ? intervalFor(std::min(m_nextFrame, frameCount())) : m_timerInterval);
        return;
    }
    setTimer(false, m_timerInterval);
    if (empty() || (m_shownFrame == 1 && m_nextFrame == 1))
        return;
    raise(m_events.changing);
    show(1);
    m_nextFrame = 1;
    raise(m_events.repaint);
    raise(m_events.changed);
}

void GifPlayer::setLoop(bool on)
{
    if (on == m_loop)
        return;
    m_loop = on;
    // Turning looping on after play has finished restarts at frame 1.
    if (on && m_repeatCount > 0 && m_repeatCount < m_passCount)
        restartAtFirstFrame();
}

void GifPlayer::setSpeed(int percent)
{
    m_speed = std::max(1, percent);
    // A 1 ms interval makes the next tick come at once, and that step sets the delay scaled by the
    // new speed.
    if (m_timerEnabled)
        setTimer(true, 1);
}

void GifPlayer::show(int frame)
{
    m_composer.dispose(m_shownFrame - 1);
    m_composer.draw(frame - 1);
    m_shownFrame = frame;
}

int GifPlayer::intervalFor(int frame) const
{
    const int delay = m_animation->frames[static_cast<std::size_t>(frame - 1)].delayMs;
    // Speed is a percentage: a 100 ms delay at speed 200 gives 50 ms, never below 1.
    return std::max(1, delay * 100 / m_speed);
}

void GifPlayer::setTimer(bool enabled, int interval)
{
    if (enabled == m_timerEnabled && interval == m_timerInterval)
        return;
    m_timerEnabled = enabled;
    m_timerInterval = interval;
    raise(m_events.timerChanged);
}

void GifPlayer::runTimerIfPlaying(int interval)
{
    setTimer(animated() && m_animate && !finished(), interval);
}

void GifPlayer::restartAtFirstFrame()
{
    // The last frame stays shown until the next tick disposes of it and draws frame 1.
    m_nextFrame = 1;
    m_passCount = 1;
    runTimerIfPlaying(m_timerInterval);
}

void GifPlayer::raise(const std::function<void()>& event)
{
    if (event)
        event();
}

} // namespace zelvor
