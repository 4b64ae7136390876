/*
 * Shows one editor row per control that CameraControls::read reports, sends each edit to the
 * camera through set, and records accepted values with CameraSettingsStore under the camera key.
 * rebuild discards every row and creates new ones from a fresh read. refresh rereads the values
 * and falls back to rebuild only when the ids or types of the controls differ. m_readError and
 * m_failures are set first on every path, and retranslateUi then pushes values into the editors
 * through showControl and writes the error lines from them. fitRows runs after rows or texts
 * change, because it measures the size hints that they produce.
 */
#include "app/camerasettingsdialog.h"

#include "capture/camerasettingsstore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>
#include <cerrno>

namespace {

// Must equal the context named in uvcNames, because translatedName looks the names up under this
// one.
const char *const context = "CameraSettingsDialog";

// The names the UVC driver gives its controls and menu entries, so that lupdate
// offers them for translation; other drivers' names are shown as they come.
const char *const uvcNames[] = {
    QT_TRANSLATE_NOOP("CameraSettingsDialog", "Brightness"),
    QT_TRANSLATE_NOOP("CameraSettingsDialog", "Contrast"),
    QT_TRANSLATE_NOOP("CameraSettingsDialog", "Saturation"),
    QT_TRANSLATE_NOOP("CameraSettingsDialog", "Hue"),
    QT_TRANSLATE_NOOP("CameraSettingsDialog", "White Balance, Automatic"),
    QT_TRANSLATE_NOOP("CameraSettingsDialog", "Gamma"),
    QT_TRANSLATE_NOOP("CameraSettingsDialog", "Gain"),
    QT_TRANSLATE_NOOP("CameraSettingsDialog", "Power Line Frequency"),
    QT_TRANSLATE_NOOP("CameraSettingsDialog", "White Balance Temperature"),
    QT_TRANSLATE_NOOP("CameraSettingsDialog", "Sharpness"),
    QT_TRANSLATE_NOOP("CameraSettingsDialog", "Backlight Compensation"),
    QT_TRANSLATE_NOOP("CameraSettingsDialog", "Auto Exposure"),
    QT_TRANSLATE_NOOP("CameraSettingsDialog", "Exposure Time, Absolute"),
    QT_TRANSLATE_NOOP("CameraSettingsDialog", "Exposure, Dynamic Framerate"),
    QT_TRANSLATE_NOOP("CameraSettingsDialog", "Focus, Absolute"),
    QT_TRANSLATE_NOOP("CameraSettingsDialog", "Focus, Automatic Continuous"),
    QT_TRANSLATE_NOOP("CameraSettingsDialog", "Zoom, Absolute"),
    QT_TRANSLATE_NOOP("CameraSettingsDialog", "Disabled"),
    QT_TRANSLATE_NOOP("CameraSettingsDialog", "50 Hz"),
    QT_TRANSLATE_NOOP("CameraSettingsDialog", "60 Hz"),
    QT_TRANSLATE_NOOP("CameraSettingsDialog", "Auto"),
    QT_TRANSLATE_NOOP("CameraSettingsDialog", "Manual Mode"),
    QT_TRANSLATE_NOOP("CameraSettingsDialog", "Auto Mode"),
    QT_TRANSLATE_NOOP("CameraSettingsDialog", "Shutter Priority Mode"),
    QT_TRANSLATE_NOOP("CameraSettingsDialog", "Aperture Priority Mode"),
};

// A control with an empty key is named by its id in hex; for example, id 0x1234 gives "1234".
QString objectKey(const CameraControls::Control &control)
{
    // Two controls with one name would otherwise share an object name.
    const QString key = control.key();
    return key.isEmpty() ? QString::number(control.id, 16) : key;
}

} // namespace

// setupUi comes first, because setCamera reads the controls into widgets that it creates.
CameraSettingsDialog::CameraSettingsDialog(std::unique_ptr<CameraControls> controls, const QString &cameraKey,
                                           const QString &cameraName, QWidget *parent)
    : QDialog(parent)
{
    setupUi();
    setCamera(std::move(controls), cameraKey, cameraName);
}

CameraSettingsDialog::~CameraSettingsDialog() = default;

// Creates the widgets and their connections without any text; retranslateUi supplies every
// caption.
void CameraSettingsDialog::setupUi()
{
    setObjectName(QStringLiteral("CameraSettingsDialog"));
    setMinimumWidth(480);
    auto *layout = new QVBoxLayout(this);

    m_nameLabel = new QLabel(this);
    m_nameLabel->setObjectName(QStringLiteral("cameraNameLabel"));
    QFont bold = m_nameLabel->font();
    bold.setBold(true);
    m_nameLabel->setFont(bold);
    layout->addWidget(m_nameLabel);

    // Webcams report twenty controls and more; the rows scroll rather than outgrow the screen.
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("controlsArea"));
    // The rows widget follows the area's width, and only its height scrolls.
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    // No horizontal scrolling; fitRows gives the area a minimum width wide enough for the widest
    // row instead.
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_rowsWidget = new QWidget(m_scroll);
    m_grid = new QGridLayout(m_rowsWidget);
    // Column 1 holds the editors, so the sliders take the spare width while the labels in column 0
    // and the values in column 2 keep their hints.
    m_grid->setColumnStretch(1, 1);
    m_scroll->setWidget(m_rowsWidget);
    layout->addWidget(m_scroll, 1);

    m_emptyLabel = new QLabel(this);
    m_emptyLabel->setObjectName(QStringLiteral("emptyLabel"));
    m_emptyLabel->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_emptyLabel);

    m_errorLabel = new QLabel(this);
    m_errorLabel->setObjectName(QStringLiteral("errorLabel"));
    m_errorLabel->setWordWrap(true);
    m_errorLabel->setStyleSheet(QStringLiteral("color: #b00000"));
    m_errorLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_errorLabel);

    auto *buttons = new QHBoxLayout();
    m_defaultsButton = new QPushButton(this);
    m_defaultsButton->setObjectName(QStringLiteral("defaultsButton"));
    // The button never becomes the default, so Enter cannot reset every control.
    m_defaultsButton->setAutoDefault(false);
    m_closeButton = new QPushButton(this);
    m_closeButton->setObjectName(QStringLiteral("closeButton"));
    buttons->addWidget(m_defaultsButton);
    buttons->addStretch(1);
    buttons->addWidget(m_closeButton);
    layout->addLayout(buttons);

    connect(m_defaultsButton, &QPushButton::clicked, this, &CameraSettingsDialog::restoreDefaults);
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::close);
}

// Does more than translate: it redisplays every row's value and state, and rebuilds the error
// text. Every path that changes m_rows, m_readError or m_failures calls it afterwards.
void CameraSettingsDialog::retranslateUi()
{
    setWindowTitle(tr("Camera Settings"));
    m_nameLabel->setText(m_cameraName);
    // The empty-state line appears only after a successful read that found no controls; a failed
    // read gets an error line below instead.
    m_emptyLabel->setText(m_readError == 0 && m_rows.isEmpty() ? tr("The camera offers no settings.") : QString());
    m_emptyLabel->setVisible(!m_emptyLabel->text().isEmpty());
    m_defaultsButton->setText(tr("Defaults"));
    m_closeButton->setText(tr("Close"));
    for (Row &row : m_rows) {
        row.label->setText(translatedName(row.control.name));
        if (auto *list = qobject_cast<QComboBox *>(row.editor)) {
            // Bounded by both counts, so a list with fewer entries than the control's items is
            // never indexed past its end.
            for (int i = 0; i < list->count() && i < row.control.items.size(); ++i)
                list->setItemText(i, translatedName(row.control.items.at(i).name));
        }
        showControl(row);
    }

    QStringList lines;
    // A refused change already says what reading the controls again would.
    const bool readErrorTold = std::any_of(m_failures.begin(), m_failures.end(),
                                           [&](const CameraControls::Failure &f) { return f.error == m_readError; });
    // A dropped camera gets its own line whatever m_readError holds; rebuild and refresh set
    // m_readError to ENODEV in that case.
    if (!m_controls)
        lines << tr("The camera is no longer connected. Its settings come back when it is connected again.");
    else if (m_readError != 0 && !readErrorTold)
        lines << tr("The camera settings cannot be read: %1").arg(qt_error_string(m_readError));
    for (const CameraControls::Failure &failure : m_failures) {
        const QString name = translatedName(failure.name);
        // ENODEV and ERANGE get their own wording; any other errno is shown through
        // qt_error_string.
        if (failure.error == ENODEV)
            lines << tr("%1 could not be set: the camera is no longer connected.").arg(name);
        else if (failure.error == ERANGE)
            lines << tr("%1: the value lies outside the camera's range and was not sent.").arg(name);
        else
            lines << tr("%1 could not be set: %2").arg(name, qt_error_string(failure.error));
    }
    m_errorLabel->setText(lines.join('\n'));
    m_errorLabel->setVisible(!lines.isEmpty());
}

void CameraSettingsDialog::changeEvent(QEvent *event)
{
    // New texts change the widths of labels and lists, so the rows are refitted after they are
    // retranslated.
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        fitRows();
    }
    QDialog::changeEvent(event);
}

// Compares the UTF-8 bytes with each listed name. Only a match is passed to translate; any other
// driver name comes back as it is.
QString CameraSettingsDialog::translatedName(const QString &driverName)
{
    const QByteArray source = driverName.toUtf8();
    const bool known = std::any_of(std::begin(uvcNames), std::end(uvcNames),
                                   [&](const char *name) { return source == name; });
    return known ? QCoreApplication::translate(context, source.constData()) : driverName;
}

void CameraSettingsDialog::setCamera(std::unique_ptr<CameraControls> controls, const QString &cameraKey,
                                     const QString &cameraName)
{
    // The dialog takes ownership of the controls; any earlier camera's controls are released here.
    m_controls = std::move(controls);
    m_cameraKey = cameraKey;
    m_cameraName = cameraName;
    // Failures belong to the previous camera's requests and must not be shown for this one.
    m_failures.clear();
    rebuild();
}

void CameraSettingsDialog::cameraDisconnected()
{
    // With no controls, refresh sets m_readError to ENODEV and keeps the rows. showControl then
    // disables every editor, because m_readError is non-zero.
    m_controls.reset();
    m_failures.clear();
    refresh();
}

QString CameraSettingsDialog::cameraKey() const
{
    return m_cameraKey;
}

QString CameraSettingsDialog::errorText() const
{
    return m_errorLabel->text();
}

void CameraSettingsDialog::rebuild()
{
    // Later, because the change that led here may come from one of these editors.
    for (Row &row : m_rows) {
        for (QWidget *widget : {static_cast<QWidget *>(row.label), row.editor, static_cast<QWidget *>(row.valueLabel)}) {
            if (!widget)
                continue;
            // Hidden and taken out of the grid at once, so the next fitRows no longer measures
            // them, even though deletion waits.
            widget->hide();
            m_grid->removeWidget(widget);
            widget->setParent(nullptr);
            widget->deleteLater();
        }
    }
    m_rows.clear();

    QList<CameraControls::Control> controls;
    // Cleared before the read; a read that fails leaves its errno here.
    m_readError = 0;
    if (!m_controls || !m_controls->read(&controls, &m_readError)) {
        if (!m_controls)
            m_readError = ENODEV;
        // A failed read produces no rows, even if it filled part of the list.
        controls.clear();
    }
    for (const CameraControls::Control &control : controls)
        addRow(control);
    // Without rows there is nothing for Defaults to restore.
    m_defaultsButton->setEnabled(!m_rows.isEmpty());
    // Texts first, because the sizes that fitRows measures depend on them.
    retranslateUi();
    fitRows();
}

void CameraSettingsDialog::fitRows()
{
    // The rows' area takes the width of its widest row plus a scroll bar, so a
    // scroll bar that appears (a failure line taking room) never covers the values.
    const QSize rows = m_rowsWidget->sizeHint();
    // Made room for even while no vertical scroll bar is shown, so one appearing later leaves the
    // widths as they are.
    const int scrollBar = m_scroll->verticalScrollBar()->sizeHint().width();
    m_scroll->setMinimumWidth(rows.width() + scrollBar + 2 * m_scroll->frameWidth());
    // Every row shows at once where the screen has room for the dialog's other parts,
    // its title bar and two failure lines besides them; only the rest scrolls.
    const QScreen *screen = this->screen();
    // An estimate of the window frame's title bar, which the layout does not count.
    const int titleBar = 2 * fontMetrics().height();
    // The height that the scroll area contributes to the layout's hint, which is subtracted below
    // to leave the rest of the dialog.
    const int rowsArea = m_scroll->sizeHint().expandedTo(m_scroll->minimumSize()).height();
    const int others = layout()->sizeHint().height() - rowsArea + titleBar + 2 * m_errorLabel->fontMetrics().lineSpacing();
    // For example, an available height of 1000 with others at 300 leaves 700; rows 900 high then
    // get 700 and scroll the remaining 200, while rows 400 high get 400. Without a screen, the
    // rows get their full height.
    const int room = screen ? screen->availableGeometry().height() - others : rows.height();
    // Clamped at 0 for when the other parts alone exceed the screen.
    m_scroll->setMinimumHeight(std::max(0, std::min(rows.height(), room)));
    adjustSize();
}

void CameraSettingsDialog::addRow(const CameraControls::Control &control)
{
    Row row;
    row.control = control;
    // The new row's index in m_rows doubles as its grid row.
    const int line = m_rows.size();
    const QString key = objectKey(control);
    // The lambdas capture the id, not the row, because m_rows is cleared and refilled by rebuild;
    // changeControl finds the row again by id.
    const quint32 id = control.id;

    row.label = new QLabel(m_rowsWidget);
    row.label->setObjectName("label_" + key);
    m_grid->addWidget(row.label, line, 0);

    switch (control.type) {
    case CameraControls::Type::Integer: {
        auto *slider = new QSlider(Qt::Horizontal, m_rowsWidget);
        slider->setRange(control.minimum, control.maximum);
        slider->setSingleStep(control.step);
        // A page step of about a tenth of the range, in whole steps and at least one. For example,
        // 0 to 10000 with step 100 gives 10 steps, so the page is 1000; 0 to 5 with step 1 gives
        // 0, raised to 1.
        const int tenth = std::max(1, (control.maximum - control.minimum) / 10 / control.step);
        slider->setPageStep(tenth * control.step);
        connect(slider, &QSlider::valueChanged, this, [this, id](int value) { changeControl(id, value); });
        row.editor = slider;
        row.valueLabel = new QLabel(m_rowsWidget);
        row.valueLabel->setObjectName("value_" + key);
        row.valueLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Wide enough for a five-digit negative value, so the column does not shift as the value
        // changes.
        row.valueLabel->setMinimumWidth(row.valueLabel->fontMetrics().horizontalAdvance(QStringLiteral("-00000")));
        m_grid->addWidget(row.valueLabel, line, 2);
        break;
    }
    case CameraControls::Type::Boolean: {
        auto *box = new QCheckBox(m_rowsWidget);
        connect(box, &QCheckBox::toggled, this, [this, id](bool on) { changeControl(id, on ? 1 : 0); });
        row.editor = box;
        break;
    }
    case CameraControls::Type::Menu: {
        auto *list = new QComboBox(m_rowsWidget);
        for (const CameraControls::MenuItem &item : control.items)
            list->addItem(item.name, item.value);
        connect(list, qOverload<int>(&QComboBox::currentIndexChanged), this, [this, id, list](int index) {
            // An index of -1 means no entry is selected and nothing is sent.
            if (index >= 0)
                changeControl(id, list->itemData(index).toInt());
        });
        row.editor = list;
        break;
    }
    }
    row.editor->setObjectName("control_" + key);
    m_grid->addWidget(row.editor, line, 1);
    // Shown now rather than later by the layout, so that fitting the rows counts them.
    for (QWidget *widget : {static_cast<QWidget *>(row.label), row.editor, static_cast<QWidget *>(row.valueLabel)}) {
        if (widget)
            widget->show();
    }
    m_rows.append(row);
}

void CameraSettingsDialog::showControl(Row &row)
{
    const CameraControls::Control &control = row.control;
    // Setting the editor must not emit changes, or every redisplay would send the value back to
    // the camera through changeControl.
    QSignalBlocker blocker(row.editor);
    if (auto *slider = qobject_cast<QSlider *>(row.editor)) {
        slider->setValue(control.value);
        row.valueLabel->setText(QString::number(control.value));
    } else if (auto *box = qobject_cast<QCheckBox *>(row.editor)) {
        box->setChecked(control.value != 0);
    } else if (auto *list = qobject_cast<QComboBox *>(row.editor)) {
        // A value that matches no entry gives index -1, which leaves the list with no selection.
        list->setCurrentIndex(list->findData(control.value));
    }
    // A failed read disables every row, including controls that would otherwise be editable.
    const bool editable = !control.inactive && !control.readOnly && m_readError == 0;
    row.editor->setEnabled(editable);
    row.label->setEnabled(editable);
    // Read-only wins over inactive when a control is both.
    const QString why = control.readOnly   ? tr("Read-only")
                        : control.inactive ? tr("Held by the camera's automatic mode")
                                           : QString();
    row.editor->setToolTip(why);
    row.label->setToolTip(why);
}

void CameraSettingsDialog::refresh()
{
    QList<CameraControls::Control> controls;
    int error = 0;
    // Reads into a local list, so the rows keep their last values when the read fails.
    if (!m_controls || !m_controls->read(&controls, &error)) {
        // The camera is gone: its rows stay to be seen, but nothing can be changed.
        m_readError = m_controls ? error : ENODEV;
        m_defaultsButton->setEnabled(false);
        retranslateUi();
        return;
    }
    m_readError = 0;
    // Only ids and types are compared, in order; changed values, ranges or flags are copied into
    // the existing rows below instead of rebuilding them.
    const bool sameControls = controls.size() == m_rows.size()
                              && std::equal(controls.begin(), controls.end(), m_rows.begin(),
                                            [](const CameraControls::Control &c, const Row &row) {
                                                return c.id == row.control.id && c.type == row.control.type;
                                            });
    if (!sameControls) {
        // The failures of the request that led here are shown again after the rows are rebuilt.
        const QList<CameraControls::Failure> failures = m_failures;
        rebuild();
        m_failures = failures;
        retranslateUi();
        return;
    }
    // Indexes line up, because the check above matched each control to its row.
    for (int i = 0; i < m_rows.size(); ++i)
        m_rows[i].control = controls.at(i);
    m_defaultsButton->setEnabled(true);
    retranslateUi();
}

void CameraSettingsDialog::changeControl(quint32 id, int value)
{
    // An unknown id or a dropped camera makes the edit a no-op.
    const auto row = std::find_if(m_rows.begin(), m_rows.end(), [id](const Row &r) { return r.control.id == id; });
    if (row == m_rows.end() || !m_controls)
        return;
    // A copy, since refresh below may rebuild m_rows and leave the row iterator dangling.
    const CameraControls::Control control = row->control;
    // A slider moves in single units; the camera takes only its own steps.
    const int sent = control.snapped(value);
    const int error = m_controls->set(control, sent);
    if (error != 0) {
        // The editor goes back to what the camera holds.
        m_failures = {{control.name, error}};
        refresh();
        return;
    }
    // Only values the camera accepted are kept, and in their snapped form.
    CameraSettingsStore::setControlValue(m_cameraKey, control.key(), sent);
    m_failures.clear();
    if (control.isSwitch()) {
        // A switch may hand other controls to an automatic mode or take them back.
        refresh();
        return;
    }
    // The accepted value is recorded without rereading; retranslateUi then shows it, including a
    // slider's value label.
    row->control.value = sent;
    retranslateUi();
}

void CameraSettingsDialog::restoreDefaults()
{
    if (!m_controls)
        return;
    // Returns the controls that refused their default; the kept values are forgotten even then.
    m_failures = m_controls->restoreDefaults();
    CameraSettingsStore::clearControlValues(m_cameraKey);
    refresh();
}
