#include "app/mainwindow.h"
#include "app/startup.h"
#include "capture/camerasource.h"
#include "capture/focusstackcommand.h"
#include "capture/headlesscapture.h"
#include "capture/videorecorder.h"
#include "common/branding.h"
#include "common/commandlineoptions.h"
#include "common/globalsettings.h"
#include "common/logcategories.h"
#include "common/productinfo.h"
#include "platform/heaptrimmer.h"
#include "platform/sysfsdeviceregistry.h"
#include "platform/unixsignalwatcher.h"
#ifdef BRENNIC_WITH_AUTOMATION
#include "automation/automationserver.h"
#endif

#include <QApplication>
#include <QFont>
#include <QLocale>
#include <QStyleFactory>
#include <QTranslator>

#include <cstdio>
#include <future>
#include <memory>

namespace {

QStringList argumentList(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// The one place that decides where this run's camera comes from.
CameraSource cameraSource(const CommandLineOptions &options)
{
    if (options.demo)
        return CameraSource::demo();
    const QString sysfsRoot = SysfsDeviceRegistry::defaultRoot();
    if (!options.cameraSource.isEmpty())
        return CameraSource::stream(options.cameraSource, sysfsRoot);
    return CameraSource::v4l2(sysfsRoot);
}

// --help, --version and argument errors: answered without a window or a display.
int runWithoutWindow(int argc, char **argv, const CommandLineOptions &options)
{
    QCoreApplication app(argc, argv);
    GlobalSettings::setIdentity();
    if (!options.error.isEmpty()) {
        std::fprintf(stderr, "brennic: %s\nTry \"brennic --help\".\n", qPrintable(options.error));
        return 2;
    }
    if (options.help) {
        std::fputs(qPrintable(CommandLineOptions::helpText("brennic")), stdout);
        return 0;
    }
    // The branding alone: the settings would make the configuration and capture folders.
    const Branding branding = Branding::read(QCoreApplication::applicationDirPath());
    std::printf("%s %s\n", qPrintable(ProductInfo::name(branding)), qPrintable(ProductInfo::version(branding)));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    HeapTrimmer::useOneHeap();
    const CommandLineOptions options = CommandLineOptions::parse(argumentList(argc, argv));
    if (options.help || options.version || !options.error.isEmpty())
        return runWithoutWindow(argc, argv, options);
    if (options.focusStack()) {
        QCoreApplication app(argc, argv);
        GlobalSettings::setIdentity();
        return FocusStackCommand(options).run();
    }
    if (options.headless()) {
        // The run promises its one line of result; the diagnostics only on request.
        LogCategories::showDiagnostics(options.verbose);
        QCoreApplication app(argc, argv);
        GlobalSettings::setIdentity();
        return HeadlessCapture(options, cameraSource(options)).run();
    }

    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    QApplication app(argc, argv);
    QApplication::setFont(QFont("Arial", 12, QFont::Normal, false));
    GlobalSettings::setIdentity();
    // Ties the windows to the installed desktop entry, for its icon in the task bar.
    QGuiApplication::setDesktopFileName("brennic");
#ifdef BRENNIC_WITH_AUTOMATION
    // Off unless a test or benchmark names a socket in the environment.
    AutomationServer::startFromEnvironment(&app);
#endif

    GlobalSettings *settings = GlobalSettings::instance();
    const QString systemLocale = QLocale::system().name();
    auto *translator = new QTranslator(&app);
    const QString loaded = Startup::loadTranslation(translator, QCoreApplication::applicationDirPath(),
                                                    settings->language, systemLocale);
    if (!loaded.isEmpty()) {
        QCoreApplication::installTranslator(translator);
        settings->language = loaded;
    }

    // Runs during the start-up hold and the session; the future waits for it at exit.
    const std::future<bool> encoderPrepared = std::async(std::launch::async, &VideoRecorder::prepare);
    Startup::hold(2000);

    auto window = std::make_unique<MainWindow>(cameraSource(options));
    window->setLanguage(!loaded.isEmpty(), translator);

    UnixSignalWatcher signalWatcher;
    QObject::connect(&signalWatcher, &UnixSignalWatcher::terminationRequested, &app, [] {
        QApplication::closeAllWindows();
        QCoreApplication::quit();
    });

    window->show();
    const int result = app.exec();
    window.reset();
    return result;
}
