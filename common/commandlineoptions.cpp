/*
 * Turns the argument list into a CommandLineOptions value and supplies the usage text. parse()
 * walks the words after the program name once. It sets flags, takes the values of options that
 * need them, and then checks option combinations that conflict. A problem never stops the walk;
 * only the first message is kept in error, so the caller reports one reason.
 */
#include "common/commandlineoptions.h"

#include <QRegularExpression>

namespace {

QSize parseResolution(const QString &text)
{
    // Each side is one to five digits, joined by x, X or *. "1920x1080" gives 1920 by 1080,
    // "0x480" matches but is refused for its zero width, and "1920 x 1080" does not match.
    static const QRegularExpression pattern("^(\\d{1,5})[xX*](\\d{1,5})$");
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return QSize();
    const QSize size(match.captured(1).toInt(), match.captured(2).toInt());
    return size.width() > 0 && size.height() > 0 ? size : QSize();
}

} // namespace

CommandLineOptions CommandLineOptions::parse(const QStringList &arguments)
{
    CommandLineOptions options;
    // The first message wins, and later ones are dropped. A word misread after an earlier failure
    // therefore cannot hide the real reason.
    auto fail = [&options](const QString &message) {
        if (options.error.isEmpty())
            options.error = message;
    };
    // Index 0 is the program name and is skipped.
    for (int i = 1; i < arguments.size(); ++i) {
        const QString &arg = arguments.at(i);
        // Takes the next word whatever it looks like, even one starting with '-', and advances i
        // so that word is not read again as an option. At the end of the list it records "needs a
        // value".
        auto takeValue = [&](QString *value) {
            if (i + 1 >= arguments.size()) {
                fail(QString("%1 needs a value").arg(arg));
                return false;
            }
            *value = arguments.at(++i);
            return true;
        };
        QString value;
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--version" || arg == "-v") {
            options.version = true;
        } else if (arg == "--demo") {
            options.demo = true;
        } else if (arg == "--date-time") {
            options.dateTime = true;
        } else if (arg == "--verbose") {
            options.verbose = true;
        } else if (arg == "--camera-source") {
            takeValue(&options.cameraSource);
        } else if (arg == "--resolution") {
            if (takeValue(&value)) {
                options.resolution = parseResolution(value);
                if (!options.resolution.isValid())
                    fail(QString("--resolution expects WIDTHxHEIGHT, not \"%1\"").arg(value));
            }
        } else if (arg == "--photo") {
            takeValue(&options.photoFile);
        } else if (arg == "--record") {
            if (takeValue(&value)) {
                bool ok = false;
                // "--record 10 out.mp4" gives 10 seconds and out.mp4. The file is taken only when
                // the seconds are valid; otherwise the next word is read as an option and its
                // error is dropped.
                options.recordSeconds = value.toDouble(&ok);
                if (!ok || options.recordSeconds <= 0.0)
                    fail(QString("--record expects a positive number of seconds, not \"%1\"").arg(value));
                else
                    takeValue(&options.recordFile);
            }
        } else if (arg == "--time-lapse") {
            QString duration;
            // Both values are taken before either is checked. A duration of 0 is accepted (until
            // stopped), while a negative one is refused.
            if (takeValue(&value) && takeValue(&duration)) {
                bool intervalOk = false, durationOk = false;
                options.timeLapseInterval = value.toDouble(&intervalOk);
                options.timeLapseSeconds = duration.toDouble(&durationOk);
                if (!intervalOk || options.timeLapseInterval <= 0.0)
                    fail(QString("--time-lapse expects a positive interval in seconds, not \"%1\"").arg(value));
                else if (!durationOk || options.timeLapseSeconds < 0.0)
                    fail(QString("--time-lapse expects a duration in seconds (0: until stopped), not \"%1\"")
                             .arg(duration));
                else
                    takeValue(&options.timeLapseFile);
            }
        } else if (arg == "--focus-stack") {
            // Every following word not starting with '-' is a photo: "--focus-stack out.png a.jpg
            // b.jpg" gives two inputs, and the next option ends the list.
            if (takeValue(&options.focusStackFile)) {
                // The photos are the words up to the next option.
                while (i + 1 < arguments.size() && !arguments.at(i + 1).startsWith(QLatin1Char('-')))
                    options.focusStackInputs << arguments.at(++i);
                if (options.focusStackInputs.size() < 2)
                    fail("--focus-stack needs an output file and at least two photos");
            }
        } else if (arg == "--depth-map") {
            takeValue(&options.depthMapFile);
        } else {
            fail(QString("unknown option \"%1\"").arg(arg));
        }
    }
    // Counts how many of the three output files were given; more than one is an error.
    if (int(!options.photoFile.isEmpty()) + int(!options.recordFile.isEmpty()) + int(!options.timeLapseFile.isEmpty())
        > 1)
        fail("only one of --photo, --record and --time-lapse can be used at a time");
    // A depth map is only made alongside a focus stack.
    if (!options.depthMapFile.isEmpty() && options.focusStackFile.isEmpty())
        fail("--depth-map goes with --focus-stack");
    // Focus stacking is refused together with a headless capture, --demo, a camera source, a
    // resolution or --date-time.
    if (options.focusStack()
        && (options.headless() || options.demo || !options.cameraSource.isEmpty() || options.resolution.isValid()
            || options.dateTime))
        fail("--focus-stack stacks photo files and takes no camera or capture options");
    // Both options choose the frame source, so only one can be given.
    if (options.demo && !options.cameraSource.isEmpty())
        fail("--demo and --camera-source cannot be used together");
    return options;
}

QString CommandLineOptions::helpText(const QString &programName)
{
    // %1 becomes programName, and every option that parse() accepts is listed.
    return QString(
        "Usage: %1 [options]\n"
        "Live view, photos and videos for USB digital microscope cameras.\n"
        "\n"
        "Options:\n"
        "  -h, --help                 Show this help and exit.\n"
        "  -v, --version              Show the version and exit.\n"
        "  --demo                     Use the built-in virtual microscope camera.\n"
        "  --camera-source SRC        Open SRC (a video file, or a GStreamer pipeline\n"
        "                             ending in appsink) in place of the camera.\n"
        "\n"
        "Headless capture (no window):\n"
        "  --photo FILE               Save one JPEG of the next frame and exit.\n"
        "  --record SECONDS FILE      Record an MP4 for SECONDS and exit.\n"
        "  --time-lapse INTERVAL DURATION FILE\n"
        "                             Take a frame every INTERVAL seconds for DURATION\n"
        "                             seconds (0: until interrupted) into an MP4 played\n"
        "                             at 25 frames a second, and exit.\n"
        "  --resolution WxH           Ask the camera for this frame size.\n"
        "  --date-time                Stamp the date and time on the frames.\n"
        "  --verbose                  Also write the diagnostic messages to the error\n"
        "                             output (a window shows them always).\n"
        "\n"
        "Focus stacking (no window, no camera):\n"
        "  --focus-stack OUTPUT PHOTO...\n"
        "                             Merge photos of one view taken at different focus\n"
        "                             settings (JPEG, PNG, TIFF) into OUTPUT, sharp\n"
        "                             wherever one of them is, and exit.\n"
        "  --depth-map FILE           Also save which photo is sharpest at each pixel,\n"
        "                             its number from 0 as a grey level, into FILE.\n")
        .arg(programName);
}
