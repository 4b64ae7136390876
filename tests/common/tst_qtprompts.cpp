/*
 * Drives each QtPrompts prompt against a real dialog and checks what the dialog showed and what
 * the prompt returned. Every test goes through whileShown: a zero-length timer is started, then
 * the prompt is called, and the timer fires inside the dialog's own event loop. There the answer
 * lambda copies what it needs into plain locals and then presses a button, accepts or rejects. The
 * checks run only after the prompt returns, on those copies, because the dialog no longer exists
 * by then. Data rows cover each button, Escape and cancelling.
 */
#include "common/qtprompts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFontDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

// addColumn and QFETCH can carry these enums in test rows only once they are registered as
// metatypes.
Q_DECLARE_METATYPE(QMessageBox::StandardButton)
Q_DECLARE_METATYPE(Prompts::SaveChoice)

// The standard prompts show the toolkit's dialogs with what the caller hands over and
// return what the user did in them.
class TestQtPrompts : public QObject
{
    Q_OBJECT
private:
    QtPrompts prompts;
    // The owner window is never shown here; it only serves as the parent that each dialog is
    // expected to report.
    QMainWindow owner;

    // Calls prompt and, once its dialog is up, hands the dialog to answer. A modal dialog
    // is shown before its own event loop runs, so the timer's one shot inside that loop
    // finds it; the timer goes with this call, so it cannot fire later. Another kind of
    // dialog is rejected, and the test fails.
    template<typename Dialog>
    static void whileShown(const std::function<void(Dialog *)> &answer, const std::function<void()> &prompt)
    {
        // Records that the expected dialog was reached, so a prompt that returns without showing
        // one cannot pass unnoticed.
        bool answered = false;
        QTimer shot;
        shot.setSingleShot(true);
        QObject::connect(&shot, &QTimer::timeout, [&] {
            // With no modal widget up, both casts give null, neither branch runs and answered
            // stays false.
            QWidget *modal = QApplication::activeModalWidget();
            if (auto *dialog = qobject_cast<Dialog *>(modal)) {
                answered = true;
                answer(dialog);
            } else if (auto *other = qobject_cast<QDialog *>(modal)) {
                // Rejecting the wrong dialog ends its loop, so prompt() returns and the failure
                // below is reported instead of the test hanging.
                other->reject();
            }
        });
        shot.start(0);
        prompt();
        if (!answered)
            QTest::qFail("the prompt showed no dialog of the expected kind", __FILE__, __LINE__);
    }

    // Presses the box's standard button, or Escape for NoButton.
    static void press(QMessageBox *box, QMessageBox::StandardButton button)
    {
        // NoButton has no button to click, so Escape closes the box without a choice; the rows
        // expect this to count as No or Cancel.
        if (button == QMessageBox::NoButton)
            QTest::keyClick(box, Qt::Key_Escape);
        else
            box->button(button)->click();
    }

    // Filled inside the answer callback, because the box is gone once the prompt returns; the
    // defaults are what a box without icon, default button or parent would report.
    struct BoxSeen
    {
        QString title;
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
        QWidget *parent = nullptr;
    };

    static BoxSeen look(QMessageBox *box)
    {
        // defaultButton() is null when the box has none; otherwise standardButton() maps the
        // default back to its enum value.
        return {box->windowTitle(), box->text(), box->icon(), box->standardButtons(),
                box->defaultButton() ? box->standardButton(box->defaultButton()) : QMessageBox::NoButton,
                box->parentWidget()};
    }

    // Types path into the file dialog's name field, as a user does, and accepts it.
    static void choose(QFileDialog *dialog, const QString &path)
    {
        // Typing a name, rather than selecting an entry, also lets a save dialog take a file that
        // does not exist yet.
        auto *name = dialog->findChild<QLineEdit *>("fileNameEdit");
        QVERIFY(name);
        name->setText(path);
        static_cast<QDialog *>(dialog)->accept();
    }

private slots:
    // Each row gives the button pressed and the bool question() must return; Escape counts as No.
    void question_offersYesAndNoWithYesFirst_data()
    {
        QTest::addColumn<QMessageBox::StandardButton>("press");
        QTest::addColumn<bool>("yes");
        QTest::addRow("yes") << QMessageBox::Yes << true;
        QTest::addRow("no") << QMessageBox::No << false;
        QTest::addRow("escape") << QMessageBox::NoButton << false;
    }

    void question_offersYesAndNoWithYesFirst()
    {
        QFETCH(QMessageBox::StandardButton, press);
        QFETCH(bool, yes);
        BoxSeen seen;
        // Starting from the opposite of the expected answer means no row can pass on the initial
        // value alone.
        bool answer = !yes;
        whileShown<QMessageBox>(
            [&](QMessageBox *box) {
                seen = look(box);
                // Qualified with the class name because the fetched local named press hides the
                // static press helper.
                TestQtPrompts::press(box, press);
            },
            [&] { answer = prompts.question(&owner, "Remove Pictures", "Really?"); });
        QCOMPARE(answer, yes);
        QCOMPARE(seen.title, QString("Remove Pictures"));
        QCOMPARE(seen.text, QString("Really?"));
        QCOMPARE(seen.icon, QMessageBox::Question);
        QCOMPARE(seen.buttons, QMessageBox::Yes | QMessageBox::No);
        // Yes must be the default, so Enter on the box answers yes.
        QCOMPARE(seen.defaultButton, QMessageBox::Yes);
        QCOMPARE(seen.parent, &owner);
    }

    // Escape must give Cancel, the same as the Cancel button.
    void saveChanges_warnsWithSaveFirst_data()
    {
        QTest::addColumn<QMessageBox::StandardButton>("press");
        QTest::addColumn<Prompts::SaveChoice>("choice");
        QTest::addRow("save") << QMessageBox::Save << Prompts::SaveChoice::Save;
        QTest::addRow("discard") << QMessageBox::Discard << Prompts::SaveChoice::Discard;
        QTest::addRow("cancel") << QMessageBox::Cancel << Prompts::SaveChoice::Cancel;
        QTest::addRow("escape") << QMessageBox::NoButton << Prompts::SaveChoice::Cancel;
    }

    void saveChanges_warnsWithSaveFirst()
    {
        QFETCH(QMessageBox::StandardButton, press);
        QFETCH(Prompts::SaveChoice, choice);
        BoxSeen seen;
        // The save row would pass on this starting value alone; the discard, cancel and escape
        // rows prove the result changes.
        Prompts::SaveChoice answer = Prompts::SaveChoice::Save;
        whileShown<QMessageBox>(
            [&](QMessageBox *box) {
                seen = look(box);
                TestQtPrompts::press(box, press);
            },
            [&] { answer = prompts.saveChanges(nullptr, "Haldimor", "Modified."); });
        QCOMPARE(int(answer), int(choice));
        QCOMPARE(seen.title, QString("Haldimor"));
        QCOMPARE(seen.text, QString("Modified."));
        QCOMPARE(seen.icon, QMessageBox::Warning);
        QCOMPARE(seen.buttons, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        QCOMPARE(seen.defaultButton, QMessageBox::Save);
        QCOMPARE(seen.parent, nullptr);
    }

    void messages_showTheirOneButtonAsDefault_data()
    {
        QTest::addColumn<bool>("warning");
        QTest::addColumn<QMessageBox::StandardButton>("button");
        // The yes row shows the button is passed through as given and not fixed to Ok.
        QTest::addRow("information, ok") << false << QMessageBox::Ok;
        QTest::addRow("warning, ok") << true << QMessageBox::Ok;
        QTest::addRow("warning, yes") << true << QMessageBox::Yes;
    }

    void messages_showTheirOneButtonAsDefault()
    {
        QFETCH(bool, warning);
        QFETCH(QMessageBox::StandardButton, button);
        BoxSeen seen;
        whileShown<QMessageBox>(
            [&](QMessageBox *box) {
                seen = look(box);
                // Clicks the one button directly, so no row here tests Escape.
                box->button(button)->click();
            },
            [&] {
                if (warning)
                    prompts.warning(&owner, "Warning", "Too early!", button);
                else
                    prompts.information(&owner, "Note", "Done.", button);
            });
        QCOMPARE(seen.title, QString(warning ? "Warning" : "Note"));
        QCOMPARE(seen.text, QString(warning ? "Too early!" : "Done."));
        QCOMPARE(seen.icon, warning ? QMessageBox::Warning : QMessageBox::Information);
        // Exactly the single button handed in is shown, and it is also the default.
        QCOMPARE(seen.buttons, QMessageBox::StandardButtons(button));
        QCOMPARE(seen.defaultButton, button);
        QCOMPARE(seen.parent, &owner);
    }

    // Only the title, the text and the parent are checked; the box is accepted rather than closed
    // through a button.
    void about_showsTitleAndRichText()
    {
        BoxSeen seen;
        whileShown<QMessageBox>(
            [&](QMessageBox *box) {
                seen = look(box);
                box->accept();
            },
            [&] { prompts.about(&owner, "About us...", "<h4>Brennic</h4><p>Version 3.2.1</p>"); });
        QCOMPARE(seen.title, QString("About us..."));
        // The markup comes back exactly as written, so the prompt passes it on without escaping or
        // stripping it.
        QCOMPARE(seen.text, QString("<h4>Brennic</h4><p>Version 3.2.1</p>"));
        QCOMPARE(seen.parent, &owner);
    }

    void existingDirectory_showsOnlyDirectoriesAndGivesTheChoice_data()
    {
        QTest::addColumn<bool>("chosen");
        QTest::addRow("chosen") << true;
        QTest::addRow("cancelled") << false;
    }

    void existingDirectory_showsOnlyDirectoriesAndGivesTheChoice()
    {
        QFETCH(bool, chosen);
        QTemporaryDir start;
        // A real temporary folder with one subfolder gives the dialog a place to start and a
        // directory to pick.
        QVERIFY(QDir(start.path()).mkdir("inner"));
        const QString inner = QDir(start.path()).filePath("inner");
        QString title;
        QString directory;
        bool dirsOnly = false;
        QWidget *parent = nullptr;
        // A non-empty start means a cancel must actively produce the empty string the test
        // expects.
        QString answer = "unchanged";
        whileShown<QFileDialog>(
            [&](QFileDialog *dialog) {
                title = dialog->windowTitle();
                // Both sides go through absolutePath, so the check does not depend on how the
                // start path is spelled.
                directory = dialog->directory().absolutePath();
                dirsOnly = dialog->testOption(QFileDialog::ShowDirsOnly);
                parent = dialog->parentWidget();
                if (chosen)
                    choose(dialog, inner);
                else
                    dialog->reject();
            },
            [&] { answer = prompts.existingDirectory(&owner, "Photo", start.path()); });
        // A cancelled dialog must give an empty QString, not the start folder.
        QCOMPARE(answer, chosen ? inner : QString());
        QCOMPARE(title, QString("Photo"));
        QCOMPARE(directory, QDir(start.path()).absolutePath());
        QVERIFY(dirsOnly);
        QCOMPARE(parent, &owner);
    }

    void fileNames_offerTheFiltersAndGiveTheChoice_data()
    {
        QTest::addColumn<bool>("save");
        QTest::addColumn<bool>("chosen");
        QTest::addRow("save, chosen") << true << true;
        QTest::addRow("save, cancelled") << true << false;
        QTest::addRow("open, chosen") << false << true;
        QTest::addRow("open, cancelled") << false << false;
    }

    void fileNames_offerTheFiltersAndGiveTheChoice()
    {
        QFETCH(bool, save);
        QFETCH(bool, chosen);
        QTemporaryDir start;
        const QString file = QDir(start.path()).filePath("picture.png");
        // Open asks for a file that exists; save names a new one, so no replace question comes.
        if (!save) {
            // An empty file is enough; QFile closes it when existing leaves scope at the closing
            // brace.
            QFile existing(file);
            QVERIFY(existing.open(QIODevice::WriteOnly));
        }
        QString title;
        QString directory;
        QStringList filters;
        QString offeredFirst;
        QFileDialog::AcceptMode mode = QFileDialog::AcceptOpen;
        QWidget *parent = nullptr;
        // Both input and output: it enters as *.png, which the dialog must show as selected, and
        // comes back as *.bmp only when a file was chosen.
        QString selectedFilter = "*.png";
        QString answer = "unchanged";
        whileShown<QFileDialog>(
            [&](QFileDialog *dialog) {
                title = dialog->windowTitle();
                directory = dialog->directory().absolutePath();
                filters = dialog->nameFilters();
                offeredFirst = dialog->selectedNameFilter();
                mode = dialog->acceptMode();
                parent = dialog->parentWidget();
                if (chosen) {
                    // The filter is switched before the name is typed and accepted, so the
                    // accepted dialog reports *.bmp.
                    dialog->selectNameFilter("*.bmp");
                    choose(dialog, file);
                } else {
                    dialog->reject();
                }
            },
            [&] {
                // Double semicolons separate the filters; the dialog must list the three as
                // separate entries in this order.
                const QString filter = "*.jpg;;*.png;;*.bmp";
                answer = save ? prompts.saveFileName(&owner, "Save image...", start.path(), filter, &selectedFilter)
                              : prompts.openFileName(&owner, "Open image...", start.path(), filter, &selectedFilter);
            });
        QCOMPARE(answer, chosen ? file : QString());
        // On cancel the pointed-to filter must keep its starting value.
        QCOMPARE(selectedFilter, QString(chosen ? "*.bmp" : "*.png"));
        QCOMPARE(title, QString(save ? "Save image..." : "Open image..."));
        QCOMPARE(directory, QDir(start.path()).absolutePath());
        QCOMPARE(filters, QStringList({"*.jpg", "*.png", "*.bmp"}));
        QCOMPARE(offeredFirst, QString("*.png"));
        // The accept mode is what tells the save dialog from the open one.
        QCOMPARE(mode, save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        QCOMPARE(parent, &owner);
    }

    void color_startsAtTheInitialColourAndGivesTheChoice_data()
    {
        QTest::addColumn<bool>("chosen");
        QTest::addRow("chosen") << true;
        QTest::addRow("cancelled") << false;
    }

    void color_startsAtTheInitialColourAndGivesTheChoice()
    {
        QFETCH(bool, chosen);
        QColor initial;
        QString title;
        QWidget *parent = nullptr;
        // White to start, so a cancel must turn it into the invalid QColor() expected below.
        QColor answer = Qt::white;
        whileShown<QColorDialog>(
            [&](QColorDialog *dialog) {
                initial = dialog->currentColor();
                title = dialog->windowTitle();
                parent = dialog->parentWidget();
                if (chosen) {
                    // The colour is set just before accepting, so the accepted dialog reports it
                    // as chosen.
                    dialog->setCurrentColor(QColor(10, 20, 200));
                    dialog->accept();
                } else {
                    dialog->reject();
                }
            },
            [&] { answer = prompts.color(&owner, QColor(Qt::green), "Line Color"); });
        QCOMPARE(answer, chosen ? QColor(10, 20, 200) : QColor());
        QCOMPARE(initial, QColor(Qt::green));
        QCOMPARE(title, QString("Line Color"));
        QCOMPARE(parent, &owner);
    }

    void font_startsAtTheInitialFontAndGivesTheChoice_data()
    {
        QTest::addColumn<bool>("chosen");
        QTest::addRow("chosen") << true;
        QTest::addRow("cancelled") << false;
    }

    void font_startsAtTheInitialFontAndGivesTheChoice()
    {
        QFETCH(bool, chosen);
        QFont initial;
        // 11 and 24 points differ, so the shown size proves the initial font arrived and the
        // answer's size proves the chosen one came back.
        initial.setPointSize(11);
        QFont larger = initial;
        larger.setPointSize(24);
        int shownSize = 0;
        QString title;
        QWidget *parent = nullptr;
        // Starts holding a font, so a cancel must empty the optional; a cancel is expected as
        // nullopt, not as a default font.
        std::optional<QFont> answer = QFont();
        whileShown<QFontDialog>(
            [&](QFontDialog *dialog) {
                shownSize = dialog->currentFont().pointSize();
                title = dialog->windowTitle();
                parent = dialog->parentWidget();
                if (chosen) {
                    dialog->setCurrentFont(larger);
                    dialog->accept();
                } else {
                    dialog->reject();
                }
            },
            [&] { answer = prompts.font(&owner, initial, "Choose Font"); });
        QCOMPARE(answer.has_value(), chosen);
        if (chosen)
            QCOMPARE(answer->pointSize(), 24);
        QCOMPARE(shownSize, 11);
        QCOMPARE(title, QString("Choose Font"));
        QCOMPARE(parent, &owner);
    }
};

// QTEST_MAIN creates a QApplication here because the prompts show widget dialogs.
QTEST_MAIN(TestQtPrompts)
#include "tst_qtprompts.moc"
