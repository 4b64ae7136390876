/*
 * Tests FrameLabel, the view that shows camera frames: its dark grey empty background, the blue
 * rectangle drawn while the left button drags and its mapping into the picture's own pixels, the
 * crosshair through the picture's centre, aspect-keeping placement with dark grey bars, the
 * double-click and Esc signals, and full screen entered and left from inside a layout. Every test
 * builds its own label, sends events to it synchronously and then inspects either its state or the
 * pixels of a grabbed image.
 */
#include "app/framelabel.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

namespace {

const QColor blue(Qt::blue);
const QColor darkGray(Qt::darkGray);
const QColor green(Qt::green);

// Buttons held are none on a release and the given button otherwise; sendEvent delivers at once,
// so state can be checked on the next line.
void sendMouse(QWidget *w, QEvent::Type type, Qt::MouseButton button, const QPointF &pos)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, pos, w->mapToGlobal(pos.toPoint()), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &event);
}

// Converting to RGB32 makes pixelColor comparisons exact, whatever format grab returns.
QImage render(QWidget *w)
{
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Counts only exact colour matches; antialiased or scaled pixels are not counted.
int countColor(const QImage &image, const QColor &color)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixelColor(x, y) == color;
    return n;
}

// Green up to what smooth scaling of a large frame may round away.
int countGreen(const QImage &image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            n += c.green() > 240 && c.red() < 16 && c.blue() < 16;
        }
    }
    return n;
}

QPixmap solid(const QSize &size, const QColor &color)
{
    QPixmap pixmap(size);
    pixmap.fill(color);
    return pixmap;
}

} // namespace

class TestFrameLabel : public QObject
{
    Q_OBJECT
private slots:
    void emptyView_isDarkGrayWithoutOverlays()
    {
        FrameLabel label(nullptr);
        label.resize(320, 240);
        QVERIFY(label.autoFillBackground());
        const QImage image = render(&label);
        // The whole 320x240 area, 76800 pixels, is dark grey, with no outline and no crosshair.
        QCOMPARE(countColor(image, darkGray), 320 * 240);
        QVERIFY(!label.isDragging());
        QVERIFY(!label.crosshairOn);
    }

    void leftDrag_drawsBlueOutlineWithNegativeSizeUntilRelease_data()
    {
        QTest::addColumn<int>("releaseButton");
        QTest::addColumn<bool>("endsDrag");
        // Left and right releases end the drag and remove the outline; a middle release leaves
        // both.
        QTest::addRow("left release") << int(Qt::LeftButton) << true;
        QTest::addRow("right release") << int(Qt::RightButton) << true;
        QTest::addRow("middle release") << int(Qt::MiddleButton) << false;
    }

    void leftDrag_drawsBlueOutlineWithNegativeSizeUntilRelease()
    {
        QFETCH(int, releaseButton);
        QFETCH(bool, endsDrag);

        FrameLabel label(nullptr);
        label.resize(200, 200);
        // The press at (100.4, 99.6) lands on pixel (100, 100); the move to (50, 80) gives width
        // 50 - 100 = -50 and height 80 - 100 = -20, with the corner kept at the press point.
        sendMouse(&label, QEvent::MouseButtonPress, Qt::LeftButton, QPointF(100.4, 99.6));
        sendMouse(&label, QEvent::MouseMove, Qt::LeftButton, QPointF(50, 80));

        QVERIFY(label.isDragging());
        QCOMPARE(label.dragRectangle().topLeft(), QPoint(100, 100));
        QCOMPARE(label.dragRectangle().width(), -50);
        QCOMPARE(label.dragRectangle().height(), -20);

        QImage image = render(&label);
        // The outline runs between (50, 80) and (100, 100); inside and outside stay grey.
        QCOMPARE(image.pixelColor(75, 80), blue);
        QCOMPARE(image.pixelColor(75, 100), blue);
        QCOMPARE(image.pixelColor(50, 90), blue);
        QCOMPARE(image.pixelColor(100, 90), blue);
        QCOMPARE(image.pixelColor(75, 90), darkGray);
        QCOMPARE(image.pixelColor(150, 150), darkGray);

        sendMouse(&label, QEvent::MouseButtonRelease, Qt::MouseButton(releaseButton), QPointF(50, 80));
        QCOMPARE(label.isDragging(), !endsDrag);
        image = render(&label);
        QCOMPARE(countColor(image, blue) > 0, !endsDrag);
    }

    void nonLeftPress_startsNoDrag()
    {
        FrameLabel label(nullptr);
        label.resize(200, 200);
        sendMouse(&label, QEvent::MouseButtonPress, Qt::RightButton, QPointF(100, 100));
        sendMouse(&label, QEvent::MouseMove, Qt::RightButton, QPointF(50, 80));
        QVERIFY(!label.isDragging());
        QCOMPARE(countColor(render(&label), blue), 0);
    }

    void crosshair_runsThroughExactCentreOverThePicture()
    {
        FrameLabel label(nullptr);
        label.resize(640, 480);
        // 64x48 has the view's 4:3 aspect, so the picture fills all 640x480 pixels with no bars.
        label.setScaledContents(true);
        label.setPixmap(solid(QSize(64, 48), green));

        QImage image = render(&label);
        QCOMPARE(countColor(image, green), 640 * 480);

        label.crosshairOn = true;
        image = render(&label);
        for (int y : {0, 100, 239, 241, 479})
            QCOMPARE(image.pixelColor(320, y), blue);
        for (int x : {0, 100, 319, 321, 639})
            QCOMPARE(image.pixelColor(x, 240), blue);
        // One-pixel lines at x = 320 and y = 240 share one pixel: 640 + 480 - 1 = 1119 blue
        // pixels; their neighbours stay green.
        QCOMPARE(countColor(image, blue), 640 + 480 - 1);
        QCOMPARE(image.pixelColor(319, 100), green);
        QCOMPARE(image.pixelColor(100, 239), green);
    }

    void picture_keepsItsAspectWithCrosshairThroughItsCentre_data()
    {
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QRect>("shown");
        // Scaled to fit 640x480: 1920x1080 at a third is 640x360 with (480 - 360) / 2 = 60 above;
        // 1280x1024 fits height at 600x480 from x = 20; 480x640 becomes 360x480 from x = 140.
        QTest::addRow("16:9 full HD") << QSize(1920, 1080) << QRect(0, 60, 640, 360);
        QTest::addRow("16:9 HD") << QSize(1280, 720) << QRect(0, 60, 640, 360);
        QTest::addRow("5:4") << QSize(1280, 1024) << QRect(20, 0, 600, 480);
        QTest::addRow("4:3 fills the view") << QSize(2592, 1944) << QRect(0, 0, 640, 480);
        QTest::addRow("upright") << QSize(480, 640) << QRect(140, 0, 360, 480);
    }

    void picture_keepsItsAspectWithCrosshairThroughItsCentre()
    {
        QFETCH(QSize, frame);
        QFETCH(QRect, shown);
        FrameLabel label(nullptr);
        label.resize(640, 480);
        label.setScaledContents(true);
        label.setPixmap(solid(frame, green));
        label.crosshairOn = true;
        QCOMPARE(label.pictureRect(), shown);

        const QImage image = render(&label);
        // The crosshair's centre, e.g. 0 + 640 / 2 = 320 and 60 + 360 / 2 = 240 for 16:9.
        const int cx = shown.x() + shown.width() / 2;
        const int cy = shown.y() + shown.height() / 2;
        // Green exactly over the picture's rectangle, less the crosshair; dark grey bars.
        QCOMPARE(countGreen(image.copy(shown)), shown.width() * shown.height() - shown.width() - shown.height() + 1);
        QCOMPARE(countColor(image, darkGray), 640 * 480 - shown.width() * shown.height());
        QCOMPARE(countColor(image, blue), shown.width() + shown.height() - 1);
        for (int x : {shown.left(), cx - 1, cx + 1, shown.right()})
            QCOMPARE(image.pixelColor(x, cy), blue);
        for (int y : {shown.top(), cy - 1, cy + 1, shown.bottom()})
            QCOMPARE(image.pixelColor(cx, y), blue);
    }

    void drag_mapsToThePicturesOwnPixels_data()
    {
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QRect>("inPicture");
        // The pressed pixel and the one under the pointer are both included.
        // 1920x1080 shows at three times smaller, 60 pixels below the top.
        QTest::addRow("inside, dragged up and left") << QSize(1920, 1080) << QPoint(100, 100) << QPoint(50, 80)
                                                     << QRect(150, 60, 153, 63);
        // The press in the top bar is held to the picture's top row 0 and x 30; the pointer's view
        // pixel reaches picture x 92 and y 32, so 63 by 33.
        QTest::addRow("from the bar into the picture") << QSize(1920, 1080) << QPoint(10, 10) << QPoint(30, 70)
                                                       << QRect(30, 0, 63, 33);
        // Both points lie above y = 60, in the bar, so nothing of the picture is covered.
        QTest::addRow("only over the bar") << QSize(1920, 1080) << QPoint(10, 10) << QPoint(30, 50) << QRect();
        // 1280x1024 shows 600x480 from x = 20, at 32/15 of the view's scale.
        QTest::addRow("5:4 from its left edge") << QSize(1280, 1024) << QPoint(20, 0) << QPoint(50, 15)
                                                << QRect(0, 0, 67, 35);
        // Without a pixmap there is no picture to map into, and the result is empty.
        QTest::addRow("no picture") << QSize() << QPoint(10, 10) << QPoint(30, 50) << QRect();
    }

    void drag_mapsToThePicturesOwnPixels()
    {
        QFETCH(QSize, frame);
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(QRect, inPicture);
        FrameLabel label(nullptr);
        label.resize(640, 480);
        if (frame.isValid())
            label.setPixmap(solid(frame, green));
        sendMouse(&label, QEvent::MouseButtonPress, Qt::LeftButton, from);
        sendMouse(&label, QEvent::MouseMove, Qt::LeftButton, to);
        QCOMPARE(label.pictureDragRectangle(), inPicture);
    }

    void doubleClick_emitsOncePerDoubleClick()
    {
        FrameLabel label(nullptr);
        label.resize(200, 200);
        // Each double-click emits once, whichever button; none of them asks to leave full screen.
        QSignalSpy doubleClicks(&label, &FrameLabel::onMouseDoubleClickE);
        QSignalSpy exits(&label, &FrameLabel::onExitFullScreen);
        sendMouse(&label, QEvent::MouseButtonDblClick, Qt::LeftButton, QPointF(10, 10));
        QCOMPARE(doubleClicks.count(), 1);
        sendMouse(&label, QEvent::MouseButtonDblClick, Qt::RightButton, QPointF(10, 10));
        QCOMPARE(doubleClicks.count(), 2);
        QCOMPARE(exits.count(), 0);
    }

    void keys_onlyEscRequestsExit_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("exits");
        QTest::addRow("Esc") << int(Qt::Key_Escape) << 1;
        QTest::addRow("A") << int(Qt::Key_A) << 0;
        QTest::addRow("Return") << int(Qt::Key_Return) << 0;
        QTest::addRow("F11") << int(Qt::Key_F11) << 0;
    }

    void keys_onlyEscRequestsExit()
    {
        QFETCH(int, key);
        QFETCH(int, exits);
        FrameLabel label(nullptr);
        label.resize(200, 200);
        QSignalSpy exitSpy(&label, &FrameLabel::onExitFullScreen);
        QSignalSpy doubleClicks(&label, &FrameLabel::onMouseDoubleClickE);

        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(&label, &event);
        QCOMPARE(exitSpy.count(), exits);
        QCOMPARE(doubleClicks.count(), 0);
        // Keys of no use to the view go on to its parent.
        QCOMPARE(event.isAccepted(), exits == 1);
        QVERIFY(!label.isFullScreen());
    }

    void fullScreen_coversScreenWithHintAndReturnsIntoLayout()
    {
        QWidget window;
        auto *layout = new QHBoxLayout(&window);
        auto *label = new FrameLabel(&window);
        layout->addWidget(label);
        label->setScaledContents(true);
        label->setPixmap(solid(QSize(64, 48), green));
        label->crosshairOn = true;
        window.resize(400, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QRect inLayout = label->geometry();
        // Nothing where the hint goes while the view sits in the window.
        QCOMPARE(countColor(render(label).copy(0, 0, 200, 30), Qt::black), 0);

        // The label becomes a top-level window over the primary screen; QTRY waits for the resize
        // to arrive.
        label->enterFullScreen();
        QVERIFY(label->isWindow());
        QVERIFY(label->isFullScreen());
        const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
        QTRY_COMPARE(label->size(), screen);

        const QImage image = render(label);
        QCOMPARE(image.size(), screen);
        const int w = screen.width();
        const int h = screen.height();
        // The crosshair reaches the bottom row and both side columns of the screen-sized image.
        QCOMPARE(image.pixelColor(w / 2, h - 1), blue);
        QCOMPARE(image.pixelColor(w - 1, h / 2), blue);
        QCOMPARE(image.pixelColor(0, h / 2), blue);
        // The hint's glyphs stand at the top left, above the baseline at y = 20.
        QVERIFY(countColor(image.copy(10, 0, 200, 22), Qt::black) > 20);
        QCOMPARE(countColor(image.copy(0, 24, w, h - 24), Qt::black), 0);

        // Leaving full screen returns the label to its window and layout, visible at its former
        // geometry, with no hint left drawn.
        label->exitFullScreen();
        QVERIFY(!label->isWindow());
        QVERIFY(!label->isFullScreen());
        QCOMPARE(label->parentWidget(), &window);
        QVERIFY(label->isVisible());
        QTRY_COMPARE(label->geometry(), inLayout);
        QCOMPARE(countColor(render(label).copy(0, 0, 200, 30), Qt::black), 0);
    }
};

QTEST_MAIN(TestFrameLabel)
#include "tst_framelabel.moc"
