#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QtGlobal>

// The adjustable settings a camera reports (brightness, exposure, white balance,
// focus, ...) and the way to change them. The V4L2 implementation asks the
// camera's capture node; the virtual microscope has its own. Values are never
// sent outside the range a control reports.
class CameraControls
{
public:
    enum class Type { Integer, Boolean, Menu };

    // One entry of a menu control.
    struct MenuItem
    {
        int value = 0;
        QString name;
    };

    // One control as the camera describes it, with its value when it was read.
    struct Control
    {
        quint32 id = 0;   // the V4L2 control id
        QString name;     // as the driver names it
        Type type = Type::Integer;
        int minimum = 0;
        int maximum = 0;
        int step = 1;
        int defaultValue = 0;
        int value = 0;
        bool inactive = false; // an automatic mode decides it for now
        bool readOnly = false;
        QList<MenuItem> items; // menus only, in the driver's order

        // The name in lower case with its words joined by '_' ("white_balance_temperature"),
        // as V4L2 tools write it: what stored values are keyed by.
        QString key() const;
        // True when value lies in the control's range (for a menu: is one of its items).
        bool accepts(int value) const;
        // The accepted value nearest to value: clamped into the range and, for an
        // integer, onto its steps counted from the minimum.
        int snapped(int value) const;
        // True for a switch (a boolean or a menu), which may decide whether others are active.
        bool isSwitch() const;
    };

    // A control that could not be set, and why (an errno value).
    struct Failure
    {
        QString name;
        int error = 0;
    };

    virtual ~CameraControls();

    // Reads every control with its value and state, in the camera's order. False,
    // with the errno in *error, when the camera cannot be asked.
    virtual bool read(QList<Control> *controls, int *error) = 0;

    // Sets control to value: 0 on success, ERANGE without asking the camera when
    // the control does not accept value, otherwise the errno the camera answered.
    int set(const Control &control, int value);

    // Applies stored values, keyed as Control::key(): the switches first, then
    // the others that are active once the switches are set. Controls the camera
    // does not have are left out; the rest that fail are returned.
    QList<Failure> apply(const QMap<QString, int> &values);

    // Returns every control that is free to change to its default: the values
    // first, while the modes that allow them still hold, then the switches.
    QList<Failure> restoreDefaults();

protected:
    // Sends one value the control accepts; 0 or the errno the camera gave.
    virtual int write(quint32 id, int value) = 0;

private:
    // Sets each of controls that passes wanted to the value chosen for it, collecting failures.
    template<typename Wanted, typename Choose>
    void setEach(const QList<Control> &controls, Wanted wanted, Choose choose, QList<Failure> *failures);
};
