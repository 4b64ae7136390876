#pragma once

#include <QJsonObject>
#include <QObject>

// Answers the dialog that waits for the user, for the automation server: a message
// box by one of its buttons, a file dialog with a typed file name, any other dialog
// by accepting or rejecting it.
class DialogAnswerer : public QObject
{
    Q_OBJECT
public:
    explicit DialogAnswerer(QObject *parent = nullptr);

    // Answers the active modal dialog (else the active window) as the request says:
    // "button" names a message box button (its standard name or its text) or is
    // "accept" or "reject"; "file" is typed into a file dialog, which is then accepted.
    QJsonObject answer(const QJsonObject &request);
};
