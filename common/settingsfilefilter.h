#pragma once

#include <QByteArray>
#include <QString>

// Guards the settings store and the branding file against stored values that would
// make QSettings allocate without bound while it reads them: a value of the form
// "@Variant(...)" is decoded with QDataStream, and a list, map or picture among them
// reserves whatever count the file claims. Only plain values (numbers, texts, sizes,
// dates, ...) are let through; lines holding any other kind are dropped.
class SettingsFileFilter
{
public:
    // The INI text without the lines whose value is an unsafe "@Variant"; removed
    // (when not null) receives how many lines were dropped.
    static QByteArray withoutUnsafeValues(const QByteArray &ini, int *removed = nullptr);

    // Drops unsafe lines from the file at path, in place and atomically. Returns the
    // number of lines dropped (0 when the file is sound, missing or unreadable), or -1,
    // with the reason in *reason when given, when the cleaned file could not be written
    // (the old one then stays as it was).
    static int cleanFile(const QString &path, QString *reason = nullptr);

    // True when the "@Variant" payload (the escaped text after "@Variant(") starts
    // with a type that QSettings may decode safely.
    static bool isSafeVariant(const QByteArray &escapedPayload);
};
