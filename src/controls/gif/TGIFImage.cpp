/*
 * The Qt side of the GIF control: it reads a file into bytes, hands them to GifDecoder, and loads
 * the decoded animation into a GifPlayer that keeps the frame state and the composed picture. The
 * player reports back through four callbacks bound in the constructor: two become the changing and
 * changed signals, one asks for a repaint, and one calls syncTimer(), which starts, restarts or
 * stops the QTimer whose ticks call the player's step(). Painting wraps the player's pixels in a
 * QImage without copying them and places it with GifPlacement. Opacity is worked out again after
 * each load, clear, resize and visibility or placement change, so WA_OpaquePaintEvent matches what
 * paintEvent covers.
 */
#include "TGIFImage.h"

#include "controls/gif/GifDecoder.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QTimer>

#include <span>
#include <stdexcept>

using zelvor::GifPlacement;
using zelvor::GifStatus;

namespace {

// Width and height, in pixels, that a new control gets before any file sets its size.
constexpr int kNewControlSide = 105;

QRect toQRect(const zelvor::GifRect& rect)
{
    return QRect(rect.x, rect.y, rect.width, rect.height);
}

// A file that exists but cannot be read is the caller's problem, not a decoding failure.
QByteArray readWholeFile(const QString& path)
{
    // When open fails, bytes stay empty but the file's error is set, so a failed open and a failed
    // read both reach the throw below.
    QFile file(path);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw std::runtime_error("cannot read " + path.toStdString() + ": " + file.errorString().toStdString());
    return bytes;
}

} // namespace

// The four callbacks are bound in the order GifPlayer::Events takes them: before a change, after a
// change, repaint, timer sync.
TGIFImage::TGIFImage(QWidget* owner)
    : QWidget(owner), m_player(zelvor::GifPlayer::Events{[this] { emit changing(); }, [this] { emit changed(); },
                                                         [this] { update(); }, [this] { syncTimer(); }}),
      m_timer(new QTimer(this))
{
    // Precise timing keeps short frame delays close to their value in milliseconds instead of
    // letting Qt round them to a coarser timer.
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, &TGIFImage::timerStep);
    resize(kNewControlSide, kNewControlSide);
}

bool TGIFImage::loadFromFile(const QString& path)
{
    // A missing path only sets the status; the frames and file name already loaded stay as they
    // were.
    if (!QFileInfo(path).isFile()) {
        m_status = GifStatus::FileNotFound;
        return false;
    }
    // The name is kept before decoding; if decoding fails, clear() below empties it again together
    // with the frames.
    m_fileName = path;
    if (decode(readWholeFile(path)))
        return true;
    clear();
    return false;
}

bool TGIFImage::decode(const QByteArray& bytes)
{
    m_player.clear();
    // If the decoder then fails, the status stays NothingToDecode or Decoding, which tells an
    // empty file from bytes that did not decode.
    m_status = bytes.isEmpty() ? GifStatus::NothingToDecode : GifStatus::Decoding;
    // The span only borrows the caller's bytes, so it must not outlive this call.
    const auto data =
        std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size()));
    zelvor::GifDecodeResult result = zelvor::GifDecoder::decode(data);
    if (!result.ok())
        return false;
    m_player.load(std::make_shared<const zelvor::GifAnimation>(std::move(result.animation)));
    // Resizing first means updateOpacity compares the picture with the control's new size.
    if (m_autoSize)
        fitToAnimation();
    updateOpacity();
    m_status = GifStatus::Success;
    return true;
}

void TGIFImage::clear()
{
    m_player.clear();
    m_fileName.clear();
    updateOpacity();
}

void TGIFImage::setAnimate(bool on)
{
    m_player.setAnimate(on);
}

void TGIFImage::setAutoSize(bool on)
{
    // Turning it off keeps the current size; turning it on with no frames waits for the next
    // decode.
    m_autoSize = on;
    if (on && frameCount() > 0)
        fitToAnimation();
}

void TGIFImage::setCenter(bool on)
{
    setPlacementOption(&zelvor::GifPlacementOptions::center, on);
}

void TGIFImage::setCurrentFrame(int frame)
{
    if (!m_player.setCurrentFrame(frame))
        m_status = GifStatus::FrameOutOfRange;
}

void TGIFImage::setFileName(const QString& path)
{
    loadFromFile(path);
}

void TGIFImage::setLoop(bool on)
{
    m_player.setLoop(on);
}

void TGIFImage::setSpeed(int percent)
{
    m_player.setSpeed(percent);
}

void TGIFImage::setStretch(bool on)
{
    setPlacementOption(&zelvor::GifPlacementOptions::stretch, on);
}

void TGIFImage::setTile(bool on)
{
    setPlacementOption(&zelvor::GifPlacementOptions::tile, on);
}

void TGIFImage::setPictureVisible(bool on)
{
    m_pictureVisible = on;
    updateOpacity();
    update();
}

// One body serves all three placement flags through a member pointer, because each of them can
// change whether the picture covers the control.
void TGIFImage::setPlacementOption(bool zelvor::GifPlacementOptions::*option, bool on)
{
    m_placement.*option = on;
    updateOpacity();
    update();
}

QSize TGIFImage::logicalSize() const
{
    const zelvor::GifComposer& composer = m_player.composer();
    return QSize(composer.width(), composer.height());
}

QImage TGIFImage::composition() const
{
    // The copy detaches the result from the player's buffer, so it stays valid after later frames
    // are composed.
    return compositionView().copy();
}

QImage TGIFImage::compositionView() const
{
    const zelvor::GifComposer& composer = m_player.composer();
    if (composer.empty())
        return QImage();
    // Each line holds width × 4 bytes, one 32-bit pixel each; the image borrows the composer's
    // buffer and is valid only until the player composes again or is cleared.
    return QImage(reinterpret_cast<const uchar*>(composer.pixels().data()), composer.width(), composer.height(),
                  composer.width() * 4, QImage::Format_ARGB32_Premultiplied);
}

bool TGIFImage::isPlaying() const
{
    return m_timer->isActive();
}

int TGIFImage::timerInterval() const
{
    return m_timer->interval();
}

void TGIFImage::timerStep()
{
    m_player.step();
}

void TGIFImage::syncTimer()
{
    // It restarts only when the timer is stopped or the interval has changed, so repeated syncs do
    // not reset a running countdown.
    if (!m_player.timerEnabled())
        m_timer->stop();
    else if (!m_timer->isActive() || m_timer->interval() != m_player.timerInterval())
        m_timer->start(m_player.timerInterval());
}

void TGIFImage::fitToAnimation()
{
    resize(logicalSize());
}

void TGIFImage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    updateOpacity();
}

void TGIFImage::updateOpacity()
{
    // Opaque only when the picture paints every pixel itself, so Qt may skip drawing the parent behind it.
    const QSize logical = logicalSize();
    // Opaque needs all of these: a visible picture, a loaded animation with no transparency, and a
    // placement that reaches every pixel of the control.
    const bool opaque = m_pictureVisible && animation() != nullptr && !animation()->hasTransparency() &&
                        GifPlacement::coversControl(width(), height(), logical.width(), logical.height(), m_placement);
    setAttribute(Qt::WA_OpaquePaintEvent, opaque);
}

void TGIFImage::paintEvent(QPaintEvent*)
{
    // Drawn at once, so the image may share the player's pixels.
    const QImage picture = compositionView();
    // With nothing drawn, the parent behind shows through, since the control has no background.
    if (!m_pictureVisible || picture.isNull())
        return;
    const GifPlacement placement =
        GifPlacement::place(width(), height(), picture.width(), picture.height(), m_placement);
    QPainter painter(this);
    switch (placement.mode) {
    case GifPlacement::Mode::Nothing:
        break;
    case GifPlacement::Mode::Stretch:
        // Without smoothing, each GIF pixel is scaled to a hard-edged block.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(toQRect(placement.area), picture);
        break;
    case GifPlacement::Mode::Tile:
        // A brush made from the image repeats it across the whole area.
        painter.fillRect(toQRect(placement.area), QBrush(picture));
        break;
    case GifPlacement::Mode::Once:
        // Drawn once at its own size, from the top-left corner of the area.
        painter.drawImage(placement.area.x, placement.area.y, picture);
        break;
    }
}
