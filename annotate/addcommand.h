#pragma once

#include <QGraphicsScene>
#include <QPointF>
#include <QPointer>
#include <QUndoCommand>

class QGraphicsItem;

// The undo step of one finished annotation. While the step is done the item belongs
// to the scene; while it is undone (in no scene) it belongs to this command, which
// deletes it when the undo stack drops the command.
class AddCommand : public QUndoCommand
{
public:
    // Remembers the item's position; the item stays where it is until redo().
    AddCommand(QGraphicsItem *item, QGraphicsScene *scene, QUndoCommand *parent = nullptr);
    // Deletes the item when it is in no scene.
    ~AddCommand() override;

    // Puts the item (back) into the scene at its first position, with nothing selected.
    void redo() override;
    // Takes the item out of the scene.
    void undo() override;

    // The annotation this step adds.
    QGraphicsItem *addedItem() const { return item; }

private:
    QGraphicsItem *item;
    // Guarded, because a scene that went first has deleted every item it held.
    QPointer<QGraphicsScene> scene;
    QPointF initialPosition;
    bool undone = false;
};
