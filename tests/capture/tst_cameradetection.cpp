/*
 * Tests camera detection by writing fake sysfs trees into a temporary directory and querying them
 * through a SysfsDeviceRegistry rooted there. Each case describes a FakeTree of USB device folders
 * and video4linux nodes. useTree wipes the directory and build writes the files. Then
 * detectCamera, detectDeviceType, foundId, findDevice and matchCaptureDevice must agree on device
 * type, capture node index and name. Further cases cover an unreadable root, an empty root, long
 * names cut into a fixed buffer, the demo source's virtual camera being unplugged and replugged,
 * and the environment variable that picks the default root.
 */
#include "capture/cameradetection.h"
#include "capture/camerasource.h"
#include "capture/virtualcamera.h"
#include "platform/sysfsdeviceregistry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <memory>

namespace {

// One folder under bus/usb/devices, named by entry, holding idVendor, idProduct and, unless name
// is null, product.
struct FakeUsb
{
    QString entry;
    QString vendor;  // as sysfs writes it, e.g. "0c45"
    QString product; // e.g. "6366"
    // build tests isNull, not isEmpty, so an empty but non-null name still writes a product file
    // holding only a newline.
    QString name; // null: the device has no product string
};

// One /class/video4linux/videoN folder; a node can never get an empty index or device_caps file,
// since empty means the file is left out.
struct FakeNode
{
    int n;          // videoN
    QString name;
    QString index;  // content of "index"; empty: no such file
    QString caps;   // content of "device_caps"; empty: no such file
};

// Everything build writes beyond the fixed root hub and interface folder.
struct FakeTree
{
    QList<FakeUsb> usb;
    QList<FakeNode> nodes;
};

// Contains the product string "Microscope A" without equalling it, so rows that use it depend on
// node names being matched by substring.
const QString kScope = "Microscope A: Microscope A";

// Creates missing parent folders and ends the text with a newline, the way sysfs files read. A
// failed open fails the test but returns only from this helper, so the caller carries on.
void writeFile(const QString &path, const QString &text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8() + "\n");
}

// Adds files under root without removing anything; useTree clears the root first.
void build(const QString &root, const FakeTree &tree)
{
    // Root hub and an interface folder, as every real tree has them.
    writeFile(root + "/bus/usb/devices/usb1/idVendor", "1d6b");
    writeFile(root + "/bus/usb/devices/usb1/idProduct", "0002");
    writeFile(root + "/bus/usb/devices/usb1/product", "EHCI Host Controller");
    // This folder has a class file but no idVendor or idProduct, so the USB scan meets an entry
    // without identifiers.
    writeFile(root + "/bus/usb/devices/1-0:1.0/bInterfaceClass", "09");
    for (const FakeUsb &usb : tree.usb) {
        const QString dir = root + "/bus/usb/devices/" + usb.entry;
        writeFile(dir + "/idVendor", usb.vendor);
        writeFile(dir + "/idProduct", usb.product);
        if (!usb.name.isNull())
            writeFile(dir + "/product", usb.name);
    }
    for (const FakeNode &node : tree.nodes) {
        const QString dir = root + "/class/video4linux/video" + QString::number(node.n);
        writeFile(dir + "/name", node.name);
        if (!node.index.isEmpty())
            writeFile(dir + "/index", node.index);
        if (!node.caps.isEmpty())
            writeFile(dir + "/device_caps", node.caps);
    }
}

// A UVC camera's pair of nodes: capture at n, metadata at n + 1.
QList<FakeNode> uvc(int n, const QString &name)
{
    // For example, uvc(2, name) gives video2 with index 0 and video3 with index 1. There is no
    // device_caps file, so the index alone tells capture from metadata.
    return {{n, name, "0", ""}, {n + 1, name, "1", ""}};
}

} // namespace

// QTest::addColumn and QFETCH need these types registered as metatypes.
Q_DECLARE_METATYPE(FakeNode)
Q_DECLARE_METATYPE(FakeTree)

class TestCameraDetection : public QObject
{
    Q_OBJECT
private:
    // Declared before registry so that the directory exists when registry is built from its path.
    QTemporaryDir sysfs;
    // The system's registry, on the test's tree.
    SysfsDeviceRegistry registry{sysfs.path()};
    // The demo source's registry; the tests below show it does not read the temporary tree.
    const std::unique_ptr<DeviceRegistry> demoRegistry = CameraSource::demo().createRegistry();

    // Removing and recreating the root keeps one data row's files out of the next.
    void useTree(const FakeTree &tree)
    {
        QDir(sysfs.path()).removeRecursively();
        QDir().mkpath(sysfs.path());
        build(sysfs.path(), tree);
    }

private slots:
    // Checked before every test, since every fake tree is written into this directory.
    void init() { QVERIFY(sysfs.isValid()); }

    void detection_data()
    {
        QTest::addColumn<FakeTree>("tree");
        QTest::addColumn<int>("deviceType");
        QTest::addColumn<int>("cameraIndex");
        QTest::addColumn<QString>("deviceName");

        const FakeUsb type1{"1-1", "0c45", "6366", "Microscope A"};
        QTest::addRow("type 1 camera alone")
            << FakeTree{{type1}, uvc(0, kScope)} << 1 << 0 << "Microscope A";
        // The built-in camera takes video0 and video1, so the scope's capture node is video2.
        QTest::addRow("type 1 camera behind a built-in camera: index of its capture node")
            << FakeTree{{type1}, uvc(0, "Integrated Camera") + uvc(2, kScope)} << 1 << 2 << "Microscope A";
        QTest::addRow("two matching capture devices: the later one")
            << FakeTree{{type1}, uvc(0, kScope) + uvc(2, "Integrated Camera") + uvc(4, kScope)}
            << 1 << 4 << "Microscope A";
        QTest::addRow("a matching metadata node after the capture node does not count")
            << FakeTree{{type1}, uvc(3, kScope)} << 1 << 3 << "Microscope A";
        // Matched nodes are taken in numeric order, so video10 comes after video2 and wins. Sorted
        // as strings, "video10" would come first and 2 would win.
        QTest::addRow("capture devices ordered by number, not by name")
            << FakeTree{{type1}, uvc(10, kScope) + uvc(2, kScope)} << 1 << 10 << "Microscope A";
        // A matching node exists, yet the expected index is -1 for this type.
        QTest::addRow("type 4 alone gives no camera index")
            << FakeTree{{{"2-1", "735f", "2205", "Scope Four"}}, uvc(0, "Scope Four")}
            << 4 << -1 << "None";
        QTest::addRow("0x0C45:0x9320 is type 7 with an index")
            << FakeTree{{{"1-2", "0c45", "9320", "Scope Nine"}}, uvc(0, "Scope Nine: Scope Nine")}
            << 7 << 0 << "Scope Nine";
        QTest::addRow("type 6 and 0x0603:0x8612: type of the first, index of the second")
            << FakeTree{{{"1-1", "0c45", "6353", "Scope Six"}, {"1-2", "0603", "8612", "Scope Seven"}},
                        uvc(0, "Scope Six") + uvc(2, "Scope Seven")}
            << 6 << 2 << "Scope Seven";
        QTest::addRow("identifiers in upper case")
            << FakeTree{{{"1-1", "0C45", "6366", "Microscope A"}}, uvc(0, kScope)} << 1 << 0 << "Microscope A";
        QTest::addRow("no USB camera")
            << FakeTree{{}, uvc(0, "Integrated Camera")} << 7 << -1 << "None";
        QTest::addRow("camera name in no capture device")
            << FakeTree{{type1}, uvc(0, "Integrated Camera")} << 1 << -1 << "Microscope A";
        QTest::addRow("names compared case-sensitively")
            << FakeTree{{type1}, uvc(0, "MICROSCOPE A")} << 1 << -1 << "Microscope A";
        // A readable tree with no video nodes expects index 0, unlike the unreadable root in
        // unreadableRegistry_meansNoCamera, which expects -1.
        QTest::addRow("camera found but no capture device at all")
            << FakeTree{{type1}, {}} << 1 << 0 << "Microscope A";
        // video0's caps have bit 0x1, the V4L2 video-capture flag, and video1's do not. video1 is
        // rejected despite its index 0, leaving 0.
        QTest::addRow("device_caps without the capture bit outweighs index 0")
            << FakeTree{{type1}, {{0, kScope, "0", "0x04200001"}, {1, kScope, "0", "0x04a00000"}}}
            << 1 << 0 << "Microscope A";
        // The caps are written here without the 0x prefix and still mark video5 as capture over
        // its index 1.
        QTest::addRow("device_caps with the capture bit outweighs index 1")
            << FakeTree{{type1}, {{0, kScope, "0", ""}, {5, kScope, "1", "04200001"}}}
            << 1 << 5 << "Microscope A";
        // With neither an index nor a caps file, the node is counted as a capture node.
        QTest::addRow("a node without index file is a capture device")
            << FakeTree{{type1}, {{7, kScope, "", ""}}} << 1 << 7 << "Microscope A";

        // The UVC driver names nodes after the product string cut to 31 bytes, or
        // "UVC Camera (vvvv:pppp)" when there is none.
        const QString longName = "USB2.0 Digital Microscope Camera 5MP HD";
        // The product string is plain ASCII, so left(31) is also 31 bytes. The reported name is
        // still the full product string.
        QTest::addRow("product string longer than 31 bytes: its cut node name")
            << FakeTree{{{"1-1", "0c45", "6366", longName}}, uvc(0, "Integrated Camera") + uvc(2, longName.left(31))}
            << 1 << 2 << longName;
        // Without a product file, the expected name is built from the identifiers as written, in
        // lower case.
        QTest::addRow("no product string: only its own UVC Camera node")
            << FakeTree{{{"1-1", "0c45", "6366", QString()}},
                        uvc(0, "UVC Camera (0c45:6366)") + uvc(2, "Integrated Camera")}
            << 1 << 0 << "UVC Camera (0c45:6366)";
        QTest::addRow("no product string and no node of that name")
            << FakeTree{{{"1-1", "0c45", "6366", QString()}}, uvc(0, "Integrated Camera")}
            << 1 << -1 << "UVC Camera (0c45:6366)";
    }

    // Runs each data row through every entry point that reports type, index or name, and requires
    // all of them to agree.
    void detection()
    {
        QFETCH(FakeTree, tree);
        QFETCH(int, deviceType);
        QFETCH(int, cameraIndex);
        QFETCH(QString, deviceName);
        useTree(tree);

        const CameraDetection found = detectCamera(registry);
        QCOMPARE(found.deviceType, deviceType);
        QCOMPARE(found.cameraIndex, cameraIndex);
        QCOMPARE(found.deviceName, deviceName);
        QCOMPARE(detectDeviceType(registry), deviceType);

        // The buffer starts as "None", so rows expecting "None" also check that nothing was
        // written into it.
        char name[deviceNameSize] = "None";
        QString unused;
        QCOMPARE(foundId(registry, unused, name), cameraIndex);
        QCOMPARE(QString::fromUtf8(name), deviceName);
        // A null buffer must still give the same index.
        QCOMPARE(foundId(registry, unused, nullptr), cameraIndex);
    }

    // Return values: 1 when the device is found, 0 when it is absent, -1 when the root cannot be
    // read.
    void findDevice_reportsFoundMissingAndUnreadable()
    {
        useTree({{{"3-1", "0603", "8612", "Scope Seven"}}, {}});
        char name[deviceNameSize] = "None";
        QCOMPARE(findDevice(registry, 0x0603, 0x8612, name), 1);
        QCOMPARE(QByteArray(name), QByteArray("Scope Seven"));
        QCOMPARE(findDevice(registry, 0x0603, 0x8612, nullptr), 1);

        // Resetting the buffer lets the unchanged "None" prove that a miss writes nothing.
        std::strcpy(name, "None");
        QCOMPARE(findDevice(registry, 0x0C45, 0x6366, name), 0);
        QCOMPARE(QByteArray(name), QByteArray("None"));

        // The root of this registry does not exist.
        const SysfsDeviceRegistry missing(sysfs.path() + "/missing");
        QCOMPARE(findDevice(missing, 0x0603, 0x8612, name), -1);
    }

    void unreadableRegistry_meansNoCamera()
    {
        // Nothing can be read here; the empty capture list must not turn into camera 0.
        const SysfsDeviceRegistry missing(sysfs.path() + "/missing");
        const CameraDetection found = detectCamera(missing);
        QCOMPARE(found.deviceType, unknownDeviceType);
        QCOMPARE(found.cameraIndex, -1);
        QCOMPARE(found.deviceName, QString("None"));
    }

    // The root exists but is empty. This gives 0 rather than the -1 of a missing root, and an
    // empty node list matches as index 0.
    void treeWithoutUsbBus_hasNoDevices()
    {
        QDir(sysfs.path()).removeRecursively();
        QDir().mkpath(sysfs.path());
        QCOMPARE(findDevice(registry, 0x0C45, 0x6366, nullptr), 0);
        QCOMPARE(matchCaptureDevice(registry, "None"), 0);
        QCOMPARE(detectCamera(registry).cameraIndex, -1);
    }

    // The buffer is 8 bytes longer than deviceNameSize and filled with 'x', so any write at or
    // past deviceNameSize would show at name[deviceNameSize].
    void longName_isCutAtCharacterBoundaryAndTerminated()
    {
        // 255 two-byte characters fill 510 bytes; one more would split a character.
        const QString longName = QString(256, QChar(0x00E9));
        useTree({{{"1-1", "0c45", "6366", longName}}, {}});
        char name[deviceNameSize + 8];
        std::memset(name, 'x', sizeof(name));
        QCOMPARE(findDevice(registry, 0x0C45, 0x6366, name), 1);
        QCOMPARE(int(std::strlen(name)), 510);
        QCOMPARE(QString::fromUtf8(name), QString(255, QChar(0x00E9)));
        QCOMPARE(name[deviceNameSize], 'x');
    }

    // Covers matchCaptureDevice alone: an empty list gives 0, no match gives -1, and the last
    // matching capture node wins.
    void matchCaptureDevice_cases_data()
    {
        QTest::addColumn<QList<FakeNode>>("nodes");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("index");
        QTest::addRow("empty list") << QList<FakeNode>{} << "Cam" << 0;
        QTest::addRow("no match") << uvc(0, "Cam") << "None" << -1;
        QTest::addRow("substring") << uvc(0, "USB Cam: USB Cam") << "Cam" << 0;
        QTest::addRow("last match wins") << (uvc(0, "Cam") + uvc(2, "Cam")) << "Cam" << 2;
        // video0 is a capture node that does not match. The matching video1 is metadata, so
        // nothing counts.
        QTest::addRow("only metadata nodes match") << QList<FakeNode>{{0, "Other", "0", ""}, {1, "Cam", "1", ""}}
                                                   << "Cam" << -1;
    }

    // The tree has video nodes only and no USB devices.
    void matchCaptureDevice_cases()
    {
        QFETCH(QList<FakeNode>, nodes);
        QFETCH(QString, name);
        QFETCH(int, index);
        useTree({{}, nodes});
        QCOMPARE(matchCaptureDevice(registry, name.toUtf8().constData()), index);
    }

    // The tree holds a 0C45:6353 device, yet the demo registry reports only its virtual camera as
    // 0C45:6366.
    void demo_reportsTheVirtualCameraAsType1AtIndex0()
    {
        useTree({{{"1-1", "0c45", "6353", "Scope Six"}}, uvc(0, "Scope Six") + uvc(2, "Scope Six")});

        const CameraDetection found = detectCamera(*demoRegistry);
        QCOMPARE(found.deviceType, 1);
        QCOMPARE(found.cameraIndex, 0);
        QCOMPARE(found.deviceName, QString::fromUtf8(VirtualCamera::deviceName));
        QCOMPARE(findDevice(*demoRegistry, 0x0C45, 0x6366, nullptr), 1);
        QCOMPARE(findDevice(*demoRegistry, 0x0C45, 0x6353, nullptr), 0);
    }

    // setPlugged changes shared state, so it is restored before any comparison can fail. init and
    // cleanup do not reset it in this test class.
    void demo_unpluggedVirtualCameraIsNoDevice()
    {
        VirtualCamera::setPlugged(false);
        const CameraDetection unplugged = detectCamera(*demoRegistry);
        VirtualCamera::setPlugged(true);
        QCOMPARE(unplugged.deviceType, unknownDeviceType);
        QCOMPARE(unplugged.cameraIndex, -1);
        QCOMPARE(unplugged.deviceName, QString("None"));

        const CameraDetection replugged = detectCamera(*demoRegistry);
        QCOMPARE(replugged.deviceType, 1);
        QCOMPARE(replugged.cameraIndex, 0);
    }

    // An empty value falls back to /sys just as an unset one does. Unsetting the variable at the
    // end leaves the environment as it was found.
    void defaultRoot_followsEnvironment()
    {
        qputenv("BRENNIC_SYSFS_ROOT", sysfs.path().toUtf8());
        QCOMPARE(SysfsDeviceRegistry::defaultRoot(), sysfs.path());
        qputenv("BRENNIC_SYSFS_ROOT", "");
        QCOMPARE(SysfsDeviceRegistry::defaultRoot(), QString("/sys"));
        qunsetenv("BRENNIC_SYSFS_ROOT");
        QCOMPARE(SysfsDeviceRegistry::defaultRoot(), QString("/sys"));
    }
};

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(TestCameraDetection)
#include "tst_cameradetection.moc"
