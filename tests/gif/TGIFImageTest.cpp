/*
 * Widget tests for TGIFImage. Each test writes a GifBuilder-made file to a temporary folder and
 * loads it into a TGIFImage placed at kImageAt on a panel filled with kPanel. It then checks
 * properties, signals, status codes, timer steps and colours. Colours come either from the
 * control's own composition or from a grab of the whole panel, so transparent pixels are judged
 * against the panel's fill.
 */
#include "controls/gif/TGIFImage.h"

#include "tests/gif/GifBuilder.h"
#include "tests/gif/GifSamples.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>

namespace {

using zelvor::GifColour;
using zelvor::GifStatus;
using zelvor::test::GifBuilder;
using zelvor::test::solidImage;
using zelvor::test::TestControl;
using zelvor::test::TestImage;

const QColor kPanel(0, 128, 128);
const QColor kRed(255, 0, 0);
const QColor kGreen(0, 255, 0);
const QColor kBlack(0, 0, 0);
// Indices 0 to 3 are black, red, green and blue; the builders' images use these indices.
const std::vector<GifColour> kPalette{{0, 0, 0}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
// Where the control sits in the panel. shownAt adds this offset to turn control coordinates into
// coordinates of the panel grab.
constexpr QPoint kImageAt(20, 10);

// 10 × 8: the left half transparent (index 0), the right half red.
std::vector<std::uint8_t> halfTransparentGif()
{
    // The picture starts all red (index 1). The left five columns of each row, at row-major
    // offsets y * 10 + x, are then set to index 0.
    TestImage image = solidImage(10, 8, 1);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 5; ++x)
            image.indices[static_cast<std::size_t>(y * 10 + x)] = 0;
    // Declaring index 0 transparent lets the panel show through the left half instead of black.
    return GifBuilder(10, 8, kPalette).control({.transparentIndex = 0}).image(image).finish();
}

// 10 × 8 without transparency, whose only frame paints the left half red.
std::vector<std::uint8_t> halfCoveredOpaqueGif()
{
    // The 5-wide frame covers only columns 0 to 4 of the 10-wide screen. The paint case below
    // expects black in columns 5 to 9.
    return GifBuilder(10, 8, kPalette).image(solidImage(5, 8, 1)).finish();
}

// Frames of 10 × 8 in red, green, blue, each with the given delay.
std::vector<std::uint8_t> threeFrameGif(int delayHundredths, std::optional<int> repeat = 0)
{
    GifBuilder builder(10, 8, kPalette);
    // With std::nullopt no repeat block is written; by default repeat(0) is written.
    if (repeat)
        builder.repeat(*repeat);
    // Indices 1, 2, 3 give red, green and blue frames, each with its own graphic control carrying
    // the delay.
    for (std::uint8_t colour = 1; colour <= 3; ++colour)
        builder.control({.delayHundredths = delayHundredths}).image(solidImage(10, 8, colour));
    return builder.finish();
}

class TGIFImageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Without the temporary folder no file can be written, so the test stops here.
        ASSERT_TRUE(m_folder.isValid());
        m_panel.resize(200, 150);
        QPalette palette = m_panel.palette();
        palette.setColor(QPalette::Window, kPanel);
        m_panel.setPalette(palette);
        // With the fill on, every pixel the control doesn't paint grabs as kPanel.
        m_panel.setAutoFillBackground(true);
        // image is built in its member initialiser after m_panel, so it already exists here as the
        // panel's child.
        image->move(kImageAt);
    }

    QString write(const std::vector<std::uint8_t>& bytes, const QString& name = "picture.gif") const
    {
        const QString path = m_folder.filePath(name);
        QFile file(path);
        // The path is returned even when opening fails. The recorded failure plus the later failed
        // load make the cause visible.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
        return path;
    }

    // The colour the panel shows at point `p` of the control.
    QColor shownAt(const QImage& screen, QPoint p) const { return screen.pixelColor(kImageAt + p); }
    QImage screen() { return m_panel.grab().toImage(); }
    // Reads the control's composed frame, which doesn't depend on placement, visibility or the
    // panel.
    QColor composedAt(int x, int y) const { return image->composition().pixelColor(x, y); }

    QTemporaryDir m_folder;
    QWidget m_panel;
    // Declared after m_panel so the parent exists first. As the panel's Qt child, it is deleted
    // with the panel.
    TGIFImage* image = new TGIFImage(&m_panel);
};

TEST_F(TGIFImageTest, StartsEmptyWithItsDefaults)
{
    EXPECT_EQ(image->size(), QSize(105, 105));
    EXPECT_FALSE(image->animate());
    EXPECT_FALSE(image->autoSize());
    EXPECT_FALSE(image->center());
    EXPECT_EQ(image->currentFrame(), 1);
    EXPECT_EQ(image->fileName(), QString());
    EXPECT_FALSE(image->loop());
    EXPECT_EQ(image->speed(), 100);
    EXPECT_FALSE(image->stretch());
    EXPECT_FALSE(image->tile());
    EXPECT_TRUE(image->pictureVisible());
    EXPECT_EQ(image->frameCount(), 0);
    EXPECT_FALSE(image->isPlaying());
}

TEST_F(TGIFImageTest, PublishesItsPropertiesUnderTheirOwnNames)
{
    const QString path = write(threeFrameGif(5));
    const std::vector<std::pair<const char*, QVariant>> values{
        {"FileName", path}, {"CurrentFrame", 2}, {"Speed", 50},     {"Animate", true}, {"AutoSize", true},
        {"Center", true},   {"Loop", true},      {"Stretch", true}, {"Tile", true},    {"Visible", false}};
    for (const auto& [name, value] : values) {
        // For a name the class doesn't declare, QObject::setProperty returns false and adds a
        // dynamic property instead. The EXPECT therefore checks that each name is a real property.
        EXPECT_TRUE(image->setProperty(name, value)) << name;
        EXPECT_EQ(image->property(name), value) << name;
    }
    EXPECT_TRUE(image->isVisibleTo(&m_panel)) << "Visible hides the picture, not the control";
}

TEST_F(TGIFImageTest, LoadsAFileBetweenChangingAndChanged)
{
    QSignalSpy changing(image, &TGIFImage::changing);
    QSignalSpy changed(image, &TGIFImage::changed);
    const QString path = write(threeFrameGif(5));
    // Loading must succeed and raise changing and changed exactly once each. Afterwards the first
    // frame is composed, red at (3, 3).
    ASSERT_TRUE(image->loadFromFile(path));
    EXPECT_EQ(image->status(), GifStatus::Success);
    EXPECT_EQ(image->fileName(), path);
    EXPECT_EQ(image->frameCount(), 3);
    EXPECT_EQ(image->logicalSize(), QSize(10, 8));
    EXPECT_EQ(changing.count(), 1);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(composedAt(3, 3), kRed);
}

TEST_F(TGIFImageTest, MissingFileFailsWithStatus6)
{
    EXPECT_FALSE(image->loadFromFile(m_folder.filePath("absent.gif")));
    EXPECT_EQ(image->status(), GifStatus::FileNotFound);
    // A folder path also reports FileNotFound rather than a decoding error.
    EXPECT_FALSE(image->loadFromFile(m_folder.path())) << "a folder is no file";
    EXPECT_EQ(image->status(), GifStatus::FileNotFound);
}

TEST_F(TGIFImageTest, AFileThatCannotBeReadReachesTheCaller)
{
    // A regular file whose every read fails, even for root.
    EXPECT_THROW(image->loadFromFile("/proc/self/mem"), std::runtime_error);
}

struct BadFileCase
{
    std::string name;
    std::vector<std::uint8_t> bytes;
    GifStatus status;
};

std::ostream& operator<<(std::ostream& out, const BadFileCase& c)
{
    return out << c.name;
}

class TGIFImageBadFileTest : public TGIFImageTest, public ::testing::WithParamInterface<BadFileCase>
{};

TEST_P(TGIFImageBadFileTest, LeavesTheControlCleared)
{
    // A good animation is loaded and started first. This shows that a failed load clears the file
    // name, the frames and a running timer.
    ASSERT_TRUE(image->loadFromFile(write(threeFrameGif(5), "good.gif")));
    image->setAnimate(true);
    EXPECT_FALSE(image->loadFromFile(write(GetParam().bytes)));
    EXPECT_EQ(image->status(), GetParam().status);
    EXPECT_EQ(image->fileName(), QString());
    EXPECT_EQ(image->frameCount(), 0);
    EXPECT_FALSE(image->isPlaying());
    // Nothing of the earlier red frame remains painted at (3, 3).
    EXPECT_EQ(shownAt(screen(), QPoint(3, 3)), kPanel);
}

std::vector<std::uint8_t> truncatedFirstFrame()
{
    std::vector<std::uint8_t> bytes = threeFrameGif(5);
    // Keeps only the first 40 bytes of a three-frame file, so the data ends long before its
    // trailer.
    bytes.resize(40);
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(Files, TGIFImageBadFileTest,
                         ::testing::Values(BadFileCase{"Empty", {}, GifStatus::NothingToDecode},
                                           BadFileCase{"NotAGif", {'B', 'M', 0, 0, 0, 0}, GifStatus::Decoding},
                                           BadFileCase{"Truncated", truncatedFirstFrame(), GifStatus::Decoding}),
                         [](const auto& info) { return info.param.name; });

struct PaintCase
{
    std::string name;
    // A function pointer, so each case builds its bytes only when it runs.
    std::vector<std::uint8_t> (*file)();
    zelvor::GifPlacementOptions options;
    bool visible;
    std::vector<std::pair<QPoint, QColor>> probes; // in the control's coordinates
};

std::ostream& operator<<(std::ostream& out, const PaintCase& c)
{
    return out << c.name;
}

class TGIFImagePaintTest : public TGIFImageTest, public ::testing::WithParamInterface<PaintCase>
{};

TEST_P(TGIFImagePaintTest, ShowsThePanelThroughTransparentPixels)
{
    // The control is 105 pixels square. Centred, the picture starts at (105 − 10) / 2 = 47 and
    // (105 − 8) / 2 = 48, so (54, 49) is column 7 (red) and (54, 57) lies below row 7 (panel).
    // Tiled, x = 97 is column 97 mod 10 = 7 (red) and x = 101 is column 1 (transparent).
    // Stretched, x = 20 falls in the left half and x = 80 in the right.
    const PaintCase& c = GetParam();
    // The file is loaded before the options are set, and the panel is grabbed only after all four
    // setters.
    ASSERT_TRUE(image->loadFromFile(write(c.file())));
    image->setCenter(c.options.center);
    image->setStretch(c.options.stretch);
    image->setTile(c.options.tile);
    image->setPictureVisible(c.visible);
    const QImage shown = screen();
    for (const auto& [point, colour] : c.probes)
        EXPECT_EQ(shownAt(shown, point), colour) << point.x() << "," << point.y();
}

// The control is 105 × 105; centred, the 10 × 8 picture starts at (47, 48).
INSTANTIATE_TEST_SUITE_P(
    Placements, TGIFImagePaintTest,
    ::testing::Values(PaintCase{"TopLeft",
                                halfTransparentGif,
                                {},
                                true,
                                {{{1, 1}, kPanel}, {{7, 1}, kRed}, {{7, 9}, kPanel}, {{60, 60}, kPanel}}},
                      PaintCase{"Centred",
                                halfTransparentGif,
                                {.center = true},
                                true,
                                {{{48, 49}, kPanel}, {{54, 49}, kRed}, {{7, 1}, kPanel}, {{54, 57}, kPanel}}},
                      PaintCase{"Stretched",
                                halfTransparentGif,
                                {.stretch = true},
                                true,
                                {{{20, 50}, kPanel}, {{80, 50}, kRed}, {{104, 104}, kRed}}},
                      PaintCase{"Tiled",
                                halfTransparentGif,
                                {.tile = true},
                                true,
                                {{{17, 9}, kRed}, {{11, 9}, kPanel}, {{97, 97}, kRed}, {{101, 97}, kPanel}}},
                      PaintCase{"PictureHidden", halfTransparentGif, {}, false, {{{7, 1}, kPanel}, {{1, 1}, kPanel}}},
                      PaintCase{"OpaqueFileBlackWhereNoFrameDrew",
                                halfCoveredOpaqueGif,
                                {},
                                true,
                                {{{1, 1}, kRed}, {{7, 1}, kBlack}, {{12, 1}, kPanel}}}),
    [](const auto& info) { return info.param.name; });

TEST_F(TGIFImageTest, AutoSizeFitsTheControlToTheAnimation)
{
    image->setAutoSize(true);
    ASSERT_TRUE(image->loadFromFile(write(threeFrameGif(5))));
    // With AutoSize on before loading, the load resizes the control to the 10 × 8 logical screen.
    // Turning it on again after a manual resize fits it back.
    EXPECT_EQ(image->size(), QSize(10, 8));
    image->setAutoSize(false);
    image->resize(50, 50);
    image->setAutoSize(true);
    EXPECT_EQ(image->size(), QSize(10, 8));
}

TEST_F(TGIFImageTest, OneFrameNeverStartsTheTimer)
{
    image->setAnimate(true);
    ASSERT_TRUE(image->loadFromFile(write(halfTransparentGif())));
    // A single frame doesn't start the timer on load, nor when Animate is switched off and on
    // again.
    EXPECT_FALSE(image->isPlaying());
    image->setAnimate(false);
    image->setAnimate(true);
    EXPECT_FALSE(image->isPlaying());
}

TEST_F(TGIFImageTest, PlaysStepByStepAndAnimateOffReturnsToFrame1)
{
    image->setAnimate(true);
    ASSERT_TRUE(image->loadFromFile(write(threeFrameGif(4))));
    EXPECT_TRUE(image->isPlaying());
    // Right after starting, the first step is due in 1 ms. After that step the interval is 4
    // hundredths × 10 = 40 ms, and the second step shows frame 2.
    EXPECT_EQ(image->timerInterval(), 1);
    image->timerStep();
    EXPECT_EQ(image->timerInterval(), 40);
    image->timerStep();
    EXPECT_EQ(image->currentFrame(), 2);
    EXPECT_EQ(composedAt(0, 0), kGreen);
    image->setSpeed(50);
    // Changing the speed brings the next step back to 1 ms. The step after it waits 40 × 100 / 50
    // = 80 ms.
    EXPECT_EQ(image->timerInterval(), 1);
    image->timerStep();
    EXPECT_EQ(image->timerInterval(), 80);
    image->setAnimate(false);
    EXPECT_FALSE(image->isPlaying());
    // Turning Animate off stops the timer and returns to frame 1, red.
    EXPECT_EQ(image->currentFrame(), 1);
    EXPECT_EQ(composedAt(0, 0), kRed);
}

TEST_F(TGIFImageTest, WithoutRepeatBlockPlaysOnceAndStopsOnTheLastFrame)
{
    image->setAnimate(true);
    ASSERT_TRUE(image->loadFromFile(write(threeFrameGif(1, std::nullopt))));
    for (int step = 0; step < 3; ++step)
        image->timerStep();
    // Without a repeat block one pass ends on frame 3 and stops. Setting Loop starts the timer
    // again.
    EXPECT_FALSE(image->isPlaying());
    EXPECT_EQ(image->currentFrame(), 3);
    image->setLoop(true);
    EXPECT_TRUE(image->isPlaying());
}

TEST_F(TGIFImageTest, FrameOutOfRangeSetsStatus4)
{
    ASSERT_TRUE(image->loadFromFile(write(threeFrameGif(5))));
    // Frames are numbered from 1. Asking for frame 4 of 3 sets FrameOutOfRange and leaves the
    // current frame at 1.
    image->setCurrentFrame(4);
    EXPECT_EQ(image->status(), GifStatus::FrameOutOfRange);
    EXPECT_EQ(image->currentFrame(), 1);
    image->setCurrentFrame(3);
    EXPECT_EQ(image->currentFrame(), 3);
}

TEST_F(TGIFImageTest, TimerDrivesTheFrames)
{
    image->setAnimate(true);
    ASSERT_TRUE(image->loadFromFile(write(threeFrameGif(0, std::nullopt))));
    // Frames of no delay come at 1 ms steps; waiting only for the single pass to end, however long it takes.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !image->isPlaying(); }, 10000));
    EXPECT_EQ(image->currentFrame(), 3);
    EXPECT_EQ(composedAt(0, 0), QColor(0, 0, 255));
}

TEST_F(TGIFImageTest, LoadsTheLogoPlacedBesideTheProgram)
{
    // The logo is looked up in the ApliGraf folder beside the test executable.
    const QString logo = QCoreApplication::applicationDirPath() + "/ApliGraf/Logo.gif";
    image->setAnimate(true);
    ASSERT_TRUE(image->loadFromFile(logo));
    EXPECT_EQ(image->logicalSize(), QSize(121, 89));
    EXPECT_GT(image->frameCount(), 1);
    EXPECT_TRUE(image->isPlaying());
    // The logo's top-left pixel is transparent, so the panel shows through it.
    EXPECT_EQ(shownAt(screen(), QPoint(0, 0)), kPanel);
}

TEST(StillLogo, IsAPictureOfTheLogosSize)
{
    // The still version of the logo must match the animation's 121 × 89 and carry an alpha
    // channel.
    const QImage still(ZELVOR_LOGO_FOLDER "/Logo.png");
    EXPECT_EQ(still.size(), QSize(121, 89));
    EXPECT_TRUE(still.hasAlphaChannel());
}

} // namespace
