// The V4L2 test camera checked against a V4L2 client we did not write (v4l2-ctl)
// and against the calls a client makes: it must offer what its description
// says, stream real frames of the virtual microscope's specimen at the mode's
// rate, and behave as an unplugged UVC camera when it is pulled out.

#include "tests/v4l2/cameradescription.h"
#include "tests/v4l2/v4l2testcamera.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <atomic>
#include <numeric>
#include <thread>

#include <fcntl.h>
#include <linux/videodev2.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/select.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

// Controls set in one call, by name and value.
using ControlSettings = QList<QPair<QString, int>>;

// The outcome of one v4l2-ctl run; exitCode stays -1 unless the process exited normally.
struct ToolRun
{
    int exitCode = -1;
    QString out;
    QString err;
};

// Truncates, so "plugged\n" written after "unplugged\n" leaves no tail of the old text. A failing
// QVERIFY here returns from this helper only, after marking the case failed.
void writeControl(const QString &path, const QByteArray &text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

ToolRun runV4l2Ctl(const QStringList &arguments, const QProcessEnvironment &environment)
{
    ToolRun run;
    QProcess process;
    // The environment carries the test camera, so v4l2-ctl talks to the described nodes.
    process.setProcessEnvironment(environment);
    process.start(QStandardPaths::findExecutable("v4l2-ctl"), arguments);
    // Gives v4l2-ctl two minutes; a killed run is not a normal exit and so reports -1.
    if (!process.waitForFinished(120000))
        process.kill();
    // A crash exit reports -1 whatever exitCode holds.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// Parses a description for the test's own expectations; one that fails to parse ends the whole run
// via qFatal.
CameraDescription describe(const QString &path)
{
    std::string error;
    const std::optional<CameraDescription> camera = CameraDescription::load(path.toStdString(), &error);
    if (!camera)
        qFatal("%s", error.c_str());
    return *camera;
}

// "MJPG 640x480 30 15" for each size, from v4l2-ctl --list-formats-ext.
QStringList listedModes(const QString &text)
{
    QStringList modes;
    QString fourcc;
    // Header of a format, e.g. "[0]: 'MJPG'"; its fourcc applies to the size lines that follow it.
    static const QRegularExpression format("\\[\\d+\\]: '(\\w{4})'");
    // A discrete size becomes "MJPG 640x480", the line later rates are added to.
    static const QRegularExpression size("Size: Discrete (\\d+x\\d+)");
    // A stepped or continuous range becomes "MJPG minWxminH-maxWxmaxH step XxY"; a range printed
    // without a step counts as steps of 1x1.
    static const QRegularExpression range("Size: (Stepwise|Continuous) (\\d+x\\d+) - (\\d+x\\d+)(?: with step (\\d+)/(\\d+))?");
    static const QRegularExpression interval("\\(([\\d.]+) fps\\)");
    for (const QString &line : text.split('\n')) {
        if (const QRegularExpressionMatch m = format.match(line); m.hasMatch())
            fourcc = m.captured(1);
        else if (const QRegularExpressionMatch m = size.match(line); m.hasMatch())
            modes << fourcc + " " + m.captured(1);
        else if (const QRegularExpressionMatch m = range.match(line); m.hasMatch())
            modes << QString("%1 %2-%3 step %4x%5")
                         .arg(fourcc, m.captured(2), m.captured(3))
                         .arg(m.captured(4).isEmpty() ? "1" : m.captured(4))
                         .arg(m.captured(5).isEmpty() ? "1" : m.captured(5));
        else if (const QRegularExpressionMatch m = interval.match(line); m.hasMatch())
            modes.last() += " " + QString::number(m.captured(1).toDouble());
    }
    return modes;
}

// The same lines built from the description, so the v4l2-ctl listing and the description compare
// as two string lists.
QStringList describedModes(const CameraDescription &camera)
{
    QStringList modes;
    for (const CameraDescription::Format &format : camera.formats) {
        // A client lists no rates for a range of sizes.
        if (const std::optional<CameraDescription::SizeRange> &range = format.range)
            modes << QString("%1 %2x%3-%4x%5 step %6x%7")
                         .arg(QString::fromStdString(CameraDescription::fourccText(format.fourcc)))
                         .arg(range->minWidth)
                         .arg(range->minHeight)
                         .arg(range->maxWidth)
                         .arg(range->maxHeight)
                         .arg(range->stepWidth)
                         .arg(range->stepHeight);
        for (const CameraDescription::FrameSize &size : format.sizes) {
            QString mode = QString("%1 %2x%3").arg(QString::fromStdString(CameraDescription::fourccText(format.fourcc)))
                               .arg(size.width)
                               .arg(size.height);
            // Rates in the description's order, which must match the order v4l2-ctl prints.
            for (int fps : size.fps)
                mode += " " + QString::number(fps);
            modes << mode;
        }
    }
    return modes;
}

// "name type key=value ..." per control and "name item: text" per menu item,
// from v4l2-ctl --list-ctrls-menus; the value's menu text is left out.
QStringList listedControls(const QString &text)
{
    QStringList controls;
    // Matches a control line: name, "0x" and eight hex digits, "(type)", a colon and the key=value
    // fields. Name, type and fields are kept; the id is not compared.
    static const QRegularExpression control("^\\s*(\\w+) 0x[0-9a-f]{8} \\((\\w+)\\)\\s*: (.*)$");
    // A menu item line, an indented number then its text, belonging to the last control matched.
    static const QRegularExpression item("^\\s+(\\d+): (.*)$");
    QString current;
    for (const QString &line : text.split('\n')) {
        if (const QRegularExpressionMatch m = control.match(line); m.hasMatch()) {
            current = m.captured(1);
            QString fields = m.captured(3);
            // Drops the parenthesised part, the text of a menu control's current value.
            fields.remove(QRegularExpression(" \\(.*\\)"));
            // For example "power_line_frequency menu min=0 max=2 default=1 value=1".
            controls << current + " " + m.captured(2) + " " + fields.trimmed();
        } else if (const QRegularExpressionMatch m = item.match(line); m.hasMatch()) {
            // For example "power_line_frequency 1: 50 Hz".
            controls << current + " " + m.captured(1) + ": " + m.captured(2);
        }
    }
    return controls;
}

QStringList describedControls(const CameraDescription &camera)
{
    QStringList controls;
    for (const CameraDescription::Control &control : camera.controls) {
        // Integers show min, max and step, menus min and max, booleans neither.
        const char *type = control.known->type == CameraDescription::ControlType::Integer   ? "int"
                           : control.known->type == CameraDescription::ControlType::Boolean ? "bool"
                                                                                            : "menu";
        QString line = QString("%1 %2 ").arg(control.known->name, type);
        if (control.known->type == CameraDescription::ControlType::Integer)
            line += QString("min=%1 max=%2 step=%3 ").arg(control.minimum).arg(control.maximum).arg(control.step);
        else if (control.known->type == CameraDescription::ControlType::Menu)
            line += QString("min=%1 max=%2 ").arg(control.minimum).arg(control.maximum);
        line += QString("default=%1 value=%2").arg(control.defaultValue).arg(control.value);
        // A control also reads inactive while its master's value differs from masterManual, e.g.
        // white_balance_temperature while white_balance_automatic is on. If the master is not
        // found, only the control's own flag counts.
        bool inactive = control.inactive;
        if (control.known->master) {
            const CameraDescription::Control *master = camera.control(control.known->master);
            inactive = inactive || (master && master->value != control.known->masterManual);
        }
        // read-only comes before inactive, joined by ", ".
        QStringList flags;
        if (control.readOnly)
            flags << "read-only";
        if (inactive)
            flags << "inactive";
        if (!flags.isEmpty())
            line += " flags=" + flags.join(", ");
        controls << line;
        // One line per menu item, in the order control.menu holds them.
        for (auto item = control.menu.begin(); item != control.menu.end(); ++item)
            controls << QString("%1 %2: %3").arg(control.known->name).arg(item->first).arg(QString::fromStdString(item->second));
    }
    return controls;
}

double psnr(const cv::Mat &a, const cv::Mat &b)
{
    // Peak signal-to-noise ratio in dB; the higher, the closer the two images.
    return cv::PSNR(a, b);
}

// A node of a test camera opened by this process, closed when it goes.
class Node
{
public:
    // Non-blocking by default, so dequeue returns EAGAIN instead of waiting. On failure fd is -1
    // and errno holds the reason.
    explicit Node(const char *path, int flags = O_RDWR | O_NONBLOCK)
        : fd(::open(path, flags))
    {
    }
    // Unmaps every buffer before closing the descriptor it was mapped from.
    ~Node()
    {
        for (const auto &mapping : mappings)
            ::munmap(mapping.first, mapping.second);
        if (fd >= 0)
            ::close(fd);
    }
    // Not copyable: a copy would unmap and close the same descriptor twice.
    Node(const Node &) = delete;
    Node &operator=(const Node &) = delete;

    // Asks for format and buffers, maps and queues them and starts streaming.
    bool stream(uint32_t fourcc, int width, int height, int buffers)
    {
        // The format is set before buffers are asked for, since REQBUFS sizes buffers from the
        // current format.
        v4l2_format format = {};
        format.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        format.fmt.pix.pixelformat = fourcc;
        format.fmt.pix.width = uint32_t(width);
        format.fmt.pix.height = uint32_t(height);
        v4l2_requestbuffers request = {};
        request.count = uint32_t(buffers);
        request.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        request.memory = V4L2_MEMORY_MMAP;
        if (::ioctl(fd, VIDIOC_S_FMT, &format) != 0 || ::ioctl(fd, VIDIOC_REQBUFS, &request) != 0)
            return false;
        // Loops over request.count as the driver returned it, which may differ from the number
        // asked.
        for (uint32_t i = 0; i < request.count; ++i) {
            v4l2_buffer buffer = {};
            buffer.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
            buffer.memory = V4L2_MEMORY_MMAP;
            buffer.index = i;
            if (::ioctl(fd, VIDIOC_QUERYBUF, &buffer) != 0)
                return false;
            // Maps each buffer at the offset QUERYBUF reported for it.
            void *data = ::mmap(nullptr, buffer.length, PROT_READ | PROT_WRITE, MAP_SHARED, fd, buffer.m.offset);
            if (data == MAP_FAILED)
                return false;
            // Recorded before queuing, so the destructor unmaps it even if QBUF fails.
            mappings.emplace_back(data, buffer.length);
            if (::ioctl(fd, VIDIOC_QBUF, &buffer) != 0)
                return false;
        }
        int type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        // Streaming starts only after every buffer is queued.
        return ::ioctl(fd, VIDIOC_STREAMON, &type) == 0;
    }

    // Dequeues one buffer: 0 or the errno of the failure.
    int dequeue(v4l2_buffer *buffer)
    {
        *buffer = {};
        // type and memory must be set on each call, since the struct was just cleared.
        buffer->type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        buffer->memory = V4L2_MEMORY_MMAP;
        // errno is read at once, before another call can change it.
        return ::ioctl(fd, VIDIOC_DQBUF, buffer) == 0 ? 0 : errno;
    }

    // The poll() events within timeoutMs.
    short poll(int timeoutMs) const
    {
        // ::poll's return is ignored: a timeout leaves revents at 0, which is what callers test.
        pollfd entry = {fd, POLLIN, 0};
        ::poll(&entry, 1, timeoutMs);
        return entry.revents;
    }

    const int fd;
    std::vector<std::pair<void *, size_t>> mappings;
};

// For calls that return 0 on success: 0, or the errno they left. It must follow the call directly.
int errnoOf(int result)
{
    return result == 0 ? 0 : errno;
}

} // namespace

class TestV4l2Fixture : public QObject
{
    Q_OBJECT
private:
    // Holds written descriptions and streamed frames for the whole run; it is removed with the
    // object.
    QTemporaryDir scratch;

    // Writes name.camera into scratch and returns its path. The camera's id is that name, as
    // "scope" in the log and in controlValue shows.
    QString writeDescription(const QString &name, const QString &text)
    {
        const QString path = scratch.filePath(name + ".camera");
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(text.toUtf8());
        return path;
    }

private slots:
    void initTestCase()
    {
        // v4l2-ctl is the outside client for the v4l2ctl_ cases and the control file case.
        QVERIFY2(!QStandardPaths::findExecutable("v4l2-ctl").isEmpty(),
                 "v4l2-ctl is missing: scripts/install-deps.sh installs v4l-utils");
        QVERIFY2(V4l2TestCamera::isPreloaded(), "the test camera library is not preloaded");
        QVERIFY(scratch.isValid());
    }

    void v4l2ctl_listsTheDescribedModesAndControls_data()
    {
        QTest::addColumn<QString>("camera");
        QTest::addRow("type 1 microscope") << "type1";
        QTest::addRow("built-in webcam, YUYV first") << "webcam";
        QTest::addRow("a stepped range of sizes") << "stepped";
    }

    // For each camera, v4l2-ctl's format listing and control listing must equal what the
    // description says. Its info must name the uvcvideo driver and the description's card name.
    void v4l2ctl_listsTheDescribedModesAndControls()
    {
        QFETCH(QString, camera);
        const QString path = V4l2TestCamera::description(camera);
        const CameraDescription described = describe(path);
        const QProcessEnvironment environment = V4l2TestCamera::environment({path});

        // captureNode gives the number of the capture node, e.g. 0 for /dev/video0.
        const ToolRun formats = runV4l2Ctl({"-d", "/dev/video" + QString::number(described.captureNode),
                                            "--list-formats-ext"},
                                           environment);
        QCOMPARE(formats.exitCode, 0);
        QCOMPARE(listedModes(formats.out), describedModes(described));

        const ToolRun controls = runV4l2Ctl({"-d", "/dev/video" + QString::number(described.captureNode),
                                             "--list-ctrls-menus"},
                                            environment);
        QCOMPARE(controls.exitCode, 0);
        QCOMPARE(listedControls(controls.out), describedControls(described));

        const ToolRun info = runV4l2Ctl({"-d", "/dev/video" + QString::number(described.captureNode), "--info"},
                                        environment);
        // On failure, the message shows all of v4l2-ctl's output.
        QVERIFY2(info.out.contains("Driver name      : uvcvideo"), qPrintable(info.out + info.err));
        QVERIFY(info.out.contains("Card type        : " + QString::fromStdString(described.nodeName())));
    }

    // Rows pair an asked mode with the one taken. 1000x700 is not offered, so the nearest MJPG
    // size, 1280x720, is taken. YUYV at 1920x1080 falls back to 1280x1024 at 7. The stepped range
    // lands on 992x688 at its slowest rate, 5.
    void v4l2ctl_setsTheNearestModeAndStreamsTheSpecimen_data()
    {
        QTest::addColumn<QString>("camera");
        QTest::addColumn<QString>("asked");     // pixelformat=..,width=..,height=..
        QTest::addColumn<QString>("fourcc");    // the format taken
        QTest::addColumn<QSize>("size");        // the size taken
        QTest::addColumn<int>("fps");           // the rate taken
        QTest::addRow("MJPG 1920x1080 as offered") << "type1"
            << "pixelformat=MJPG,width=1920,height=1080" << "MJPG" << QSize(1920, 1080) << 30;
        QTest::addRow("MJPG 1000x700: nearest is 1280x720") << "type1"
            << "pixelformat=MJPG,width=1000,height=700" << "MJPG" << QSize(1280, 720) << 30;
        QTest::addRow("MJPG 2592x1944: its rate is 15") << "type1"
            << "pixelformat=MJPG,width=2592,height=1944" << "MJPG" << QSize(2592, 1944) << 15;
        QTest::addRow("YUYV 1920x1080: nearest YUYV size 1280x1024 at 7") << "type1"
            << "pixelformat=YUYV,width=1920,height=1080" << "YUYV" << QSize(1280, 1024) << 7;
        QTest::addRow("MJPG 1000x700 in a stepped range: 992x688 at the slowest rate") << "stepped"
            << "pixelformat=MJPG,width=1000,height=700" << "MJPG" << QSize(992, 688) << 5;
    }

    void v4l2ctl_setsTheNearestModeAndStreamsTheSpecimen()
    {
        QFETCH(QString, camera);
        QFETCH(QString, asked);
        QFETCH(QString, fourcc);
        QFETCH(QSize, size);
        QFETCH(int, fps);
        const QString path = V4l2TestCamera::description(camera);
        const CameraDescription described = describe(path);
        const QString frames = scratch.filePath("frames.raw");
        // Eight frames give a span of seven frame times for the rate check.
        const int count = 8;
        // --stream-to writes each buffer's bytesused bytes back to back into frames; --verbose
        // prints a line per dequeued buffer on the error output.
        const ToolRun run = runV4l2Ctl({"-d", "/dev/video0", "--set-fmt-video=" + asked, "--stream-mmap",
                                        "--stream-count", QString::number(count), "--stream-to=" + frames,
                                        "--verbose"},
                                       V4l2TestCamera::environment({path}));
        QCOMPARE(run.exitCode, 0);
        // v4l2-ctl prints the format the camera set; it is checked against the size taken, not the
        // size asked.
        QVERIFY2(run.out.contains(QString("Width/Height      : %1/%2").arg(size.width()).arg(size.height())),
                 qPrintable(run.out));
        QVERIFY(run.out.contains("Pixel Format      : '" + fourcc + "'"));

        // Every buffer as v4l2-ctl dequeued it: sequence, size and time.
        static const QRegularExpression dequeued("seq:\\s*(\\d+) bytesused: (\\d+) ts: ([\\d.]+)");
        QList<int> sequences;
        QList<int> sizes;
        QList<double> times;
        for (auto it = dequeued.globalMatch(run.err); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            sequences << m.captured(1).toInt();
            sizes << m.captured(2).toInt();
            times << m.captured(3).toDouble();
        }
        // Exactly count buffers were dequeued.
        QCOMPARE(sequences.size(), count);
        // A camera cannot be faster than its rate; how much slower a loaded machine
        // makes the reader is not this test's business.
        const double span = times.last() - times.first();
        const int frameSpan = sequences.last() - sequences.first();
        // Worked: 8 frames at 30 fps span at least 7 frames, so span must reach 0.8 × 7 / 30 ≈
        // 0.187 s, with 20% slack. Dropped frames raise frameSpan and so the bound.
        QVERIFY2(frameSpan >= count - 1 && span >= 0.8 * frameSpan / fps,
                 qPrintable(QString("%1 frames in %2 s").arg(frameSpan).arg(span)));

        // The frames are the specimen at the mode's size: the first one is its
        // first view, the next one has moved on.
        QFile file(frames);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // The file holds exactly the payloads, so frame n starts at the sum of the sizes before
        // it.
        QCOMPARE(bytes.size(), std::accumulate(sizes.begin(), sizes.end(), 0));
        const auto picture = [&](int index) {
            const int offset = std::accumulate(sizes.begin(), sizes.begin() + index, 0);
            // Wraps the frame's bytes without copying them; bytes outlives every call of picture.
            const cv::Mat raw(1, sizes[index], CV_8UC1, const_cast<char *>(bytes.constData()) + offset);
            cv::Mat bgr;
            // MJPG frames are decoded. YUYV frames are converted only when they hold exactly width
            // × height × 2 bytes; otherwise an empty Mat comes back and the size check fails.
            if (fourcc == "MJPG")
                bgr = cv::imdecode(raw, cv::IMREAD_COLOR);
            else if (sizes[index] == size.width() * size.height() * 2)
                cv::cvtColor(raw.reshape(2, size.height()), bgr, cv::COLOR_YUV2BGR_YUYV);
            return bgr;
        };
        // The scene the camera renders for this description, size and rate.
        const MicroscopeScene scene = V4l2TestCamera::scene(described, size, fps);
        const auto truth = [&](int index) {
            MicroscopeScene::View view = scene.initialView();
            // The frame's own sequence number sets the drift, so truth(i) is what frame i should
            // show even when frames were dropped.
            view.driftFrame = sequences[index];
            return scene.sharp(view);
        };
        const cv::Mat first = picture(0);
        QCOMPARE(QSize(first.cols, first.rows), size);
        // Above 30 dB, the first frame is the specimen, not just an image of the right size.
        QVERIFY2(psnr(first, truth(0)) > 30, qPrintable(QString::number(psnr(first, truth(0)))));
        QVERIFY(psnr(picture(1), truth(1)) > 30);
        // Frame 1 is closer to its own truth than to frame 0, so the view moved between frames.
        QVERIFY(psnr(picture(1), first) < psnr(picture(1), truth(1)));
    }

    // Rows set controls of type1 as edited in controls_answerAsTheUvcDriver; log lines read "scope
    // key asked result", where result is the value taken or the errno's name.
    void controls_answerAsTheUvcDriver_data()
    {
        QTest::addColumn<ControlSettings>("set"); // in one S_EXT_CTRLS call
        QTest::addColumn<int>("error");                      // errno of the call
        QTest::addColumn<QStringList>("log");
        QTest::addColumn<QString>("control");                // read back afterwards
        QTest::addColumn<int>("value");
        using Set = ControlSettings;
        QTest::addRow("taken") << Set{{"brightness", 10}} << 0 << QStringList{"scope brightness 10 10"}
                               << "brightness" << 10;
        // brightness 1000 is clamped to its maximum of 64. gain's step is 4 after the edit, so 7
        // rounds to 8.
        QTest::addRow("clamped and rounded to the step")
            << Set{{"brightness", 1000}, {"gain", 7}} << 0
            << QStringList{"scope brightness 1000 64", "scope gain 7 8"} << "gain" << 8;
        // Refused with EACCES while white_balance_automatic is on; the value stays at 4600.
        QTest::addRow("governed by its automatic control: refused")
            << Set{{"white_balance_temperature", 5000}} << int(EACCES)
            << QStringList{"scope white_balance_temperature 5000 EACCES"} << "white_balance_temperature" << 4600;
        // Switching automatic off earlier in the same call lets the next entry be taken.
        QTest::addRow("automatic control off in the same call: taken")
            << Set{{"white_balance_automatic", 0}, {"white_balance_temperature", 5000}} << 0
            << QStringList{"scope white_balance_automatic 0 0", "scope white_balance_temperature 5000 5000"}
            << "white_balance_temperature" << 5000;
        // auto_exposure 2 is inside 0..3 but has no item, so the answer is EINVAL;
        // V4l2CameraControls refuses such a gap itself with ERANGE.
        QTest::addRow("menu index without an item")
            << Set{{"auto_exposure", 2}} << int(EINVAL) << QStringList{"scope auto_exposure 2 EINVAL"}
            << "auto_exposure" << 3;
        // 5 is past power_line_frequency's maximum of 2: ERANGE.
        QTest::addRow("menu index out of range")
            << Set{{"power_line_frequency", 5}} << int(ERANGE) << QStringList{"scope power_line_frequency 5 ERANGE"}
            << "power_line_frequency" << 1;
        // The edit makes focus_absolute refuse with EBUSY.
        QTest::addRow("described as refusing") << Set{{"focus_absolute", 5}} << int(EBUSY)
                                               << QStringList{"scope focus_absolute 5 EBUSY"} << "focus_absolute"
                                               << 68;
        // The edit makes hue read-only: EACCES, and the value stays 0.
        QTest::addRow("read-only") << Set{{"hue", 5}} << int(EACCES) << QStringList{"scope hue 5 EACCES"} << "hue"
                                   << 0;
    }

    void controls_answerAsTheUvcDriver()
    {
        QFETCH(ControlSettings, set);
        QFETCH(int, error);
        QFETCH(QStringList, log);
        QFETCH(QString, control);
        QFETCH(int, value);
        QString text;
        QFile type1(V4l2TestCamera::description("type1"));
        QVERIFY(type1.open(QIODevice::ReadOnly));
        text = QString::fromUtf8(type1.readAll());
        // Edits type1's control lines: hue read-only, gain with step 4, focus_absolute refusing
        // with EBUSY, and focus_automatic_continuous defaulting to 0.
        text.replace(QRegularExpression("control hue [^\n]*"), "control hue min=-40 max=40 step=1 default=0 read-only");
        text.replace(QRegularExpression("control gain [^\n]*"), "control gain min=0 max=100 step=4 default=0");
        text.replace(QRegularExpression("control focus_absolute [^\n]*"),
                     "control focus_absolute min=0 max=1023 step=1 default=68 refuse=EBUSY");
        text.replace(QRegularExpression("control focus_automatic_continuous [^\n]*"),
                     "control focus_automatic_continuous default=0");
        // Loaded as scope.camera, so "scope" is the id in the log and in controlValue.
        QVERIFY(V4l2TestCamera::load({writeDescription("scope", text)}));
        // Only the call below is compared.
        V4l2TestCamera::clearControlLog();

        const Node node("/dev/video0");
        QVERIFY(node.fd >= 0);
        // The edited description, parsed again to look up each control's V4L2 id by key.
        const CameraDescription described = describe(scratch.filePath("scope.camera"));
        std::vector<v4l2_ext_control> entries;
        for (const auto &pair : set) {
            v4l2_ext_control entry = {};
            entry.id = described.control(pair.first.toStdString())->known->id;
            entry.value = pair.second;
            entries.push_back(entry);
        }
        v4l2_ext_controls controls = {};
        // Sets current values, with every entry in one ioctl.
        controls.which = V4L2_CTRL_WHICH_CUR_VAL;
        controls.count = uint32_t(entries.size());
        controls.controls = entries.data();
        // The errno of the whole call.
        QCOMPARE(errnoOf(::ioctl(node.fd, VIDIOC_S_EXT_CTRLS, &controls)), error);
        QCOMPARE(V4l2TestCamera::controlLog(), log);

        v4l2_control current = {};
        current.id = described.control(control.toStdString())->known->id;
        // Reads the value back through the node...
        QCOMPARE(::ioctl(node.fd, VIDIOC_G_CTRL, &current), 0);
        QCOMPARE(current.value, value);
        int held = 0;
        // ...and from the fixture's own state, which must agree.
        QVERIFY(V4l2TestCamera::controlValue("scope", control, &held));
        QCOMPARE(held, value);

        // The single-control call answers alike.
        if (set.size() == 1) {
            // A one-control row is repeated through VIDIOC_S_CTRL and must give the same errno. A
            // refused control is refused again for the same reason, and a taken one takes its
            // value once more.
            v4l2_control single = {current.id, set.first().second};
            QCOMPARE(errnoOf(::ioctl(node.fd, VIDIOC_S_CTRL, &single)), error);
        }
    }

    void unplug_endsEveryCallAndTheSysfsEntries_replugStartsAfresh()
    {
        QTemporaryDir sysfs;
        // Set only around this load, so the sysfs tree it writes goes under the temporary root.
        qputenv("BRENNIC_SYSFS_ROOT", sysfs.path().toUtf8());
        QVERIFY(V4l2TestCamera::load({V4l2TestCamera::description("type1")}));
        qunsetenv("BRENNIC_SYSFS_ROOT");
        // The camera's USB device as linked from bus/usb/devices.
        const QString usbDevice = sysfs.filePath("bus/usb/devices/1-2");
        QCOMPARE(QFile(usbDevice + "/idProduct").exists(), true);
        QVERIFY(QFileInfo(sysfs.filePath("class/video4linux/video0/name")).exists());

        Node node("/dev/video0");
        // Four MJPG 640x480 buffers, queued and streaming.
        QVERIFY(node.stream(V4L2_PIX_FMT_MJPEG, 640, 480, 4));
        // All four buffers taken and none queued again: no frame can wake a reader now.
        v4l2_buffer buffer;
        // A failed dequeue is not counted; the loop polls again.
        for (int taken = 0; taken < 4;) {
            QVERIFY(node.poll(10000) & POLLIN);
            if (node.dequeue(&buffer) == 0)
                ++taken;
        }
        // No queued buffer is left, so nothing readable arrives within 100 ms.
        QCOMPARE(node.poll(100), short(0));

        // A reader waiting in select() with the 10 s a V4L2 client allows is woken.
        Node idle("/dev/video0");
        // -2 marks that select has not returned; select itself never gives -2.
        std::atomic<int> selected{-2};
        std::atomic<bool> readable{false};
        std::thread waiter([&] {
            fd_set read;
            FD_ZERO(&read);
            FD_SET(node.fd, &read);
            timeval timeout = {10, 0};
            // Waits on the stream's descriptor with no buffer queued, so only the unplug can end
            // the wait early.
            selected = ::select(node.fd + 1, &read, nullptr, nullptr, &timeout);
            readable = FD_ISSET(node.fd, &read);
        });
        // Gives the thread time to enter select before the unplug.
        QTest::qWait(200);
        QVERIFY(V4l2TestCamera::setPlugged("type1", false));
        // Woken within 5 s, well inside select's own 10 s.
        QTRY_VERIFY_WITH_TIMEOUT(selected != -2, 5000);
        waiter.join();
        // select reports the descriptor ready, rather than timing out (0) or failing (-1).
        QCOMPARE(int(selected), 1);
        QVERIFY(readable);

        // Both error and hang-up are reported.
        QCOMPARE(int(node.poll(0) & (POLLERR | POLLHUP)), POLLERR | POLLHUP);
        QCOMPARE(node.dequeue(&buffer), ENODEV);
        v4l2_capability caps = {};
        QCOMPARE(errnoOf(::ioctl(idle.fd, VIDIOC_QUERYCAP, &caps)), ENODEV);
        // The node file is gone, so a new open fails with ENOENT.
        QCOMPARE(errnoOf(::open("/dev/video0", O_RDWR)), ENOENT);
        struct stat info = {};
        QCOMPARE(errnoOf(::stat("/dev/video0", &info)), ENOENT);
        // The USB device and both video nodes leave sysfs, while the root hub stays, as
        // SysfsTree::unplug states.
        QVERIFY(!QFileInfo::exists(usbDevice));
        QVERIFY(!QFileInfo::exists(sysfs.filePath("class/video4linux/video0")));
        QVERIFY(!QFileInfo::exists(sysfs.filePath("class/video4linux/video1")));
        QVERIFY2(QFileInfo::exists(sysfs.filePath("bus/usb/devices/usb1/idVendor")), "the root hub stays");

        // Plugging in again writes the device's entries back...
        QVERIFY(V4l2TestCamera::setPlugged("type1", true));
        QVERIFY(QFileInfo::exists(usbDevice + "/idProduct"));
        // ...but the old idle descriptor stays dead.
        QCOMPARE(errnoOf(::ioctl(idle.fd, VIDIOC_QUERYCAP, &caps)), ENODEV);
        Node again("/dev/video0");
        QVERIFY(again.fd >= 0);
        QCOMPARE(::ioctl(again.fd, VIDIOC_QUERYCAP, &caps), 0);
        // The new descriptor streams, and a frame arrives.
        QVERIFY(again.stream(V4L2_PIX_FMT_MJPEG, 640, 480, 2));
        QVERIFY(again.poll(10000) & POLLIN);
        QCOMPARE(::stat("/dev/video0", &info), 0);
        QVERIFY(S_ISCHR(info.st_mode));
        // A character device with major 81, the video4linux major number.
        QCOMPARE(int(major(info.st_rdev)), 81);
    }

    void stall_holdsFramesBackUntilDeliveringAgain()
    {
        QVERIFY(V4l2TestCamera::load({V4l2TestCamera::description("type1")}));
        Node node("/dev/video0");
        QVERIFY(node.stream(V4L2_PIX_FMT_MJPEG, 640, 480, 4));
        QVERIFY(node.poll(10000) & POLLIN);
        v4l2_buffer buffer;
        // While stalled, every ready buffer is taken and queued again, so buffers are waiting and
        // only the stall can hold frames back.
        QVERIFY(V4l2TestCamera::setStalled("type1", true));
        while (node.dequeue(&buffer) == 0)
            QCOMPARE(::ioctl(node.fd, VIDIOC_QBUF, &buffer), 0);
        // The non-blocking dequeue finds nothing: EAGAIN.
        QCOMPARE(node.dequeue(&buffer), EAGAIN);
        // No frame arrives within 500 ms while stalled.
        QCOMPARE(node.poll(500), short(0));
        QVERIFY(V4l2TestCamera::setStalled("type1", false));
        // Delivery resumes once the stall is lifted.
        QVERIFY(node.poll(10000) & POLLIN);
        QCOMPARE(node.dequeue(&buffer), 0);
    }

    // The control file steers the camera of another process: a state it already
    // has leaves its sysfs entries alone (the entries are not taken away under a
    // reader), and "unplugged" ends its stream.
    void controlFile_steersTheCameraOfAnotherProcess()
    {
        const QString control = scratch.filePath("plug");
        // A sysfs root of the streaming process's own, inside scratch.
        const QString sysfs = scratch.filePath("steered-sys");
        writeControl(control, "plugged\n");
        QProcess streaming;
        streaming.setProcessEnvironment(
            V4l2TestCamera::environment({V4l2TestCamera::description("type1")}, sysfs, control));
        streaming.start(QStandardPaths::findExecutable("v4l2-ctl"),
                        {"-d", "/dev/video0", "--stream-mmap", "--stream-count", "100000", "--verbose"});
        QVERIFY(streaming.waitForStarted());
        // With --verbose v4l2-ctl reports every frame it takes on its error output.
        QByteArray errors;
        // Collects the error output until the first frame line or the process's end; the collected
        // bytes are kept for the last check.
        QTRY_VERIFY_WITH_TIMEOUT((errors += streaming.readAllStandardError()).contains("seq:")
                                     || streaming.state() != QProcess::Running,
                                 60000);
        // Still running means the wait ended on a frame, not on an exit.
        QCOMPARE(streaming.state(), QProcess::Running);

        const QString name = sysfs + "/class/video4linux/video0/name";
        const QFileInfo before(name);
        QVERIFY(before.exists());
        // The name file's time, to see whether writing the same state again rewrites it.
        const QDateTime written = before.lastModified();
        // Written again with the same state; the fixture polls every 50 ms.
        QTest::qWait(100);
        writeControl(control, "plugged\n");
        // About ten of the fixture's polls to act on the rewrite.
        QTest::qWait(500);
        QFileInfo after(name);
        QVERIFY(after.exists());
        // The same time: the unchanged state rewrote nothing.
        QCOMPARE(after.lastModified(), written);

        writeControl(control, "unplugged\n");
        // The unplug must make v4l2-ctl exit within 30 s.
        QVERIFY(streaming.waitForFinished(30000));
        errors += streaming.readAllStandardError();
        // v4l2-ctl's message for a DQBUF failing with ENODEV.
        QVERIFY2(errors.contains("VIDIOC_DQBUF: failed: No such device"), "the stream ended for another reason");
    }

    // Rows give the description's product line, the name both nodes must show, and whether a
    // product attribute is written.
    void sysfsTree_namesNodesAsTheUvcDriver_data()
    {
        QTest::addColumn<QString>("product"); // the description's product line
        QTest::addColumn<QByteArray>("name"); // the nodes' sysfs name
        QTest::addColumn<bool>("hasProduct");
        QTest::addRow("short product string")
            << "product \"USB2.0 Microscope\"" << QByteArray("USB2.0 Microscope") << true;
        // A name is cut to 31 bytes: the 40-byte product keeps its first 31.
        QTest::addRow("product string of 40 bytes: cut to 31")
            << "product \"USB2.0 Digital Microscope Camera 5MP HD\""
            << QByteArray("USB2.0 Digital Microscope Camer") << true;
        // 30 'a' then é, two bytes in UTF-8: the cut at 31 keeps é's first byte, 0xC3, alone.
        QTest::addRow("cut inside a two-byte character")
            << QString("product \"%1\"").arg(QString(30, 'a') + QChar(0xE9) + "b")
            << QByteArray(30, 'a') + QByteArray("\xC3") << true;
        // Without a product string the name is built from the USB ids, vendor first.
        QTest::addRow("no product string") << "product none" << QByteArray("UVC Camera (0c45:6366)") << false;
    }

    void sysfsTree_namesNodesAsTheUvcDriver()
    {
        QFETCH(QString, product);
        QFETCH(QByteArray, name);
        QFETCH(bool, hasProduct);
        QTemporaryDir sysfs;
        // "capture 2" and "metadata 3" put the nodes at video2 and video3.
        const QString path = writeDescription("named", "usb 0c45:6366\n" + product
                                                           + "\ncapture 2\nmetadata 3\nformat MJPG\n size 640x480 30\n");
        qputenv("BRENNIC_SYSFS_ROOT", sysfs.path().toUtf8());
        QVERIFY(V4l2TestCamera::load({path}));
        qunsetenv("BRENNIC_SYSFS_ROOT");

        // Both nodes of the camera carry the same name, ending with a newline.
        for (const QString &node : {"video2", "video3"}) {
            QFile file(sysfs.filePath("class/video4linux/" + node + "/name"));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), name + "\n");
        }
        const auto attribute = [&](const QString &relative) {
            QFile file(sysfs.filePath(relative));
            // "(none)" stands for a missing file, so a failing compare shows the absence.
            return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray("(none)");
        };
        // index counts the camera's nodes: 0 for capture, 1 for metadata.
        QCOMPARE(attribute("class/video4linux/video2/index"), QByteArray("0"));
        QCOMPARE(attribute("class/video4linux/video3/index"), QByteArray("1"));
        // The product attribute exists only when the description has a product string.
        QCOMPARE(QFileInfo(sysfs.filePath("bus/usb/devices/1-1/product")).exists(), hasProduct);
        QCOMPARE(attribute("bus/usb/devices/1-1/idVendor"), QByteArray("0c45"));
        // The node's device link leads to the USB interface, whose parent is the device.
        QCOMPARE(QFileInfo(sysfs.filePath("class/video4linux/video2/device/../idProduct")).exists(), true);
        QCOMPARE(attribute("class/video4linux/video2/device/../idProduct"), QByteArray("6366"));

        // The driver's name is also what the capture node reports as its card.
        const Node node("/dev/video2");
        v4l2_capability caps = {};
        QCOMPARE(::ioctl(node.fd, VIDIOC_QUERYCAP, &caps), 0);
        // card is a 32-byte field, so 31 bytes of name and the terminating NUL fill it.
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(caps.card)), name);
        // The capture node reports video capture.
        QCOMPARE(caps.device_caps & V4L2_CAP_VIDEO_CAPTURE, uint32_t(V4L2_CAP_VIDEO_CAPTURE));
        const Node metadata("/dev/video3");
        // caps is filled afresh by the metadata node's QUERYCAP.
        QCOMPARE(::ioctl(metadata.fd, VIDIOC_QUERYCAP, &caps), 0);
        // The metadata node reports metadata capture and not video capture.
        QCOMPARE(caps.device_caps & V4L2_CAP_VIDEO_CAPTURE, 0u);
        QCOMPARE(caps.device_caps & V4L2_CAP_META_CAPTURE, uint32_t(V4L2_CAP_META_CAPTURE));
    }

    void access_deniedAsTheDescriptionSays_data()
    {
        // Rows give the description's access word and the errno of a read-only and of a read-write
        // open, 0 meaning success.
        QTest::addColumn<QString>("access");
        QTest::addColumn<int>("readOnly");  // errno of an O_RDONLY open
        QTest::addColumn<int>("readWrite"); // errno of an O_RDWR open
        QTest::addRow("read-write") << "read-write" << 0 << 0;
        QTest::addRow("read only: writing refused") << "read" << 0 << int(EACCES);
        QTest::addRow("none") << "none" << int(EACCES) << int(EACCES);
    }

    void access_deniedAsTheDescriptionSays()
    {
        QFETCH(QString, access);
        QFETCH(int, readOnly);
        QFETCH(int, readWrite);
        QVERIFY(V4l2TestCamera::load(
            {writeDescription("guarded", "usb 0c45:6366\naccess " + access + "\nformat MJPG\n size 640x480 30\n")}));
        // Opens once in each mode and compares the outcome.
        for (const auto &[flags, expected] : {std::pair<int, int>{O_RDONLY, readOnly}, {O_RDWR, readWrite}}) {
            const int fd = ::open("/dev/video0", flags);
            // errno is read only when the open failed.
            QCOMPARE(fd < 0 ? errno : 0, expected);
            if (fd >= 0)
                ::close(fd);
        }
    }

    void description_errorsNameTheLine_data()
    {
        // Rows give a description's text and the whole message parse must give, "file:line: text".
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("error");
        QTest::addRow("size before format") << "usb 0c45:6366\nsize 640x480 30\n" << "bad.camera:2: size belongs under a format";
        QTest::addRow("unknown control")
            << "usb 0c45:6366\nformat MJPG\n size 640x480 30\ncontrol zoom_relative min=0 max=1 default=0\n"
            << "bad.camera:4: unknown control zoom_relative";
        QTest::addRow("menu default without item")
            << "usb 0c45:6366\nformat MJPG\n size 640x480 30\ncontrol power_line_frequency min=0 max=2 default=1\n item 0 Off\n"
            << "bad.camera:5: menu control power_line_frequency has no item for its default or value";
        // A missing format is found only at the end, so the error names the last line, 1.
        QTest::addRow("no format") << "usb 0c45:6366\n" << "bad.camera:1: no format";
        QTest::addRow("depth without a focus control")
            << "usb 0c45:6366\nformat MJPG\n size 640x480 30\ndepth on\n"
            << "bad.camera:4: a specimen with depth wants a focus_absolute control to focus with";
        QTest::addRow("the smooth specimen on a stage")
            << "usb 0c45:6366\nformat MJPG\n size 640x480 30\nspecimen smooth\nstage 5\n"
            << "bad.camera:5: the smooth specimen has neither depth nor a stage";
        // vignetting 1.3 lies outside the corners' range of 0.1..1.
        QTest::addRow("vignetting brighter in the corners")
            << "usb 0c45:6366\nformat MJPG\n size 640x480 30\nvignetting 1.3\n"
            << "bad.camera:4: vignetting wants the corners' brightness, 0.1..1";
    }

    void description_errorsNameTheLine()
    {
        QFETCH(QString, text);
        QFETCH(QString, error);
        std::string message;
        // parse takes "bad.camera" as the file name its messages start with.
        QVERIFY(!CameraDescription::parse(text.toStdString(), "bad.camera", &message));
        QCOMPARE(QString::fromStdString(message), error);
        QString loadError;
        QVERIFY(!V4l2TestCamera::load({writeDescription("bad", text)}, &loadError));
        // load reads the file written in scratch, so its message has another path before the first
        // ':'; only the ":line: text" part is compared.
        QVERIFY(loadError.endsWith(error.mid(error.indexOf(':'))));
    }
};

// Runs each private slot in declaration order with no GUI application.
QTEST_GUILESS_MAIN(TestV4l2Fixture)
#include "tst_v4l2fixture.moc"
