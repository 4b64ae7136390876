/*
 * Finds the waiting dialog and answers it by kind, checked in order: message box, file dialog
 * given a "file", then any other QDialog. Each branch checks the request at once and replies,
 * while the click, typing or accept is queued with afterReply behind a QPointer, so a dialog
 * closed before delivery is skipped.
 */
#include "automation/dialoganswerer.h"

#include "automation/automationreply.h"
#include "automation/objectfinder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QMetaEnum>
#include <QPointer>

DialogAnswerer::DialogAnswerer(QObject *parent)
    : QObject(parent)
{
}

QJsonObject DialogAnswerer::answer(const QJsonObject &request)
{
    QWidget *modal = QApplication::activeModalWidget();
    // With no modal widget, the active window is tried, so a dialog that is not modal can be
    // answered too.
    if (!modal)
        modal = QApplication::activeWindow();
    QPointer<QWidget> guarded = modal;
    if (auto *box = qobject_cast<QMessageBox *>(modal)) {
        const QString wanted = request.value("button").toString();
        QAbstractButton *choice = nullptr;
        const QMetaObject &meta = QMessageBox::staticMetaObject;
        const QMetaEnum standard = meta.enumerator(meta.indexOfEnumerator("StandardButtons"));
        bool known = false;
        // The name is first tried as a StandardButton key such as "Yes" or "Cancel"; if it is not
        // one, button texts are compared through ObjectFinder::plainText.
        const int code = standard.isValid() ? standard.keyToValue(wanted.toLatin1().constData(), &known) : -1;
        if (known)
            choice = box->button(QMessageBox::StandardButton(code));
        for (QAbstractButton *button : box->buttons())
            if (!choice && ObjectFinder::plainText(button->text()) == wanted)
                choice = button;
        if (!choice)
            return AutomationReply::failure(QString("the message box has no button \"%1\"").arg(wanted));
        QPointer<QAbstractButton> guardedChoice = choice;
        AutomationReply::afterReply(this, [guardedChoice] {
            if (guardedChoice)
                guardedChoice->click();
        });
        return AutomationReply::success({{"text", box->text()}});
    }
    // A file dialog without "file" falls through to the generic QDialog branch, where accept and
    // reject still work.
    if (auto *fileDialog = qobject_cast<QFileDialog *>(modal); fileDialog && request.contains("file")) {
        const QString file = request.value("file").toString();
        AutomationReply::afterReply(this, [guarded, file] {
            auto *dialog = qobject_cast<QFileDialog *>(guarded);
            if (!dialog)
                return;
            // Typed into the name field as a user would; a full path there is taken as it is.
            if (auto *nameField = dialog->findChild<QLineEdit *>("fileNameEdit"))
                nameField->setText(file);
            else
                dialog->selectFile(file);
            static_cast<QDialog *>(dialog)->accept();
        });
        return AutomationReply::success();
    }
    if (qobject_cast<QDialog *>(modal)) {
        const QString wanted = request.value("button").toString();
        // Any other name is refused before anything is queued.
        if (wanted != "accept" && wanted != "reject")
            return AutomationReply::failure("a dialog is answered with \"accept\" or \"reject\"");
        AutomationReply::afterReply(this, [guarded, wanted] {
            if (auto *d = qobject_cast<QDialog *>(guarded))
                wanted == "accept" ? d->accept() : d->reject();
        });
        return AutomationReply::success();
    }
    return AutomationReply::failure("no dialog waits for an answer");
}
