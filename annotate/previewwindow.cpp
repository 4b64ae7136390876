/*
 * Builds the window that shows one photo in a QGraphicsView over a DiagramScene, with tools to
 * annotate, measure, save, copy and step to other photos. The constructor follows a fixed order:
 * it reads the pen styles, registers with the navigator, builds the scene and measurement dock,
 * loads the picture, and builds the tool bars and status bar. retranslateUi runs last, because it
 * finds every action and menu by object name. Tool entries carry a scene mode in their data, and
 * property entries carry a pointer to the DrawingProperty they edit, so shared slots find their
 * target through sender(). NewPicture and closeEvent ask the same save, discard or cancel question
 * before annotations are lost.
 */
#include "annotate/previewwindow.h"

#include "annotate/addcommand.h"
#include "annotate/calibrationdialog.h"
#include "annotate/calibrationsdialog.h"
#include "annotate/diagramscene.h"
#include "annotate/measurementdock.h"
#include "annotate/penstyleaction.h"
#include "annotate/penwidthaction.h"
#include "annotate/photonavigator.h"
#include "annotate/scalebaritem.h"
#include "common/atomicfile.h"
#include "common/calibrationstore.h"
#include "common/globalsettings.h"
#include "common/picturefile.h"
#include "common/productinfo.h"
#include "common/qtprompts.h"
#include "common/savename.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>
#include <QSlider>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QUndoStack>
#include <QUrl>

namespace {

// Ids of the mode buttons in editToolsGroup; editToolsGroupClicked turns each id into a scene
// mode.
const int kDrawingButtonId = 0;
const int kMeasureButtonId = 1;
const int kNoteButtonId = 2;

// Adds the checkable entry of a tool for mode to menu and to the menu's tools.
QAction *addToolEntry(QMenu *menu, QActionGroup *tools, const char *name, const QString &icon,
                      DiagramScene::Mode mode)
{
    // The text stays empty here and is set later by retranslateUi through the object name.
    QAction *action = menu->addAction(QIcon(icon), QString());
    action->setObjectName(name);
    action->setCheckable(true);
    // The mode is stored as an int; toolChosen copies it to the button's default action, and
    // editToolsGroupClicked casts it back to DiagramScene::Mode.
    action->setData(int(mode));
    tools->addAction(action);
    return action;
}

} // namespace

PreviewWindow::PreviewWindow(QWidget *parent, PhotoNavigator &navigator, int index)
    : QMainWindow(parent), navigator(&navigator), photoIndex(index), prompts(QtPrompts::instance())
{
    setObjectName("PreviewWindow");
    // The undo stack is made first because the scene and the measurement dock are both given it.
    undoStack = new QUndoStack(this);

    // The styles are read before the scene and the property menus are built from these three
    // records.
    readPenStyleFile(GlobalSettings::instance()->penStylePath,
                     lineProperty, measureProperty, textProperty);

    setWindowFlags(windowFlags() | Qt::Window);
    setAttribute(Qt::WA_DeleteOnClose);
    // An index out of range leaves imagePath empty, so a null pixmap is loaded.
    if (index >= 0 && index < navigator.count())
        imagePath = navigator.pathAt(index);
    navigator.showing(this, imagePath);

    scene = new DiagramScene(lineProperty, textProperty, this, undoStack);
    scene->setObjectName("scene");
    scene->setMeasureProperty(&measureProperty);
    // Queued: the calibration dialog must not run inside the scene's mouse handling.
    connect(scene, &DiagramScene::calibrationLineDrawn, this, &PreviewWindow::calibrationLineDrawn,
            Qt::QueuedConnection);
    // The dock must exist before loadPicture, which hands it the photo, and before
    // createMeasureButton, which takes its toggle action and scale.
    measurementDock = new MeasurementDock(scene, undoStack, prompts, this);
    addDockWidget(Qt::RightDockWidgetArea, measurementDock);
    // It stays hidden until it is turned on from the Measure menu's table entry.
    measurementDock->hide();
    connect(measurementDock, &MeasurementDock::scaleChanged, this, &PreviewWindow::measureScaleChanged);
    loadPicture();

    // Building the tool bars ends in toolChosen, which sets the scene's starting mode, so the
    // scene must already exist.
    createToolBars();
    createStatusBar();

    auto *central = new QWidget(this);
    auto *layout = new QHBoxLayout(central);
    view = new QGraphicsView(scene, central);
    view->setObjectName("view");
    view->setRenderHint(QPainter::Antialiasing);
    layout->addWidget(view);
    setCentralWidget(central);

    // Every named action, menu and the scale slider exist by now, which the unchecked findChild
    // lookups here depend on.
    retranslateUi();
}

PreviewWindow::~PreviewWindow()
{
    // Deleted without being closed, the window must not stay registered as a dangling entry.
    navigator->closed(this);
    // The scene goes first, so a note that loses focus while the window is torn down
    // cannot reach an undo stack that has gone; undo steps outlive their scene safely.
    delete scene;
    scene = nullptr;
}

void PreviewWindow::retranslateUi()
{
    setWindowTitle(tr("Image Preview"));
    scaleSlider->setToolTip(tr("Adjust Preview size"));

    toolsBar->setWindowTitle(tr("Tools"));
    editBar->setWindowTitle(tr("Edit"));
    // Actions are found by object name; an entry whose name is not found is skipped.
    const QList<QPair<const char *, QString>> actionTexts = {
        { "actionSave", tr("Save") },
        { "actionCopyToClipboard", tr("Copy to clipboard") },
        { "actionCopyFile", tr("Copy file") },
        { "actionPrevious", tr("Previous") },
        { "actionNext", tr("Next") },
        { "actionLine", tr("Line") },
        { "actionArrow", tr("Arrow") },
        { "actionFreehand", tr("Freehand") },
        { "actionRectangle", tr("Rectangle") },
        { "actionLineColor", tr("Line Color") },
        { "actionDrawing", tr("Drawing") },
        { "actionChooseFont", tr("Choose Font") },
        { "actionTextColor", tr("Text Color") },
        { "actionMeasure", tr("Measure") },
        { "actionMeasureLine", tr("Length") },
        { "actionMeasureRectangle", tr("Rectangle") },
        { "actionMeasureCircle", tr("Circle") },
        { "actionMeasureAngle", tr("Angle") },
        { "actionCalibrate", tr("Calibrate...") },
        { "actionCalibrations", tr("Calibrations...") },
        { "actionAddScaleBar", tr("Add Scale Bar") },
        { "actionMeasureLineColor", tr("Line Color") },
        { "actionMeasureFont", tr("Choose Font") },
        { "actionMeasureTextColor", tr("Text Color") },
    };
    for (const auto &entry : actionTexts) {
        if (auto *action = findChild<QAction *>(entry.first))
            action->setText(entry.second);
    }
    // These lookups are used without a null check, so they require createToolBars to have run.
    findChild<QMenu *>("lineMenu")->setTitle(tr("Line Properties"));
    findChild<QMenu *>("measurePropertiesMenu")->setTitle(tr("Measure Properties"));
    measureButton->defaultAction()->setText(tr("Measure"));
    measureButton->defaultAction()->setToolTip(tr("Measure"));
    measureStyleAction->retranslateUi();
    measureWidthAction->retranslateUi();
    // Sets the scale bar entry's tool tip again in the new language.
    measureScaleChanged(measurementDock->scale());
    noteButton->menu()->setTitle(tr("Text Properties"));
    noteButton->defaultAction()->setText(tr("Note"));
    noteButton->defaultAction()->setToolTip(tr("Note"));
    penStyleAction->retranslateUi();
    penWidthAction->retranslateUi();

    // The undo stack's own actions keep the prefix they were made with, so they are made
    // anew in their places (at the end of the Tools bar the first time).
    const auto renew = [this](const char *name, QAction *fresh, const char *icon) {
        QAction *old = findChild<QAction *>(name);
        fresh->setObjectName(name);
        fresh->setIcon(QIcon(icon));
        toolsBar->insertAction(old, fresh);
        delete old;
    };
    // undoAction is the window's own action rather than one made by the stack, so only its text
    // needs setting.
    undoAction->setText(tr("Undo"));
    renew("actionRedo", undoStack->createRedoAction(this, tr("Redo")), ":/new/res/32/redo.png");
}

void PreviewWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QMainWindow::changeEvent(event);
}

// A path that cannot be read gives a null pixmap, a 0×0 scene rect, and later a null image from
// renderPicture.
void PreviewWindow::loadPicture()
{
    const QPixmap pixmap(imagePath);
    scene->setSceneRect(0, 0, pixmap.width(), pixmap.height());
    // The picture is the first item on the scene, and hasAnnotations counts on it being exactly
    // one item.
    scene->addPixmap(pixmap);
    measurementDock->setPhoto(imagePath, pixmap.size());
}

void PreviewWindow::createToolBars()
{
    // The texts are set by retranslateUi.
    toolsBar = new QToolBar(this);
    toolsBar->setObjectName("toolsBar");
    toolsBar->setIconSize(QSize(32, 32));
    editBar = new QToolBar(this);
    editBar->setObjectName("editBar");
    editBar->setIconSize(QSize(32, 32));

    // The slot's type is deduced per call, so saveJPG, which returns bool, can be connected like
    // the void slots.
    auto addTool = [this](const char *name, const QString &icon, auto slot) {
        QAction *action = toolsBar->addAction(QIcon(icon), QString());
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, slot);
    };
    addTool("actionSave", ":/new/res/32/save.png", &PreviewWindow::saveJPG);
    addTool("actionCopyToClipboard", ":/new/res/32/file_copy.png", &PreviewWindow::copyToClip);
    addTool("actionCopyFile", ":/new/res/32/restore.png", &PreviewWindow::copyFileUrl);
    addTool("actionPrevious", ":/new/res/32/back.png", &PreviewWindow::priorPic);
    addTool("actionNext", ":/new/res/32/forward.png", &PreviewWindow::nextPic);
    // Undo first drops a measurement still being drawn, so it is enabled for one too.
    undoAction = toolsBar->addAction(QIcon(":/new/res/32/undo.png"), QString());
    undoAction->setObjectName("actionUndo");
    undoAction->setEnabled(false);
    // cancelUnfinished reports whether it dropped a half-drawn measurement, so one click does
    // either that or a real undo.
    connect(undoAction, &QAction::triggered, this, [this] {
        if (!scene->cancelUnfinished())
            undoStack->undo();
    });
    // Both sources are connected, so the action follows changes in either the stack or the scene.
    const auto enableUndo = [this] { undoAction->setEnabled(undoStack->canUndo() || scene->unfinishedMeasurement()); };
    connect(undoStack, &QUndoStack::canUndoChanged, this, enableUndo);
    connect(scene, &DiagramScene::unfinishedChanged, this, enableUndo);
    // Redo follows, made by retranslateUi.

    // The Drawing button: its body applies the current drawing tool, its arrow opens
    // the tool menu.
    drawingToolGroup = new QActionGroup(this);
    // The same slot serves the measure group; toolChosen tells the two groups apart by the
    // action's group.
    connect(drawingToolGroup, &QActionGroup::triggered, this, &PreviewWindow::toolChosen);
    auto *drawingMenu = new QMenu(this);
    drawingMenu->setObjectName("drawingMenu");
    auto addDrawingTool = [&](const char *name, const QString &icon, DiagramScene::Mode mode) {
        return addToolEntry(drawingMenu, drawingToolGroup, name, icon, mode);
    };
    QAction *lineTool = addDrawingTool("actionLine", ":/images/linepointer.png", DiagramScene::LineMode);
    addDrawingTool("actionArrow", ":/images/arrow.png", DiagramScene::ArrowMode);
    addDrawingTool("actionFreehand", ":/images/curve.png", DiagramScene::FreehandMode);
    addDrawingTool("actionRectangle", ":/images/rect.png", DiagramScene::RectangleMode);
    drawingMenu->addSeparator();

    QMenu *lineMenu = drawingMenu->addMenu(QString());
    lineMenu->setObjectName("lineMenu");
    // Fills penStyleAction and penWidthAction through the reference parameters.
    addPenEntries(lineMenu, lineProperty, {"penStyleAction", "penWidthAction", "actionLineColor"}, penStyleAction,
                  penWidthAction);

    drawingButton = new QToolButton(this);
    drawingButton->setObjectName("drawingButton");
    auto *drawingAction = new QAction(QIcon(":/new/res/32/pencil.png"), QString(), this);
    drawingAction->setObjectName("actionDrawing");
    // A checkable default action, because the button copies its checkability.
    drawingAction->setCheckable(true);
    drawingButton->setDefaultAction(drawingAction);
    drawingButton->setCheckable(true);
    drawingButton->setPopupMode(QToolButton::MenuButtonPopup);
    drawingButton->setMenu(drawingMenu);

    auto *textMenu = new QMenu(this);
    textMenu->setObjectName("textMenu");
    addTextEntries(textMenu, textProperty, {"actionChooseFont", "actionTextColor"});

    noteButton = new QToolButton(this);
    noteButton->setObjectName("noteButton");
    auto *noteAction = new QAction(QIcon(":/images/text.png"), QString(), this);
    noteAction->setObjectName("actionNote");
    noteAction->setCheckable(true);
    noteButton->setDefaultAction(noteAction);
    noteButton->setPopupMode(QToolButton::MenuButtonPopup);
    noteButton->setMenu(textMenu);

    // The Measure button must exist before modeGroup and editToolsGroup take it and its action.
    createMeasureButton();

    // One checked button shows the current mode; a further mode joins both groups.
    modeGroup = new QActionGroup(this);
    modeGroup->setExclusive(true);
    modeGroup->addAction(drawingAction);
    modeGroup->addAction(measureButton->defaultAction());
    modeGroup->addAction(noteAction);
    editToolsGroup = new QButtonGroup(this);
    // The action group keeps the buttons exclusive; an exclusive button group would
    // refuse to uncheck the button it last checked.
    editToolsGroup->setExclusive(false);
    editToolsGroup->addButton(drawingButton, kDrawingButtonId);
    editToolsGroup->addButton(measureButton, kMeasureButtonId);
    editToolsGroup->addButton(noteButton, kNoteButtonId);
    // Clicking a button's body applies that button's stored tool.
    connect(editToolsGroup, &QButtonGroup::idClicked, this, &PreviewWindow::editToolsGroupClicked);

    editBar->addWidget(drawingButton);
    editBar->addWidget(measureButton);
    editBar->addWidget(noteButton);
    editBar->addSeparator();
    auto *spacer = new QWidget(editBar);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    editBar->addWidget(spacer);

    addToolBar(toolsBar);
    addToolBar(editBar);

    // Checking Line and passing it through toolChosen makes the window start in LineMode, with the
    // Drawing button checked and Line shown bold.
    lineTool->setChecked(true);
    drawingAction->setData(lineTool->data());
    toolChosen(lineTool);
}

void PreviewWindow::createMeasureButton()
{
    // The Measure button works as the Drawing button: its body applies the current
    // measuring tool, its arrow opens the menu of tools, calibration and properties.
    measureToolGroup = new QActionGroup(this);
    connect(measureToolGroup, &QActionGroup::triggered, this, &PreviewWindow::toolChosen);
    auto *menu = new QMenu(this);
    menu->setObjectName("measureMenu");
    // The scale bar entry tells in its tool tip why it cannot be used.
    menu->setToolTipsVisible(true);
    auto addTool = [&](const char *name, const QString &icon, DiagramScene::Mode mode) {
        return addToolEntry(menu, measureToolGroup, name, icon, mode);
    };
    QAction *lengthTool = addTool("actionMeasureLine", ":/images/measure_line.png", DiagramScene::MeasureLineMode);
    addTool("actionMeasureRectangle", ":/images/measure_rect.png", DiagramScene::MeasureRectangleMode);
    addTool("actionMeasureCircle", ":/images/measure_circle.png", DiagramScene::MeasureCircleMode);
    addTool("actionMeasureAngle", ":/images/measure_angle.png", DiagramScene::MeasureAngleMode);
    menu->addSeparator();
    auto addCommand = [&](const char *name, const QString &icon, void (PreviewWindow::*slot)()) {
        QAction *action = menu->addAction(QIcon(icon), QString());
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    addCommand("actionCalibrate", ":/images/calibrate.png", &PreviewWindow::startCalibration);
    addCommand("actionCalibrations", QString(), &PreviewWindow::showCalibrations);
    addCommand("actionAddScaleBar", ":/images/scalebar.png", &PreviewWindow::addScaleBar);
    // The dock's own show or hide action, checkable and kept in step with the dock's visibility by
    // Qt.
    QAction *tableAction = measurementDock->toggleViewAction();
    tableAction->setObjectName("actionMeasurements");
    menu->addAction(tableAction);
    menu->addSeparator();
    QMenu *properties = menu->addMenu(QString());
    properties->setObjectName("measurePropertiesMenu");
    // The pen and text entries of the measure menu both edit the one measureProperty.
    addPenEntries(properties, measureProperty, {"measureStyleAction", "measureWidthAction", "actionMeasureLineColor"},
                  measureStyleAction, measureWidthAction);
    addTextEntries(properties, measureProperty, {"actionMeasureFont", "actionMeasureTextColor"});

    measureButton = new QToolButton(this);
    measureButton->setObjectName("measureButton");
    auto *measureAction = new QAction(QIcon(":/images/ruler.png"), QString(), this);
    measureAction->setObjectName("actionMeasure");
    measureAction->setCheckable(true);
    // The button body applies Length until another measuring tool is chosen.
    measureAction->setData(lengthTool->data());
    measureButton->setDefaultAction(measureAction);
    measureButton->setCheckable(true);
    measureButton->setPopupMode(QToolButton::MenuButtonPopup);
    measureButton->setMenu(menu);
    lengthTool->setChecked(true);
    // Enables or disables the scale bar entry to match the scale the dock got from loadPicture.
    measureScaleChanged(measurementDock->scale());
}

void PreviewWindow::addPenEntries(QMenu *menu, DrawingProperty &property, const QStringList &names,
                                  std::unique_ptr<PenStyleAction> &styleAction,
                                  std::unique_ptr<PenWidthAction> &widthAction)
{
    // The property's address goes into each entry's data, and senderProperty reads it back. This
    // lets one set of slots serve both the line and measure records, which are members and so live
    // as long as the actions.
    const QVariant data = QVariant::fromValue(&property);
    // The slot is passed in SLOT() string form, so penStyleChanged must stay a slot with an int
    // argument.
    styleAction = std::make_unique<PenStyleAction>(SLOT(penStyleChanged(int)), this);
    styleAction->setObjectName(names.at(0));
    // This reports the style before the action knows its record, so nothing changes.
    styleAction->comboBox()->setCurrentIndex(int(property.pen.style()) - 1);
    styleAction->setData(data);
    menu->addAction(styleAction.get());
    // The width action holds the starting width to 1..8.
    widthAction = std::make_unique<PenWidthAction>(property.pen.width(), SLOT(penWidthChanged(int)), this);
    widthAction->setObjectName(names.at(1));
    widthAction->setData(data);
    menu->addAction(widthAction.get());
    // The icon is a swatch of the current colour; lineColorChange repaints it after each change.
    QAction *colorAction = menu->addAction(swatch(property.pen.color()), QString());
    colorAction->setObjectName(names.at(2));
    colorAction->setData(data);
    connect(colorAction, &QAction::triggered, this, &PreviewWindow::lineColorChange);
}

void PreviewWindow::addTextEntries(QMenu *menu, DrawingProperty &property, const QStringList &names)
{
    const QVariant data = QVariant::fromValue(&property);
    QAction *fontAction = menu->addAction(QIcon(":/images/text_size.png"), QString());
    fontAction->setObjectName(names.at(0));
    fontAction->setData(data);
    connect(fontAction, &QAction::triggered, this, &PreviewWindow::handleFontChange);
    QAction *colorAction = menu->addAction(swatch(property.color), QString());
    colorAction->setObjectName(names.at(1));
    colorAction->setData(data);
    connect(colorAction, &QAction::triggered, this, &PreviewWindow::textColorChange);
}

void PreviewWindow::createStatusBar()
{
    auto *spacer = new QWidget(this);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    statusBar()->addWidget(spacer);

    scaleSlider = new QSlider(Qt::Horizontal, this);
    scaleSlider->setObjectName("scaleSlider");
    scaleSlider->setFixedWidth(150);
    // The value is a zoom percentage; 100 shows the picture at its own size.
    scaleSlider->setRange(1, 300);
    // The value is set before the connection, so setScaleValue does not run before the view
    // exists.
    scaleSlider->setValue(100);
    connect(scaleSlider, &QSlider::valueChanged, this, &PreviewWindow::setScaleValue);
    statusBar()->addWidget(scaleSlider);

    scaleLabel = new QLabel(" 100% ", this);
    scaleLabel->setObjectName("scaleLabel");
    scaleLabel->setBuddy(scaleSlider);
    statusBar()->addWidget(scaleLabel);
}

QIcon PreviewWindow::swatch(const QColor &color)
{
    QPixmap pixmap(20, 20);
    pixmap.fill(color);
    return QIcon(pixmap);
}

// Slots called directly, with no action as sender, get null and change nothing.
DrawingProperty *PreviewWindow::senderProperty() const
{
    const auto *action = qobject_cast<const QAction *>(sender());
    if (!action)
        return nullptr;
    // An action whose data is not yet set gives null here, which is how the early style report in
    // addPenEntries is ignored.
    return action->data().value<DrawingProperty *>();
}

void PreviewWindow::toolChosen(QAction *tool)
{
    // Only the measure group maps to the Measure button; any other tool belongs to the Drawing
    // button.
    QToolButton *button = tool->actionGroup() == measureToolGroup ? measureButton : drawingButton;
    button->defaultAction()->setData(tool->data());
    // With the groups exclusive, exactly the chosen entry ends up bold.
    for (QAction *entry : tool->actionGroup()->actions()) {
        QFont font = entry->font();
        font.setWeight(entry->isChecked() ? QFont::Bold : QFont::Normal);
        entry->setFont(font);
    }
    // Applies the tool at once, as though its button had been clicked.
    editToolsGroupClicked(editToolsGroup->id(button));
}

void PreviewWindow::editToolsGroupClicked(int id)
{
    if (id == kDrawingButtonId) {
        // The stored int goes back to a mode; for example, choosing Arrow stores ArrowMode, and
        // the button body then applies it.
        scene->setMode(DiagramScene::Mode(drawingButton->defaultAction()->data().toInt()));
    } else if (id == kMeasureButtonId) {
        scene->setMode(DiagramScene::Mode(measureButton->defaultAction()->data().toInt()));
    } else if (id == kNoteButtonId) {
        scene->setMode(DiagramScene::TextMode);
    } else {
        // An unknown id leaves the mode and the checked button unchanged.
        return;
    }
    // Checking the default action makes modeGroup uncheck the other two, and the buttons follow
    // their actions.
    if (auto *button = qobject_cast<QToolButton *>(editToolsGroup->button(id)))
        button->defaultAction()->setChecked(true);
}

void PreviewWindow::startCalibration()
{
    // The mode is set directly rather than through toolChosen, so the Measure button keeps its
    // stored tool.
    scene->setMode(DiagramScene::CalibrateMode);
    measureButton->defaultAction()->setChecked(true);
    statusBar()->showMessage(tr("Draw a line over a known distance, for example along the scale of a stage "
                                "micrometer."));
}

void PreviewWindow::calibrationLineDrawn(const QLineF &line)
{
    statusBar()->clearMessage();
    // A line shorter than the minimum is refused before any dialog opens.
    if (line.length() < Calibration::minimumLinePixels) {
        prompts->warning(this, tr("Calibrate"), calibrationRefusalText(CalibrationRefusal::LineTooShort));
        return;
    }
    const QSize picture = scene->sceneRect().size().toSize();
    // The dialog is opened window-modal without blocking and deletes itself when closed; only an
    // accepted dialog reports back.
    auto *dialog = new CalibrationDialog(line.length(), picture, CalibrationStore::shared(), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog] { calibrationMade(dialog->made(), dialog->outcome()); });
    dialog->open();
}

void PreviewWindow::calibrationMade(const Calibration &calibration, CalibrationRefusal outcome)
{
    // A calibration that could not be stored is still used for this photo, after a warning that
    // adds the store's error text.
    if (outcome == CalibrationRefusal::NotSaved) {
        prompts->warning(this, tr("Calibrate"),
                         calibrationRefusalText(CalibrationRefusal::NotSaved) + " " + CalibrationStore::shared()->saveError());
    }
    // The photo it was made on is measured with it from now on.
    measurementDock->useCalibration(calibration);
    // Returns to the Length tool, through toolChosen, so the Measure button body applies it and
    // the scene leaves calibration mode.
    QAction *lengthTool = findChild<QAction *>("actionMeasureLine");
    lengthTool->setChecked(true);
    toolChosen(lengthTool);
}

void PreviewWindow::showCalibrations()
{
    auto *dialog = new CalibrationsDialog(CalibrationStore::shared(), prompts, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

void PreviewWindow::addScaleBar()
{
    const MeasureScale scale = measurementDock->scale();
    // Without a calibration nothing is added; the menu entry is disabled in that case too.
    if (!scale.isCalibrated())
        return;
    auto *bar = new ScaleBarItem(scene->sceneRect().size().toSize(), scale);
    // Adding through the undo stack lets Undo remove the bar again.
    undoStack->push(new AddCommand(bar, scene));
}

void PreviewWindow::measureScaleChanged(const MeasureScale &scale)
{
    QAction *scaleBarAction = findChild<QAction *>("actionAddScaleBar");
    // The dock's signal is connected before the menus are built, so a scale can arrive before the
    // entry exists.
    if (!scaleBarAction)
        return;
    scaleBarAction->setEnabled(scale.isCalibrated());
    scaleBarAction->setToolTip(scale.isCalibrated() ? QString()
                                                    : tr("This photo has no calibration: calibrate it, or choose "
                                                         "its calibration in the measurement table."));
}

void PreviewWindow::penStyleChanged(int index)
{
    DrawingProperty *property = senderProperty();
    // Combo indices 0..4 map to Qt pen styles 1..5. For example, index 2 gives Qt::DotLine (3),
    // and Qt::SolidLine (1) was shown at index 0 in addPenEntries. Any other index is ignored.
    if (!property || index < 0 || index > 4)
        return;
    property->pen.setStyle(Qt::PenStyle(index + 1));
}

void PreviewWindow::penWidthChanged(int w)
{
    if (DrawingProperty *property = senderProperty())
        property->pen.setWidth(w);
}

void PreviewWindow::lineColorChange()
{
    auto *action = qobject_cast<QAction *>(sender());
    DrawingProperty *property = senderProperty();
    if (!property)
        return;
    // An invalid colour means the dialog was cancelled, so nothing changes.
    const QColor color = prompts->color(this, property->pen.color(), QString());
    if (!color.isValid())
        return;
    property->pen.setColor(color);
    // action cannot be null here, because the property was read from it.
    action->setIcon(swatch(color));
}

void PreviewWindow::textColorChange()
{
    auto *action = qobject_cast<QAction *>(sender());
    DrawingProperty *property = senderProperty();
    if (!property)
        return;
    const QColor color = prompts->color(this, property->color, QString());
    if (!color.isValid())
        return;
    property->color = color;
    action->setIcon(swatch(color));
}

void PreviewWindow::handleFontChange()
{
    auto *action = qobject_cast<QAction *>(sender());
    DrawingProperty *property = senderProperty();
    if (!property)
        return;
    // An empty result means the dialog was cancelled.
    const std::optional<QFont> font = prompts->font(this, property->font, QString());
    if (!font)
        return;
    property->font = *font;
    // The entry shows its own text in the chosen font.
    action->setFont(*font);
}

void PreviewWindow::setScaleValue(int value)
{
    // Only the translation is kept, so the slider value is an absolute zoom: 150 gives 1.5
    // whatever the zoom was before.
    const QTransform old = view->transform();
    view->resetTransform();
    view->setTransform(QTransform::fromTranslate(old.dx(), old.dy()));
    view->scale(value / 100.0, value / 100.0);
    scene->setLabelZoom(value / 100.0);
    scaleLabel->setText(QString(" %1% ").arg(value));
}

QImage PreviewWindow::renderPicture()
{
    // Taking focus away ends the typing of a note, so no cursor or focus frame is drawn into the
    // image.
    if (scene->focusItem())
        scene->setFocusItem(nullptr);
    const QRectF area = scene->sceneRect();
    // The image is as large as the scene rect, truncated to whole pixels; a 0×0 rect gives a null
    // image, which is returned as it is.
    QImage image(int(area.width()), int(area.height()), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    image.fill(Qt::transparent);
    // Labels are kept inside the picture as it is saved, at its own size.
    const qreal shownZoom = scene->labelZoom();
    scene->setLabelZoom(1.0);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // A null target rect paints the whole image.
    scene->render(&painter, QRectF(), area, Qt::KeepAspectRatio);
    painter.end();
    // The zoom on screen is restored after the render.
    scene->setLabelZoom(shownZoom);
    return image;
}

bool PreviewWindow::saveJPG()
{
    const QString imageJ = tr("TIFF for ImageJ") + " (*.tif)";
    const QString filters = "*.jpg;;*.bmp;;*.png;;*.tif;;" + imageJ;
    QString filterInUse;
    // filterInUse receives the filter the user picked, which decides the suffix of a bare name.
    QString fileName = prompts->saveFileName(this, "Save image...", QString(), filters, &filterInUse);
    if (fileName.isEmpty())
        return false;
    // The format follows the name's suffix; a bare name takes the chosen type's.
    fileName = SaveName::withFilterSuffix(fileName, filterInUse.isEmpty() ? filters : filterInUse);
    // The photo's capture data goes with its annotated copy, at the scale it is measured at.
    PictureMetadata metadata = PictureFile::read(imagePath);
    metadata.scale = measurementDock->scale();
    metadata.program = ProductInfo::name();
    metadata.version = ProductInfo::version();
    QString reason;
    if (PictureFile::write(renderPicture(), fileName, metadata, -1, &reason)) {
        // A format that cannot hold the metadata still counts as saved; only the status bar tells
        // the user.
        if (!PictureFile::holdsMetadata(fileName)) {
            statusBar()->showMessage(tr("%1 was saved without the calibration and capture data: the format holds "
                                        "none. Save as TIFF, JPEG or PNG to keep them.")
                                         .arg(QFileInfo(fileName).fileName()));
        }
        return true;
    }
    prompts->warning(this, tr("Image Preview"),
                     tr("The picture could not be saved as %1:\n%2").arg(QDir::toNativeSeparators(fileName), reason));
    return false;
}

void PreviewWindow::copyToClip()
{
    // The annotated picture goes to the clipboard; an empty scene gives a null image.
    QApplication::clipboard()->setImage(renderPicture());
}

void PreviewWindow::copyFileUrl()
{
    // The clipboard takes ownership of the MIME data. The URL names the photo file on disk,
    // without the annotations.
    auto *data = new QMimeData;
    data->setUrls({ QUrl::fromLocalFile(imagePath) });
    QApplication::clipboard()->setMimeData(data);
}

void PreviewWindow::priorPic()
{
    // The count is checked again because the navigator's list can change while the window is open.
    // At index 0, nothing happens.
    if (photoIndex <= 0 || photoIndex >= navigator->count())
        return;
    // The index moves only when the picture really changed, so a missing file or a cancelled
    // prompt keeps the two in step.
    if (NewPicture(navigator->pathAt(photoIndex - 1)))
        --photoIndex;
}

void PreviewWindow::nextPic()
{
    // With five photos, index 4 fails 4 >= 4 and stays.
    if (photoIndex < 0 || photoIndex >= navigator->count() - 1)
        return;
    if (NewPicture(navigator->pathAt(photoIndex + 1)))
        ++photoIndex;
}

bool PreviewWindow::hasAnnotations() const
{
    // One item is always the picture, so a second item is an annotation.
    return scene->items().size() >= 2;
}

Prompts::SaveChoice PreviewWindow::askToSave() const
{
    return prompts->saveChanges(nullptr, QObject::tr("Haldimor"),
                                QObject::tr("The Image has been modified.\nDo you want to save the changes?"));
}

void PreviewWindow::setPrompts(std::shared_ptr<Prompts> newPrompts)
{
    // A null argument gives the standard dialogs.
    prompts = QtPrompts::orStandard(std::move(newPrompts));
    // The dock is told as well, so both ask through the same prompts.
    measurementDock->setPrompts(prompts);
}

bool PreviewWindow::NewPicture(const QString &path)
{
    // A missing file is refused before any question is asked.
    if (!QFileInfo::exists(path))
        return false;
    if (hasAnnotations()) {
        switch (askToSave()) {
        case Prompts::SaveChoice::Save:
            // After saving, the current picture stays and false is returned; stepping again then
            // moves on.
            saveJPG();
            return false;
        case Prompts::SaveChoice::Discard:
            break;
        case Prompts::SaveChoice::Cancel:
            return false;
        }
    }

    // Undo steps made on the old picture must not be applied to the new one.
    undoStack->clear();
    imagePath = path;
    // The navigator is updated before the new picture loads, so the window is found for the new
    // path only.
    navigator->showing(this, path);

    // A measurement half drawn on the old picture goes with it.
    scene->cancelUnfinished();
    // Clearing removes the old picture as well; loadPicture then adds the new one as the first
    // item.
    scene->clear();
    loadPicture();
    scene->update();
    return true;
}

void PreviewWindow::closeWithoutPrompt()
{
    // closeEvent reads this flag to skip the question.
    promptOnClose = false;
    close();
}

void PreviewWindow::closeEvent(QCloseEvent *event)
{
    // The pen styles are written before the question, so even a cancelled close stores them.
    writePenStyleFile(GlobalSettings::instance()->penStylePath,
                      lineProperty, measureProperty, textProperty);
    if (promptOnClose && hasAnnotations()) {
        switch (askToSave()) {
        case Prompts::SaveChoice::Save:
            // Unsaved (the dialog cancelled, or the write failed), the annotations stay.
            if (!saveJPG()) {
                event->ignore();
                return;
            }
            break;
        case Prompts::SaveChoice::Discard:
            break;
        case Prompts::SaveChoice::Cancel:
            event->ignore();
            return;
        }
    }
    // The window is unregistered only when the close goes ahead; WA_DeleteOnClose then deletes it,
    // and the destructor calls closed() again.
    navigator->closed(this);
    event->accept();
}
