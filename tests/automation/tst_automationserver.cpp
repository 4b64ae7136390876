/*
 * Checks the automation server that a program starts when an environment variable names a socket
 * path. The server is started by setting the variable around `startFromEnvironment`, then driven
 * from a client on a worker thread or from the `brennic-automation` tool in a child process, while
 * this thread keeps the event loop turning so the server can answer. Some tests instead call
 * `handle` directly to check the reply to each request. Each test uses its own subfolder of one
 * temporary root, so socket paths never collide between tests.
 */
#include "app/framelabel.h"
#include "automation/automationclient.h"
#include "automation/automationserver.h"
#include "automation/objectfinder.h"
#include "tests/common/testenvironment.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLocalServer>
#include <QMainWindow>
#include <QMessageBox>
#include <QProcess>
#include <QSpinBox>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

#include <functional>
#include <sys/stat.h>
#include <thread>

// The automation hook is driven here the way the end-to-end test drives it: a client
// on another thread, blocking on its replies, while this thread runs the window's loop.
class TestAutomationServer : public QObject
{
    Q_OBJECT
private:
    // Every socket path in these tests lies under this one directory, which is made fresh for the
    // run and removed with it.
    QTemporaryDir root{QDir::tempPath() + "/tst-auto-XXXXXX"};

    // Runs the client script on a thread and keeps the event loop turning until it ends.
    static void runClient(const QString &socketPath, const std::function<void(AutomationClient &)> &script)
    {
        // The worker sets this flag and the loop below reads it. The loop stops as soon as the
        // script has finished.
        bool done = false;
        std::thread worker([&] {
            AutomationClient client;
            // If no connection is made within 5 s the script is skipped, and its replies stay as
            // empty JSON objects. The checks that follow then fail instead of waiting forever.
            if (client.connectTo(socketPath, 5000))
                script(client);
            done = true;
        });
        QElapsedTimer waited;
        waited.start();
        // The server runs on this thread, so without these 20 ms turns of the loop it could never
        // answer and the blocking client would stall. After 30 s the loop gives up.
        while (!done && waited.elapsed() < 30000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // Waits for the worker even after the 30 s limit. The captured locals must outlive the
        // thread.
        worker.join();
    }

    // A server started the way the program starts it, listening at socketPath.
    static std::unique_ptr<AutomationServer> startServer(const QString &socketPath)
    {
        // The variable is set only for the start call and removed right after. This keeps
        // `startFromEnvironment_isOffWithoutTheVariable` and other tests from seeing a leftover
        // path.
        qputenv(AutomationServer::environmentVariable(), QFile::encodeName(socketPath));
        // With a null parent, the server is owned only by the returned pointer. It is destroyed
        // when the test's scope ends.
        std::unique_ptr<AutomationServer> server(AutomationServer::startFromEnvironment(nullptr));
        qunsetenv(AutomationServer::environmentVariable());
        return server;
    }

    static int mode(const QString &path)
    {
        struct stat info;
        // Keeps only the permission bits, so a private folder (`drwx------`) gives 0700. A path
        // that cannot be stat'ed gives -1.
        return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 0777) : -1;
    }

private slots:
    void startFromEnvironment_isOffWithoutTheVariable()
    {
        qunsetenv(AutomationServer::environmentVariable());
        QCOMPARE(AutomationServer::startFromEnvironment(qApp), nullptr);
    }

    void listen_createsAPrivateFolderAndAcceptsAClient()
    {
        // The "fresh" folder does not exist beforehand. The server must create it itself, with
        // owner-only permissions.
        const QString folder = root.filePath("fresh");
        qputenv(AutomationServer::environmentVariable(), QFile::encodeName(folder + "/socket"));
        auto *server = AutomationServer::startFromEnvironment(qApp);
        qunsetenv(AutomationServer::environmentVariable());
        QVERIFY(server);
        QCOMPARE(mode(folder), 0700);

        QJsonObject reply;
        runClient(folder + "/socket", [&](AutomationClient &client) { reply = client.call({{"cmd", "ping"}}); });
        QVERIFY(reply.value("ok").toBool());
        // The ping reply carries the process id, which shows the answer came from this test
        // process.
        QCOMPARE(reply.value("pid").toInt(), int(QCoreApplication::applicationPid()));
        // The server is deleted here instead of being left to `qApp`, which would keep it until
        // the program exits.
        delete server;
    }

    void listen_refusesUnsafePlaces_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addRow("folder open to others") << "open";
        QTest::addRow("folder is a link") << "link";
        QTest::addRow("path holds a file") << "file";
        QTest::addRow("relative path") << "relative";
    }

    void listen_refusesUnsafePlaces()
    {
        QFETCH(QString, setup);
        const QString folder = root.filePath(setup);
        QString socketPath = folder + "/socket";
        if (setup == "open") {
            QVERIFY(QDir().mkpath(folder));
            // Owner rwx plus read and search for others gives 0705, so the folder is open to other
            // users.
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                       | QFile::ReadOther | QFile::ExeOther));
        } else if (setup == "link") {
            QVERIFY(QDir().mkpath(folder + "-target"));
            QVERIFY(QFile::setPermissions(folder + "-target", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
            // The target is private (0700). A refusal here therefore comes from the path being a
            // link, not from permissions.
            QVERIFY(QFile::link(folder + "-target", folder));
        } else if (setup == "file") {
            QVERIFY(QDir().mkpath(folder));
            // The folder itself is acceptable; only the regular file already sitting at the socket
            // path should cause the refusal.
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
            QFile file(socketPath);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("keep me");
        } else {
            socketPath = "relative/socket";
        }

        qputenv(AutomationServer::environmentVariable(), QFile::encodeName(socketPath));
        // QtTest fails the test if no warning starting with this text is printed, so each refusal
        // must also be reported.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Automation socket not opened: "));
        QCOMPARE(AutomationServer::startFromEnvironment(qApp), nullptr);
        qunsetenv(AutomationServer::environmentVariable());
        // The refused start must leave a non-socket file at that path untouched.
        if (setup == "file") {
            QFile file(socketPath);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), QByteArray("keep me"));
        }
    }

    void listen_replacesItsOwnStaleSocket()
    {
        const QString socketPath = root.filePath("stale/socket");
        qputenv(AutomationServer::environmentVariable(), QFile::encodeName(socketPath));
        // The first server creates the folder and socket. Deleting it leaves the folder in place
        // for the next start.
        auto *first = AutomationServer::startFromEnvironment(qApp);
        QVERIFY(first);
        delete first;
        // A socket file of our own still lies there (as after a crashed run).
        QLocalServer leftover;
        // A live local server at the same path recreates a socket file there. The second server
        // must still manage to listen in its place.
        QVERIFY(leftover.listen(socketPath));
        QVERIFY(QFileInfo::exists(socketPath));
        auto *second = AutomationServer::startFromEnvironment(qApp);
        // The variable is only removed after the second start, because both starts read it.
        qunsetenv(AutomationServer::environmentVariable());
        QVERIFY(second);
        delete second;
    }

    void commands_readAndChangeWidgets()
    {
        QMainWindow window;
        window.setObjectName("MainWindow");
        window.setWindowTitle("Brennic");
        auto *spin = new QSpinBox;
        spin->setObjectName("spinInterval");
        window.setCentralWidget(spin);
        auto *action = new QAction("&Video", &window);
        action->setObjectName("actionVideo");
        action->setCheckable(true);
        // The icon comes from a resource. Its pixel hash is compared below with the hash of the
        // same image loaded directly.
        action->setIcon(QIcon(":/new/res/32/video-camera1.png"));
        auto *sizeLabel = new QLabel("640*480");
        window.statusBar()->addWidget(sizeLabel);
        window.show();

        const QString socketPath = root.filePath("commands/socket");
        const std::unique_ptr<AutomationServer> server = startServer(socketPath);
        QVERIFY(server);

        // Filled in by the worker and read only after `runClient` has joined it.
        QJsonObject title, missing, status, byText, setReply, spinState, actionState;
        runClient(socketPath, [&](AutomationClient &client) {
            title = client.call({{"cmd", "state"}, {"name", "MainWindow"}});
            missing = client.call({{"cmd", "state"}, {"name", "noSuchWidget"}});
            // A name starting with `#` is looked up by class, here the window's status bar. Its
            // `labels` list holds the size label's text.
            status = client.call({{"cmd", "state"}, {"name", "#QStatusBar"}});
            // A path under `MainWindow` whose last part starts with `=` resolves here to the
            // action whose text is `&Video`.
            byText = client.call({{"cmd", "state"}, {"name", "MainWindow/=Video"}});
            setReply = client.call({{"cmd", "set"}, {"name", "spinInterval"}, {"value", 7}});
            // Triggering the checkable action toggles it from unchecked to checked, which
            // `actionState` confirms.
            client.call({{"cmd", "trigger"}, {"name", "actionVideo"}});
            spinState = client.call({{"cmd", "state"}, {"name", "spinInterval"}});
            actionState = client.call({{"cmd", "state"}, {"name", "actionVideo"}});
        });
        QCOMPARE(title.value("windowTitle").toString(), QString("Brennic"));
        QVERIFY(title.value("visible").toBool());
        QVERIFY(!missing.value("ok").toBool());
        QCOMPARE(status.value("labels").toArray().first().toString(), QString("640*480"));
        QCOMPARE(byText.value("name").toString(), QString("actionVideo"));
        QVERIFY(setReply.value("ok").toBool());
        QCOMPARE(spinState.value("value").toInt(), 7);
        QVERIFY(actionState.value("checked").toBool());
        // The icon is told by its pixels, which the picture it was made of shares.
        QCOMPARE(actionState.value("iconHash").toString(),
                 ObjectFinder::pixelHash(QImage(":/new/res/32/video-camera1.png")));
        // A different icon file must give a different hash, so the hash really tells icons apart.
        QVERIFY(actionState.value("iconHash") != ObjectFinder::pixelHash(QImage(":/new/res/32/video-camera.png")));
        QCOMPARE(spin->value(), 7);
    }

    void handle_routesEachCommandOrSaysWhyNot_data()
    {
        QTest::addColumn<QJsonObject>("request");
        QTest::addColumn<QJsonObject>("reply");
        const auto failed = [](const QString &error) { return QJsonObject{{"ok", false}, {"error", error}}; };
        QTest::addRow("unknown command on an object")
            << QJsonObject{{"cmd", "wave"}, {"name", "actionVideo"}} << failed("unknown command \"wave\"");
        QTest::addRow("object commands need the object")
            << QJsonObject{{"cmd", "state"}, {"name", "noSuchWidget"}} << failed("no object \"noSuchWidget\"");
        QTest::addRow("unknown command without an object")
            << QJsonObject{{"cmd", "wave"}, {"name", "noSuchWidget"}} << failed("no object \"noSuchWidget\"");
        QTest::addRow("find answers for a missing object")
            << QJsonObject{{"cmd", "find"}, {"name", "noSuchWidget"}} << QJsonObject{{"ok", true}, {"found", false}};
        QTest::addRow("find answers for a present object")
            << QJsonObject{{"cmd", "find"}, {"name", "actionVideo"}} << QJsonObject{{"ok", true}, {"found", true}};
        QTest::addRow("keys into a missing widget")
            << QJsonObject{{"cmd", "key"}, {"name", "noSuchWidget"}, {"key", "Esc"}} << failed("no widget to type into");
        QTest::addRow("mouse on an action")
            << QJsonObject{{"cmd", "mouse"}, {"name", "actionVideo"}} << failed("mouse input needs a widget");
        QTest::addRow("close on an action")
            << QJsonObject{{"cmd", "close"}, {"name", "actionVideo"}} << failed("only widgets can be closed");
        QTest::addRow("trigger on a window") << QJsonObject{{"cmd", "trigger"}, {"name", "MainWindow"}}
                                             << failed("only actions and buttons can be triggered");
        QTest::addRow("property that is not there")
            << QJsonObject{{"cmd", "property"}, {"name", "MainWindow"}, {"property", "nope"}}
            << failed("no property \"nope\"");
        QTest::addRow("answer without a dialog")
            << QJsonObject{{"cmd", "answer"}, {"button", "Yes"}} << failed("no dialog waits for an answer");
    }

    void handle_routesEachCommandOrSaysWhyNot()
    {
        QFETCH(QJsonObject, request);
        QFETCH(QJsonObject, reply);
        QMainWindow window;
        window.setObjectName("MainWindow");
        auto *action = new QAction("&Video", &window);
        action->setObjectName("actionVideo");

        const QString socketPath = root.filePath("routes/socket");
        const std::unique_ptr<AutomationServer> server = startServer(socketPath);
        QVERIFY(server);
        // `handle` is called directly on this thread, with no socket traffic. The window need not
        // be shown for its objects to be found.
        QCOMPARE(server->handle(request), reply);
    }

    void commandLineTool_sendsArgumentsOrInputLinesAndPrintsReplies()
    {
        const QString socketPath = root.filePath("tool/socket");
        const std::unique_ptr<AutomationServer> server = startServer(socketPath);
        QVERIFY(server);

        // The tool blocks on its replies, so this thread's loop turns while it runs.
        auto run = [](const QStringList &arguments, const QByteArray &input, QStringList *lines) {
            QProcess tool;
            // The tool is looked for next to the test binaries.
            tool.start(TestEnvironment::binaryDir() + "/brennic-automation", arguments);
            if (!tool.waitForStarted(10000))
                return -1;
            // Closing the write channel after the input lets the tool see end of input and finish.
            tool.write(input);
            tool.closeWriteChannel();
            QElapsedTimer waited;
            waited.start();
            // Alternates turning this thread's loop, so the server answers, with short waits for
            // the tool to exit. The limit is 30 s.
            while (tool.state() != QProcess::NotRunning && waited.elapsed() < 30000) {
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
                tool.waitForFinished(10);
            }
            *lines = QString::fromUtf8(tool.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
            // A crash or a start failure gives -1, which no expected exit code matches.
            return tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
        };
        const auto json = [](const QJsonObject &object) {
            return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
        };

        // Requests as arguments: any failure makes the exit status 1.
        QStringList lines;
        // One good and one failing request give two reply lines and exit status 1.
        QCOMPARE(run({socketPath, json({{"cmd", "ping"}}), json({{"cmd", "wave"}, {"name", "nothing"}})},
                     QByteArray(), &lines),
                 1);
        QCOMPARE(lines.size(), 2);
        const QJsonObject ping = QJsonDocument::fromJson(lines.at(0).toUtf8()).object();
        QVERIFY(ping.value("ok").toBool());
        QCOMPARE(ping.value("pid").toInt(), int(QCoreApplication::applicationPid()));
        QCOMPARE(lines.at(1), json({{"ok", false}, {"error", "no object \"nothing\""}}));

        // Requests on standard input, one a line; blank lines are passed over.
        const QString input = json({{"cmd", "windows"}}) + "\n\n" + json({{"cmd", "find"}, {"name", "x"}}) + "\n";
        QCOMPARE(run({socketPath}, input.toUtf8(), &lines), 0);
        // No top-level window exists in this test, so `windows` returns an empty array.
        QCOMPARE(lines, QStringList({json({{"ok", true}, {"windows", QJsonArray()}}),
                                     json({{"ok", true}, {"found", false}})}));

        // Nobody listening.
        QCOMPARE(run({root.filePath("nobody/socket")}, QByteArray(), &lines), 2);
        QVERIFY(lines.isEmpty());
    }

    void trigger_thatOpensAModalBox_repliesFirstAndTheBoxCanBeAnswered()
    {
        QMainWindow window;
        auto *action = new QAction("Ask", &window);
        action->setObjectName("actionAsk");
        QMessageBox::StandardButton answer = QMessageBox::NoButton;
        connect(action, &QAction::triggered, &window, [&] {
            answer = QMessageBox::question(&window, "Remove Pictures", "Do you really want to remove the selected photos?");
        });
        window.show();

        const QString socketPath = root.filePath("modal/socket");
        const std::unique_ptr<AutomationServer> server = startServer(socketPath);
        QVERIFY(server);

        QJsonObject triggered, modal, answered;
        runClient(socketPath, [&](AutomationClient &client) {
            // The trigger must reply within 2 s even though the slot then blocks in the message
            // box's own event loop.
            triggered = client.call({{"cmd", "trigger"}, {"name", "actionAsk"}}, 2000);
            // Polls up to 100 times, 20 ms apart, until the open message box is reported as the
            // modal dialog.
            for (int i = 0; i < 100 && !modal.value("modal").isObject(); ++i) {
                modal = client.call({{"cmd", "modal"}});
                QThread::msleep(20);
            }
            answered = client.call({{"cmd", "answer"}, {"button", "No"}}, 2000);
        });
        QVERIFY(triggered.value("ok").toBool());
        QVERIFY2(modal.value("modal").isObject(), QJsonDocument(modal).toJson());
        QCOMPARE(modal.value("modal").toObject().value("class").toString(), QString("QMessageBox"));
        QCOMPARE(modal.value("modal").toObject().value("text").toString(),
                 QString("Do you really want to remove the selected photos?"));
        QVERIFY(answered.value("ok").toBool());
        // `question` returns only after the answer has been delivered through the box's loop, so
        // the value is awaited.
        QTRY_COMPARE(answer, QMessageBox::No);
    }

    void mouse_dragsWithTheButtonHeld_andPaintsAreCounted()
    {
        QWidget window;
        auto *label = new FrameLabel(&window);
        label->setObjectName("frameLabel");
        label->resize(320, 240);
        window.resize(320, 240);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        const QString socketPath = root.filePath("mouse/socket");
        const std::unique_ptr<AutomationServer> server = startServer(socketPath);
        QVERIFY(server);

        bool draggingMidway = false;
        QRect midwayRect;
        QJsonObject paintsBefore, paintsAfter, grabbed;
        const QString picture = root.filePath("label.png");
        runClient(socketPath, [&](AutomationClient &client) {
            paintsBefore = client.call({{"cmd", "paints"}, {"name", "frameLabel"}});
            // Press at (100,100) and move to (50,80), without a release, so the label is left
            // mid-drag.
            client.call({{"cmd", "mouse"}, {"name", "frameLabel"}, {"action", "press"}, {"x", 100}, {"y", 100}});
            client.call({{"cmd", "mouse"}, {"name", "frameLabel"}, {"action", "move"}, {"x", 50}, {"y", 80}});
            client.call({{"cmd", "ping"}});
            // Runs on the label's thread while the worker blocks. This cannot deadlock, because
            // the main thread keeps turning its loop in `runClient`.
            QMetaObject::invokeMethod(label, [&] {
                draggingMidway = label->isDragging();
                midwayRect = label->dragRectangle();
                label->update();
            }, Qt::BlockingQueuedConnection);
            client.call({{"cmd", "mouse"}, {"name", "frameLabel"}, {"action", "release"}, {"x", 50}, {"y", 80}});
            // Gives the label time to repaint after the release, before paints are counted again.
            QThread::msleep(200);
            paintsAfter = client.call({{"cmd", "paints"}, {"name", "frameLabel"}});
            grabbed = client.call({{"cmd", "grab"}, {"name", "frameLabel"}, {"file", picture}});
        });
        QVERIFY(draggingMidway);
        // The drag rectangle runs from the press point to the current point without being
        // normalized: 50−100 gives a width of −50, and 80−100 a height of −20.
        QCOMPARE(midwayRect, QRect(QPoint(100, 100), QSize(-50, -20)));
        QVERIFY(!label->isDragging());
        QCOMPARE(paintsBefore.value("count").toInt(), 0);
        QVERIFY(paintsAfter.value("count").toInt() >= 1);
        QVERIFY(grabbed.value("ok").toBool());
        // The grabbed picture has the label's own size, 320×240.
        QCOMPARE(QImage(picture).size(), QSize(320, 240));
    }
};

QTEST_MAIN(TestAutomationServer)
#include "tst_automationserver.moc"
