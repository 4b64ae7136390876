#include "annotate/addcommand.h"

#include <QGraphicsItem>

AddCommand::AddCommand(QGraphicsItem *item, QGraphicsScene *scene, QUndoCommand *parent)
    : QUndoCommand(parent), item(item), scene(scene), initialPosition(item->pos())
{
}

AddCommand::~AddCommand()
{
    // Without the scene only the undo state tells whether the item was still in it.
    const bool inNoScene = scene ? item->scene() == nullptr : undone;
    if (inNoScene)
        delete item;
}

void AddCommand::redo()
{
    if (!scene)
        return;
    if (!item->scene())
        scene->addItem(item);
    item->setPos(initialPosition);
    scene->clearSelection();
    scene->update();
    undone = false;
}

void AddCommand::undo()
{
    if (!scene)
        return;
    if (item->scene() == scene)
        scene->removeItem(item);
    scene->update();
    undone = true;
}
