#pragma once

#include "controls/gif/GifPlacement.h"
#include "controls/gif/GifPlayer.h"
#include "controls/gif/GifStatus.h"

#include <QImage>
#include <QString>
#include <QWidget>

class QTimer;

// A control that shows a GIF file, animated with the frames' delays scaled by `Speed`. It has no background
// of its own: where the picture is transparent, or does not reach, the parent shows through. Decoding,
// composition and playing are done by the Qt-free classes beside it; this class reads the file, runs the
// timer and paints.
class TGIFImage : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool Animate READ animate WRITE setAnimate)
    Q_PROPERTY(bool AutoSize READ autoSize WRITE setAutoSize)
    Q_PROPERTY(bool Center READ center WRITE setCenter)
    Q_PROPERTY(int CurrentFrame READ currentFrame WRITE setCurrentFrame)
    Q_PROPERTY(QString FileName READ fileName WRITE setFileName)
    Q_PROPERTY(bool Loop READ loop WRITE setLoop)
    Q_PROPERTY(int Speed READ speed WRITE setSpeed)
    Q_PROPERTY(bool Stretch READ stretch WRITE setStretch)
    Q_PROPERTY(bool Tile READ tile WRITE setTile)
    Q_PROPERTY(bool Visible READ pictureVisible WRITE setPictureVisible)

public:
    explicit TGIFImage(QWidget* owner = nullptr);

    // False, with status() telling why, when the file is missing or is no decodable GIF; the control is then
    // cleared. A file that exists but cannot be read throws std::runtime_error.
    bool loadFromFile(const QString& path);
    // Drops the frames and the file name.
    void clear();

    bool animate() const { return m_player.animate(); }
    void setAnimate(bool on);
    bool autoSize() const { return m_autoSize; }
    void setAutoSize(bool on);
    bool center() const { return m_placement.center; }
    void setCenter(bool on);
    int currentFrame() const { return m_player.currentFrame(); }
    // Out of range sets status FrameOutOfRange and changes nothing.
    void setCurrentFrame(int frame);
    QString fileName() const { return m_fileName; }
    void setFileName(const QString& path);
    bool loop() const { return m_player.loop(); }
    void setLoop(bool on);
    int speed() const { return m_player.speed(); }
    void setSpeed(int percent);
    bool stretch() const { return m_placement.stretch; }
    void setStretch(bool on);
    bool tile() const { return m_placement.tile; }
    void setTile(bool on);
    // `Visible`: whether the picture is drawn. Unlike QWidget::setVisible the control stays in place.
    bool pictureVisible() const { return m_pictureVisible; }
    void setPictureVisible(bool on);

    zelvor::GifStatus status() const { return m_status; }
    int frameCount() const { return m_player.frameCount(); }
    QSize logicalSize() const;
    const zelvor::GifAnimation* animation() const { return m_player.animation(); }
    const zelvor::GifPlayer& player() const { return m_player; }
    // A copy of the composition as it stands (premultiplied ARGB, transparent where the background shows).
    QImage composition() const;

    bool isPlaying() const;
    int timerInterval() const;
    // One tick of the timer.
    void timerStep();

signals:
    void changing();
    void changed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool decode(const QByteArray& bytes);
    QImage compositionView() const;
    void syncTimer();
    void fitToAnimation();
    void updateOpacity();
    void setPlacementOption(bool zelvor::GifPlacementOptions::*option, bool on);

    zelvor::GifPlayer m_player;
    QTimer* m_timer;
    zelvor::GifPlacementOptions m_placement;
    QString m_fileName;
    zelvor::GifStatus m_status = zelvor::GifStatus::Success;
    bool m_autoSize = false;
    bool m_pictureVisible = true;
};
