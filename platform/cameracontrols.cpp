/*
 * Range checks and snapping for a single control, and batch setting over the list that the
 * subclass's read() reports, written through its write(). apply() and restoreDefaults() both hand
 * that list to setEach(), which skips read-only, inactive, unwanted and unchanged controls. The
 * two differ in whether switches or other controls go first, and in whether the list is read again
 * between the two passes.
 */
#include "platform/cameracontrols.h"

#include <QRegularExpression>

#include <algorithm>
#include <cerrno>

CameraControls::~CameraControls() = default;

QString CameraControls::Control::key() const
{
    // After lowering, each run of characters other than letters and digits becomes one '_', so
    // "White Balance, Auto" gives "white_balance_auto"; any '_' at either end is then stripped.
    static const QRegularExpression separators("[^a-z0-9]+");
    QString text = name.toLower();
    text.replace(separators, QStringLiteral("_"));
    while (text.startsWith('_'))
        text.remove(0, 1);
    while (text.endsWith('_'))
        text.chop(1);
    return text;
}

bool CameraControls::Control::accepts(int candidate) const
{
    if (type == Type::Menu)
        return std::any_of(items.begin(), items.end(), [&](const MenuItem &item) { return item.value == candidate; });
    return candidate >= minimum && candidate <= maximum;
}

int CameraControls::Control::snapped(int candidate) const
{
    // An empty range would make std::clamp undefined, so the minimum is returned at once.
    if (maximum < minimum)
        return minimum;
    const qint64 clamped = std::clamp<qint64>(candidate, minimum, maximum);
    if (type != Type::Integer || step <= 1)
        return int(clamped);
    // Rounds to the nearest step, halves up: with minimum 0 and step 10, a candidate of 14 gives
    // (14+5)/10 = 1, so 10, and 15 gives 2, so 20; the min keeps that last step inside maximum.
    const qint64 steps = (clamped - minimum + step / 2) / step;
    return int(std::min<qint64>(minimum + steps * step, maximum));
}

bool CameraControls::Control::isSwitch() const
{
    return type != Type::Integer;
}

int CameraControls::set(const Control &control, int value)
{
    if (!control.accepts(value))
        return ERANGE;
    return write(control.id, value);
}

template<typename Wanted, typename Choose>
void CameraControls::setEach(const QList<Control> &controls, Wanted wanted, Choose choose, QList<Failure> *failures)
{
    for (const Control &control : controls) {
        if (control.readOnly || control.inactive || !wanted(control))
            continue;
        const int value = choose(control);
        // Controls already at the chosen value are not written, so they can never show up as
        // failures.
        if (value == control.value)
            continue;
        if (const int error = set(control, value))
            failures->append({control.name, error});
    }
}

QList<CameraControls::Failure> CameraControls::apply(const QMap<QString, int> &values)
{
    QList<Failure> failures;
    QList<Control> controls;
    int error = 0;
    const auto stored = [&](const Control &control) { return values.contains(control.key()); };
    const auto storedValue = [&](const Control &control) { return values.value(control.key()); };
    // A failed first read yields a single failure with an empty name, carrying the errno.
    if (!read(&controls, &error))
        return {{QString(), error}};
    setEach(controls, [&](const Control &c) { return c.isSwitch() && stored(c); }, storedValue, &failures);
    // The switches may have made other controls active.
    if (!read(&controls, &error))
        return failures << Failure{QString(), error};
    setEach(controls, [&](const Control &c) { return !c.isSwitch() && stored(c); }, storedValue, &failures);
    return failures;
}

QList<CameraControls::Failure> CameraControls::restoreDefaults()
{
    QList<Failure> failures;
    QList<Control> controls;
    int error = 0;
    const auto defaultValue = [](const Control &control) { return control.defaultValue; };
    if (!read(&controls, &error))
        return {{QString(), error}};
    setEach(controls, [](const Control &c) { return !c.isSwitch(); }, defaultValue, &failures);
    setEach(controls, [](const Control &c) { return c.isSwitch(); }, defaultValue, &failures);
    return failures;
}
