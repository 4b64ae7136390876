#include "common/photo.h"
#include "library/photoview.h"
#include "tests/common/filemutator.h"
#include "tests/common/testenvironment.h"

#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

// Random damage to a valid catalogue, read by the list as at start: it never
// crashes, never allocates for what the file merely claims, lists only files
// that exist, and writes back exactly what it listed.
class TestCatalogueFuzz : public QObject
{
    Q_OBJECT
private:
    static constexpr int iterations = 1500;
    static constexpr int timeBoundMs = 60000;

    static QStringList listed(const PhotoView &view)
    {
        return view.catalogue()->paths();
    }

private slots:
    void initTestCase() { TestEnvironment::setIdentity(); }

    void mutatedCatalogues_listOnlyExistingFilesWithinBoundedMemory()
    {
        TestEnvironment::resetHome();
        QTemporaryDir media;
        QVERIFY(media.isValid());
        QSet<QString> existing;
        QImage picture(64, 48, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        QByteArray valid;
        {
            QDataStream out(&valid, QIODevice::WriteOnly);
            out << qint32(4);
            for (int i = 0; i < 4; ++i) {
                const QString path = media.path() + QString("/p%1.jpg").arg(i);
                QVERIFY(picture.save(path));
                existing << path;
                // Captions as a catalogue may bring them: null, empty and some text.
                const QString caption = i == 0 ? QString() : i == 1 ? QString("") : QString("caption %1").arg(i);
                out << path << caption;
            }
        }
        const QString catalogue = MediaCatalogue::dataDirectory() + "/PhotolistView.db";
        QDir().mkpath(MediaCatalogue::dataDirectory());

        FileMutator mutator(20261215);
        QElapsedTimer clock;
        clock.start();
        int done = 0;
        int listedSome = 0;
        {
            AllocationLimit limit(256 * 1024 * 1024);
            QVERIFY(limit.isActive());
            for (; done < iterations && clock.elapsed() < timeBoundMs; ++done) {
                const QByteArray damaged = mutator.mutate(valid);
                {
                    QFile file(catalogue);
                    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
                    file.write(damaged);
                }
                QStringList rows;
                {
                    PhotoView view(MediaCatalogue::Kind::Photos);
                    view.loadData();
                    rows = listed(view);
                }
                for (const QString &row : rows)
                    QVERIFY2(existing.contains(row), qPrintable(QString("iteration %1: %2").arg(done).arg(row.left(100))));
                listedSome += rows.isEmpty() ? 0 : 1;

                // The list wrote its catalogue when it closed: read again, it lists the same.
                PhotoView again(MediaCatalogue::Kind::Photos);
                again.loadData();
                QVERIFY2(listed(again) == rows, qPrintable(QString("iteration %1").arg(done)));
            }
        }
        qInfo("%d mutated catalogues read in %lld ms; %d still listed something", done, clock.elapsed(), listedSome);
        QVERIFY(done >= 100);
        // Most damage leaves some whole records before it.
        QVERIFY(listedSome > done / 4);
    }
};

QTEST_MAIN(TestCatalogueFuzz)
#include "tst_cataloguefuzz.moc"
