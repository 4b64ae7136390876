#pragma once

#include "annotate/drawingproperty.h"
#include "common/prompts.h"
#include "common/calibration.h"
#include "common/measurescale.h"

#include <QImage>
#include <QMainWindow>
#include <QString>
#include <QStringList>

#include <memory>

class DiagramScene;
class MeasurementDock;
class PenStyleAction;
class PenWidthAction;
class PhotoNavigator;
class QAction;
class QActionGroup;
class QButtonGroup;
class QCloseEvent;
class QGraphicsView;
class QLabel;
class QLineF;
class QMenu;
class QSlider;
class QToolBar;
class QToolButton;
class QUndoStack;

// The window in which one photo of a photo list is looked at, zoomed, annotated
// (lines, arrows, freehand strokes, rectangles, notes, with undo and redo), saved,
// copied and stepped through. It steps through the photos its navigator gives, tells
// the navigator which photo it shows, and deletes itself when closed.
class PreviewWindow : public QMainWindow
{
    Q_OBJECT
public:
    // Shows the photo at index of navigator, which must outlive the window.
    PreviewWindow(QWidget *parent, PhotoNavigator &navigator, int index);
    ~PreviewWindow() override;

    // Shows the picture at path instead of the current one, after asking to save
    // annotations. Returns true when the picture was changed.
    bool NewPicture(const QString &path);

    // Sets every visible text of the window and its menus in the current language.
    void retranslateUi();
    // The prompts the window asks from now on; null for the standard dialogs.
    void setPrompts(std::shared_ptr<Prompts> prompts);

    // Closes the window at once without asking about unsaved annotations, for a photo
    // list that is going away; it leaves the map and writes the pen style file as any
    // close does. The window is then only waiting for deletion.
    void closeWithoutPrompt();

    // The full path of the picture on show.
    QString picturePath() const { return imagePath; }
    // The index of the picture on show among the navigator's photos.
    int pictureIndex() const { return photoIndex; }
    // The scene holding the picture (first item) and the annotations.
    DiagramScene *diagramScene() const { return scene; }
    QGraphicsView *graphicsView() const { return view; }
    QUndoStack *undoHistory() const { return undoStack; }
    const DrawingProperty &lineProperties() const { return lineProperty; }
    const DrawingProperty &measureProperties() const { return measureProperty; }
    const DrawingProperty &textProperties() const { return textProperty; }
    // The measurement table, with the calibration the photo is measured with.
    MeasurementDock *measurements() const { return measurementDock; }

    // The annotated picture at the picture's own size; null for an empty scene. A note
    // being typed is finished first, so that no cursor or focus frame is drawn.
    QImage renderPicture();

protected:
    // Writes the pen style file, then asks about unsaved annotations; Cancel keeps
    // the window open.
    void closeEvent(QCloseEvent *event) override;
    // A language switch sets the texts again, so an open window follows it.
    void changeEvent(QEvent *event) override;

private slots:
    // Asks for a name and writes the annotated picture there; false when nothing was
    // written (cancelled, or failed and reported).
    bool saveJPG();
    void copyToClip();
    void copyFileUrl();
    void priorPic();
    void nextPic();
    // Makes tool (of the Drawing or the Measure menu) the one its button applies, shows
    // it bold in the menu, and applies it.
    void toolChosen(QAction *tool);
    void editToolsGroupClicked(int id);
    void penStyleChanged(int index);
    void penWidthChanged(int w);
    void lineColorChange();
    void textColorChange();
    void handleFontChange();
    void setScaleValue(int value);
    // Lets the next drag draw a line over a known distance.
    void startCalibration();
    // Asks for the known length of the line (the dialog makes the calibration).
    void calibrationLineDrawn(const QLineF &line);
    // Measures the photo with the calibration just made on it.
    void calibrationMade(const Calibration &calibration, CalibrationRefusal outcome);
    void showCalibrations();
    void addScaleBar();
    void measureScaleChanged(const MeasureScale &scale);

private:
    void loadPicture();
    void createToolBars();
    void createMeasureButton();
    // Adds the pen style, pen width and line colour entries for property to menu, named
    // after names (style action, width action, colour action).
    void addPenEntries(QMenu *menu, DrawingProperty &property, const QStringList &names,
                       std::unique_ptr<PenStyleAction> &styleAction, std::unique_ptr<PenWidthAction> &widthAction);
    // Adds the font and text colour entries for property to menu, named after names.
    void addTextEntries(QMenu *menu, DrawingProperty &property, const QStringList &names);
    void createStatusBar();
    // The annotations count as unsaved while any item besides the picture is on the scene.
    bool hasAnnotations() const;
    // Asks whether to save the annotations first.
    Prompts::SaveChoice askToSave() const;
    DrawingProperty *senderProperty() const;
    static QIcon swatch(const QColor &color);

    QString imagePath;
    DiagramScene *scene = nullptr;
    QGraphicsView *view = nullptr;
    QToolBar *toolsBar = nullptr;
    QToolBar *editBar = nullptr;
    QLabel *scaleLabel = nullptr;
    QSlider *scaleSlider = nullptr;
    QButtonGroup *editToolsGroup = nullptr;
    QActionGroup *drawingToolGroup = nullptr;
    // The mode buttons' actions: the checked one is the current mode.
    QActionGroup *modeGroup = nullptr;
    QToolButton *noteButton = nullptr;
    QToolButton *drawingButton = nullptr;
    QToolButton *measureButton = nullptr;
    QActionGroup *measureToolGroup = nullptr;
    MeasurementDock *measurementDock = nullptr;
    QUndoStack *undoStack = nullptr;
    QAction *undoAction = nullptr;
    DrawingProperty lineProperty;
    DrawingProperty measureProperty;
    DrawingProperty textProperty;
    PhotoNavigator *navigator;
    int photoIndex;
    bool promptOnClose = true;
    std::shared_ptr<Prompts> prompts;

    // Widget actions have no parent; the window keeps them for its whole life.
    std::unique_ptr<PenStyleAction> penStyleAction;
    std::unique_ptr<PenWidthAction> penWidthAction;
    std::unique_ptr<PenStyleAction> measureStyleAction;
    std::unique_ptr<PenWidthAction> measureWidthAction;
};
