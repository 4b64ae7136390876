#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <QString>

class QEvent;
class QImage;

// Finds the program's widgets, actions and other objects for the automation
// server and describes their state; counts paints and notes when windows first show.
class ObjectFinder : public QObject
{
    Q_OBJECT
public:
    // Times are taken on clock, which must outlive the finder.
    explicit ObjectFinder(const QElapsedTimer &clock, QObject *parent = nullptr);

    // Finds an object by a path of "/"-separated steps: an object name, "#ClassName"
    // or "=Text" (an action's or button's text); the first step searches every window.
    // Shown objects win over hidden ones; null when nothing matches.
    QObject *find(const QString &path) const;
    // The object's class, name and the state its kind has (check state, text, geometry, ...).
    QJsonObject describe(QObject *object) const;
    // The rows of an item view, the entries of a combo box, or a widget's actions.
    QJsonObject itemsOf(QObject *object) const;
    // Every shown top-level window, described.
    QJsonObject windows() const;
    // How often the widget has painted since it was first asked about (0 then).
    QJsonObject paints(QObject *object);

    // Counts paints and first showings; fed with every event of the application.
    void observe(QObject *watched, QEvent *event);

    // A fingerprint of a picture's pixels, as the state of an action reports its icon
    // ("iconHash"): equal for pictures that look alike, whatever their format; empty
    // for a null picture.
    static QString pixelHash(const QImage &image);
    // A menu text as shown: the mnemonic's "&" removed, "&&" read as "&".
    static QString plainText(QString text);

private:
    const QElapsedTimer &clock;
    QHash<QObject *, int> paintCounts;
    QHash<QString, qint64> firstShown;
};
